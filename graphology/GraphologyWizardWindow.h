#pragma once

#include "GraphologyContext.h"
#include "GraphologyDraft.h"
#include "TestWindow.h"

#include <QDateTime>

class FeaturePage;
class QGroupBox;
class QLabel;
class QShortcut;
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

    // The catalogue of the context's tables is loaded (SubjectDetailsWindow
    // does that before it opens the wizard).
    GraphologyWizardWindow(Shell& shell, const GraphologyContext& context);

    // The current step: a feature index, or WizardSteps::result().
    int currentStep() const { return m_step; }
    void setSubject(const GraphologySubject& subject) { m_subject = subject; }
    // Puts the wizard back as it was kept unfinished: subject, every page's
    // options, the recorded steps and the step on show.
    void restore(const GraphologyDraft::State& state);
    // The number of options of each feature, to check a kept draft with.
    static QList<int> optionCounts();
    FeaturePage* page(int feature) const { return m_pages.at(feature); }

    // Choices made past the first step, or a result nobody saved.
    bool wouldLoseWork() const override;

private:
    void buildLinks();
    void showStep(int step);
    void next(int feature);
    void back(int feature);
    // Alt+N or Page Down, Alt+B or Page Up: the current page's Next or Back,
    // with the checks of a click.
    void pressStepButton(bool forward);
    void save();
    // Hands over to a fresh subject-details window.
    void restart();
    void keepPlace();

    GraphologyContext m_context;
    QList<FeaturePage*> m_pages;
    QGroupBox* m_tBarPage = nullptr;
    GraphologyResultPage* m_result = nullptr;
    QLabel* m_stepLabel = nullptr;
    QList<QShortcut*> m_stepKeys;
    int m_step = 0;
    GraphologySubject m_subject;
    QList<int> m_recorded;
    QDateTime m_started;
    bool m_resultSaved = false;
};
