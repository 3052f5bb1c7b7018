#pragma once

#include <QGroupBox>

class KeepResultBox;
class QPushButton;
class RichTextBox;
class Shell;

// The last page of the wizard: the report with Save and the restart button.
class GraphologyResultPage : public QGroupBox
{
    Q_OBJECT

public:
    GraphologyResultPage(Shell& shell, QWidget* parent);

    RichTextBox* report() const { return m_reportBox; }
    QPushButton* saveButton() const { return m_saveButton; }
    // Placed by the wizard, which knows what to keep.
    void setKeepBox(KeepResultBox* box);
    KeepResultBox* keepBox() const { return m_keep; }

signals:
    void saveClicked();
    void explainClicked();
    void restartClicked();

private:
    RichTextBox* m_reportBox;
    QPushButton* m_saveButton = nullptr;
    KeepResultBox* m_keep = nullptr;
};
