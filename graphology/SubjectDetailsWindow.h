#pragma once

#include "GraphologyContext.h"
#include "TestWindow.h"

class LinkLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The subject-details window "frmMainGraphology", the graphology test's
// first window: first name, last name and sex, which only gate the way into
// the wizard. Nothing keeps the values; the report never names the subject.
class SubjectDetailsWindow : public TestWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmMainGraphology" };

    SubjectDetailsWindow(Shell& shell, const GraphologyContext& context);

    // Both names must hold more than spaces; the first one missing is
    // named in a message and gets the focus.
    bool validateSubjectDetails();

protected:
    void changeEvent(QEvent* event) override;
    void loadHandling() override;

private:
    // Every text of the window in the language in use; what was typed and
    // picked stays.
    void retranslate();
    void buildLinks();
    void goToGraphology();
    bool interpretationsLoaded();

    GraphologyContext m_context;
    QLineEdit* m_firstNameBox = nullptr;
    QLineEdit* m_lastNameBox = nullptr;
    QLabel* m_notice = nullptr;
    QList<QLabel*> m_fieldLabels;
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    QPushButton* m_goButton = nullptr;
    LinkLabel* m_slogan = nullptr;
    LinkLabel* m_visit = nullptr;
    LinkLabel* m_advert = nullptr;
};
