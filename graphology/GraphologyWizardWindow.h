#pragma once

#include "GraphologyContext.h"
#include "TestWindow.h"

class FeaturePage;
class QGroupBox;
class LinkLabel;
class QLabel;
class QShortcut;
class GraphologyResultPage;

// The wizard window "frmGraphology": one page per handwriting feature, the
// five t-bar features as sub-pages of one T-bar page, and the result page,
// all stacked at one place with only the current one shown. The pages show
// the run the wizard holds and send it every option set and every step; View
// Result finishes the run, keeps its result and shows its report.
class GraphologyWizardWindow : public TestWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmGraphology" };

    // Shows the run at its step: a fresh run at the first, a run kept
    // unfinished where it was left. The run reads the catalogue of the
    // context's tables, which SubjectDetailsWindow loads before it opens the
    // wizard.
    GraphologyWizardWindow(Shell& shell, const GraphologyContext& context, const GraphologyRun& run);

    // The current step: a feature index, or WizardSteps::result().
    int currentStep() const { return m_run.step(); }
    const GraphologyRun& run() const { return m_run; }
    FeaturePage* page(int feature) const { return m_pages.at(feature); }
    // Shows the run anew (every page's options, the step, the report), as
    // after a change of language; the run is not touched.
    void render();

    // Choices made past the first step, or a result nobody saved.
    bool wouldLoseWork() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The window's own texts in the language in use, and the report written
    // anew in it; the run, the step and every choice stay.
    void retranslate();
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
    void showReport();

    GraphologyContext m_context;
    GraphologyRun m_run;
    QList<FeaturePage*> m_pages;
    QGroupBox* m_tBarPage = nullptr;
    GraphologyResultPage* m_result = nullptr;
    QLabel* m_stepLabel = nullptr;
    QLabel* m_tBarSignificance = nullptr;
    LinkLabel* m_forumLink = nullptr;
    LinkLabel* m_advert = nullptr;
    QList<QShortcut*> m_stepKeys;
    bool m_resultSaved = false;
};
