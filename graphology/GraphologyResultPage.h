#pragma once

#include <QGroupBox>

class QPushButton;
class RichTextBox;

// The last page of the wizard: the report with Save and the restart button.
class GraphologyResultPage : public QGroupBox
{
    Q_OBJECT

public:
    explicit GraphologyResultPage(QWidget* parent);

    RichTextBox* report() const { return m_reportBox; }
    QPushButton* saveButton() const { return m_saveButton; }

signals:
    void saveClicked();
    void restartClicked();

private:
    RichTextBox* m_reportBox;
    QPushButton* m_saveButton = nullptr;
};
