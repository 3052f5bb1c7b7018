#pragma once

#include "ColorReportWindow.h"
#include "ColorTestWindow.h"
#include "EnneagramIntroWindow.h"
#include "EnneagramModule.h"
#include "EnneagramReportWindow.h"
#include "EnneagramResultWindow.h"
#include "FakeServices.h"
#include "FeaturePage.h"
#include "GraphologyWizardWindow.h"
#include "MainWindow.h"
#include "QuestionsWindow.h"
#include "SubjectDetailsWindow.h"
#include "Suite.h"
#include "TestSupport.h"
#include "TestWindow.h"
#include "WizardSteps.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <functional>

// The whole suite in a main window that fills the screen as at start-up, with
// fake services, driven as a user would drive it. Each step returns false
// (after a failed check has been logged) when it cannot be taken.
class SuiteFixture
{
public:
    SuiteFixture()
        : main(fake.services)
    {
        // Draws that cover every slot and every question, in a fixed order.
        fake.random->values = TestSupport::questionOrderDraws();
        suite.registerTests(main);
        suite.registerKeeping(*fake.services.keeping);
        main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        main.showMaximized();
    }

    // Opens a test as the launcher does, after the user agreed to lose
    // whatever the open test windows hold.
    void launch(TestKind kind)
    {
        main.closeTestWindows();
        main.launchTest(kind);
    }

    // The open window of that class, its controls by name, and a click on
    // one of them.
    template<class Window> Window* window() const { return main.testWindow<Window>(); }
    template<class T = QWidget> static T* control(const QWidget* owner, const QString& name)
    {
        return owner ? owner->findChild<T*>(name) : nullptr;
    }
    template<class Window> [[nodiscard]] bool click(const QString& name)
    {
        return TestSupport::click(window<Window>(), name);
    }

    // The colour test up to its result page.
    [[nodiscard]] bool reachColorResult()
    {
        launch(TestKind::Color);
        auto* form = window<ColorTestWindow>();
        if (!form)
            return false;
        for (int ranking = 0; ranking < 2; ++ranking) {
            for (int panel = 0; panel < 8; ++panel) {
                if (!click<ColorTestWindow>(QStringLiteral("lblPicBox(%1)").arg(panel)))
                    return false;
            }
            for (int tick = 0;
                 tick < 60 && !control<QAbstractButton>(form, QStringLiteral("cmdContinue"))->isEnabled();
                 ++tick)
                form->countdownStep();
            if (!click<ColorTestWindow>(QStringLiteral("cmdContinue")))
                return false;
        }
        return true;
    }

    [[nodiscard]] bool reachQuestions()
    {
        launch(TestKind::Enneagram);
        return click<EnneagramIntroWindow>(QStringLiteral("cmdTest")) && window<QuestionsWindow>();
    }

    [[nodiscard]] bool reachEnneagramResult()
    {
        if (!reachQuestions())
            return false;
        for (int press = 0; press <= 54; ++press) {
            if (!click<QuestionsWindow>(QStringLiteral("cmdNext")))
                return false;
        }
        return window<EnneagramResultWindow>();
    }

    [[nodiscard]] bool reachWizard()
    {
        launch(TestKind::Graphology);
        auto* first = control<QLineEdit>(window<SubjectDetailsWindow>(), QStringLiteral("txtFirstName"));
        auto* last = control<QLineEdit>(window<SubjectDetailsWindow>(), QStringLiteral("txtLastName"));
        if (!first || !last)
            return false;
        first->setText(QStringLiteral("Ann"));
        last->setText(QStringLiteral("Smith"));
        return click<SubjectDetailsWindow>(QStringLiteral("cmdGoToGraphology"))
            && window<GraphologyWizardWindow>();
    }

    // Every step with its first option, up to the result page.
    [[nodiscard]] bool reachWizardResult()
    {
        if (!reachWizard())
            return false;
        auto* wizard = window<GraphologyWizardWindow>();
        for (int guard = 0; guard < 100 && wizard->currentStep() != WizardSteps::result(); ++guard) {
            FeaturePage* page = wizard->page(wizard->currentStep());
            page->option(0)->click();
            page->nextButton()->click();
        }
        return wizard->currentStep() == WizardSteps::result();
    }

    FakeServices fake;
    Suite suite;
    MainWindow main;
};

// What brings a suite into the state a row of a test table needs; false
// when it could not.
using Step = std::function<bool(SuiteFixture&)>;
Q_DECLARE_METATYPE(Step)

// Finds one window of the suite, for a row of a test table that names the
// window by its class; null when it is not open.
using WindowOf = std::function<TestWindow*(const SuiteFixture&)>;
Q_DECLARE_METATYPE(WindowOf)

template<class Window> WindowOf windowOf()
{
    return [](const SuiteFixture& suite) -> TestWindow* { return suite.window<Window>(); };
}
