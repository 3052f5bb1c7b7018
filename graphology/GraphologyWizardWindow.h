#pragma once

#include "GraphologyContext.h"
#include "TestWindow.h"

#include <QDateTime>

class FeaturePage;
class QGroupBox;
class GraphologyResultPage;

// The wizard window "frmGraphology": one page per handwriting feature, the
// five t-bar features as sub-pages of one T-bar page, and the result page,
// all stacked at one place with only the current one shown. Each Next
// records its feature's choices in the test's choice store; View Result has
// the report built and shows it.
class GraphologyWizardWindow : public TestWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmGraphology" };

    GraphologyWizardWindow(Shell& shell, const GraphologyContext& context);

    // The current step: a feature index, or WizardSteps::result().
    int currentStep() const { return m_step; }
    void setSubject(const GraphologySubject& subject) { m_subject = subject; }
    FeaturePage* page(int feature) const { return m_pages.at(feature); }

private:
    void buildLinks();
    void showStep(int step);
    void next(int feature);
    void back(int feature);
    void save();
    // Hands over to a fresh subject-details window.
    void restart();

    GraphologyContext m_context;
    QList<FeaturePage*> m_pages;
    QGroupBox* m_tBarPage = nullptr;
    GraphologyResultPage* m_result = nullptr;
    int m_step = 0;
    GraphologySubject m_subject;
    QDateTime m_started = QDateTime::currentDateTimeUtc();
};
