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

    // Every text of the page in the language in use; the report is the
    // wizard's to write.
    void retranslate();

signals:
    void saveClicked();
    void explainClicked();
    void restartClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    RichTextBox* m_reportBox;
    QPushButton* m_explainButton = nullptr;
    QPushButton* m_restartButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    KeepResultBox* m_keep = nullptr;
};
