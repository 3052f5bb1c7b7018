#pragma once

#include <QGroupBox>

class KeepResultBox;
class QPushButton;
class RichTextBox;

// The last page of the wizard: the report with Save and the restart button.
class GraphologyResultPage : public QGroupBox
{
    Q_OBJECT

public:
    explicit GraphologyResultPage(QWidget* parent);

    RichTextBox* report() const { return m_report; }
    QPushButton* saveButton() const { return m_save; }
    // Placed by the wizard, which knows what to keep.
    void setKeepBox(KeepResultBox* box);
    KeepResultBox* keepBox() const { return m_keep; }

signals:
    void saveClicked();
    void restartClicked();

private:
    RichTextBox* m_report;
    QPushButton* m_save = nullptr;
    KeepResultBox* m_keep = nullptr;
};
