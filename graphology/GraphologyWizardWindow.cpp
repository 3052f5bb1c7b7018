/*
 * The wizard window holds one GraphologyRun and shows it through feature pages, with t-bar
 * features inside a shared T-bar group box, plus a result page, a step label and paging shortcuts.
 * Page signals write selections into the run and call next or back, which ask the run for the new
 * step, show it and keep a draft. When the run finishes, the report is written from the run's
 * choices in the current language, the result is kept, and the keep box is given its id.
 * retranslate and render redraw everything from the run without changing it.
 */
#include "GraphologyWizardWindow.h"

#include "AppInfo.h"
#include "FeaturePage.h"
#include "Features.h"
#include "GraphologyExplanationView.h"
#include "GraphologyKeeping.h"
#include "GraphologyLook.h"
#include "GraphologyModule.h"
#include "GraphologyReport.h"
#include "GraphologyResultPage.h"
#include "KeepingChoice.h"
#include "LanguageTexts.h"
#include "LinkLabel.h"
#include "Look.h"
#include "MenuBars.h"
#include "PageLayout.h"
#include "ReportView.h"
#include "ReportWindow.h"
#include "Services.h"
#include "Shell.h"
#include "SubjectDetailsWindow.h"
#include "Translation.h"
#include "Twips.h"
#include "WebPages.h"
#include "WizardSteps.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

GraphologyWizardWindow::GraphologyWizardWindow(
    Shell& shell, const GraphologyContext& context, const GraphologyRun& run)
    : TestWindow(shell, FormName, tr("Vell Graphology"), QSize(9780, 7515), Border::FixedSingleMinimizable)
    , m_context(context)
    , m_run(run)
{
    MenuBarLayout menus;
    menus.file = { { QT_TR_NOOP("E&xit"), QStringLiteral("mnuExit") } };
    menus.context = staticMetaObject.className();
    setMenuBarActions(buildMenuBar(this, shell, menus));
    connect(
        findChild<QAction*>(QStringLiteral("mnuExit")), &QAction::triggered, this, &TestWindow::closeAsking);
    buildLinks();

    const QRect frame = pageFrame();
    m_tBarPage = new QGroupBox(this);
    m_tBarPage->setObjectName(QStringLiteral("fraTBarAnalysis"));
    m_tBarPage->setFont(verdana(9, true));
    setControlTextColor(m_tBarPage, GraphologyLook::PageCaption);
    Twips::place(m_tBarPage, frame.left(), frame.top(), frame.width(), frame.height());
    auto* tBarSignificance = new QLabel(m_tBarPage);
    m_tBarSignificance = tBarSignificance;
    // The label's object name carries the first t-bar feature's index. Its text is the T-bar
    // page's shared significance, which is set in retranslate.
    tBarSignificance->setObjectName(QStringLiteral("lblSignificance(%1)").arg(Features::firstTBarFeature()));
    tBarSignificance->setFont(verdana(8.25, true));
    tBarSignificance->setWordWrap(true);
    tBarSignificance->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setControlTextColor(tBarSignificance, GraphologyLook::Significance);
    const QRect line = pageSignificance();
    Twips::place(tBarSignificance, line.left(), line.top(), line.width(), line.height());

    for (int f = 0; f < Features::Count; ++f) {
        // Pages of t-bar features are parented to the T-bar group box, so they can only be seen
        // while it is visible; the rest sit on the window itself.
        QWidget* holder = Features::at(f).tBar ? static_cast<QWidget*>(m_tBarPage) : this;
        auto* page = new FeaturePage(f, *m_context.pictures, holder);
        connect(page, &FeaturePage::selectionChanged, this,
            [this, f, page] { m_run.setSelection(f, page->selection()); });
        connect(page, &FeaturePage::nextClicked, this, [this, f] { next(f); });
        connect(page, &FeaturePage::backClicked, this, [this, f] { back(f); });
        m_pages.append(page);
    }

    m_result = new GraphologyResultPage(shell, this);
    connect(m_result, &GraphologyResultPage::explainClicked, this, [this] {
        // The readings shown are those of the run the report was built from.
        QList<QList<int>> choices;
        for (int feature = 0; feature < Features::Count; ++feature)
            choices.append(m_run.readings().chosenOptions(feature));
        showGraphologyExplanation(this->shell(), *m_context.tables, *m_context.pictures, choices);
    });
    connect(m_result, &GraphologyResultPage::saveClicked, this, &GraphologyWizardWindow::save);
    connect(m_result, &GraphologyResultPage::restartClicked, this, [this] {
        if (mayLoseWork(Loss::StartAgain))
            restart();
    });
    m_result->setKeepBox(new KeepResultBox(services(), m_result, [this] {
        // The keep box calls this to build the kept result from the run and the report's current
        // HTML, stamped with the services' current time.
        return GraphologyKeeping::keptResult(m_run, m_result->report()->toHtml(), services().now());
    }));

    // Where the reader stands, on every step but the result.
    m_stepLabel = new QLabel(this);
    m_stepLabel->setObjectName(QStringLiteral("lblStep"));
    m_stepLabel->setFont(verdana(8.25, true));
    m_stepLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setControlTextColor(m_stepLabel, Qt::black);
    // On the page's title line, at its right, clear of the link above.
    Twips::place(m_stepLabel, 7800, 240, 1850, 225);

    // The order matters: retranslate reads entries 0 and 1 as Next's keys and entries 2 and 3 as
    // Back's, by their index in m_stepKeys.
    const struct
    {
        QKeySequence key;
        bool forward;
    } stepKeys[] = {
        { QKeySequence(Qt::ALT | Qt::Key_N), true },
        { QKeySequence(Qt::Key_PageDown), true },
        { QKeySequence(Qt::ALT | Qt::Key_B), false },
        { QKeySequence(Qt::Key_PageUp), false },
    };
    for (const auto& stepKey : stepKeys) {
        auto* shortcut = new QShortcut(stepKey.key, this);
        // The shortcuts act only while the focus is in this window or one of its children.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this,
            [this, forward = stepKey.forward] { pressStepButton(forward); });
        m_stepKeys.append(shortcut);
    }

    // buildLinks has already made the link labels that retranslate writes into. render then sets
    // every page's options and shows the run's step.
    retranslate();
    render();
}

void GraphologyWizardWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TestWindow::changeEvent(event);
}

void GraphologyWizardWindow::retranslate()
{
    setWindowTitle(tr("Vell Graphology"));
    // A text of another length fits its strip from the font's full size.
    m_forumLink->setFont(verdana(8.25, ForumLink.bold, ForumLink.underline));
    m_forumLink->setText(
        tr("%1. Click Here To Visit %2 Now.").arg(WebPages::forumSlogan(), WebPages::forumAddress()));
    shrinkToFit(m_forumLink);
    m_advert->setFont(verdana(8.25, true, true));
    m_advert->setText(WebPages::fullBrandingShort());
    shrinkToFit(m_advert);
    m_tBarPage->setTitle(literalCaption(Features::tBarCaption()));
    m_tBarSignificance->setText(Features::tBarSignificance());
    // The run's step is zero-based: with 21 features, step 0 reads "Step 1 of 21".
    m_stepLabel->setText(tr("Step %1 of %2").arg(m_run.step() + 1).arg(Features::Count));
    // The step buttons tell their keys: Alt+N or Page Down, Alt+B or Page Up.
    const auto keyPair = [this](int first) {
        return tr("%1 or %2")
            .arg(m_stepKeys.at(first)->key().toString(QKeySequence::NativeText),
                m_stepKeys.at(first + 1)->key().toString(QKeySequence::NativeText));
    };
    for (FeaturePage* page : std::as_const(m_pages)) {
        page->nextButton()->setToolTip(keyPair(0));
        page->backButton()->setToolTip(keyPair(2));
    }
    // A finished run's report is written again, so it reads in the new language.
    if (m_run.isFinished())
        showReport();
}

void GraphologyWizardWindow::render()
{
    // The pages show the run; nothing they do meanwhile goes back to it.
    for (FeaturePage* page : std::as_const(m_pages)) {
        // The blocker lasts for one page only, while that page's selection is set from the run.
        const QSignalBlocker blocker(page);
        page->setSelection(m_run.selection(page->feature()));
    }
    if (m_run.isFinished())
        showReport();
    showStep(m_run.step());
}

void GraphologyWizardWindow::showReport()
{
    // Written at the caret, which ends after it: the reader starts at the
    // report's top, as in the other report boxes.
    // In the language the suite speaks now, from the run's own choices.
    const QString language = Translation::current();
    m_result->report()->clear();
    m_result->report()->insertRuns(
        m_run.report(m_context.tables->catalogue(language), LanguageTexts(language)));
    m_result->report()->moveCursor(QTextCursor::Start);
}

void GraphologyWizardWindow::buildLinks()
{
    m_forumLink = makeStyledLink(
        this, QStringLiteral("Label14"), QString(), WebPage::HomePage, services(), unwrapped(ForumLink));
    Twips::place(m_forumLink, 30, 0, 9725, 240);

    QFrame* advert = GraphologyLook::advertisingFrame(this, QRect(30, 6900, 9725, 555),
        QStringLiteral("Label3"), QString(), QRect(60, 30, 9605, 495), services());
    // The link is found by the object name passed to advertisingFrame, so the two names must stay
    // the same.
    m_advert = advert->findChild<LinkLabel*>(QStringLiteral("Label3"));
}

void GraphologyWizardWindow::showStep(int step)
{
    const bool result = step == WizardSteps::result();
    // On the result step Features::at is not called, because the result step is not a feature
    // index.
    const bool tBar = !result && Features::at(step).tBar;
    // The current page goes in front; all others are hidden, so that none
    // of their pictures is drawn before its page is seen.
    for (FeaturePage* page : std::as_const(m_pages)) {
        // The page of the current step is left alone here and shown below once the result case is
        // ruled out.
        if (page->feature() != step)
            page->hide();
    }
    m_tBarPage->setVisible(tBar);
    m_result->setVisible(result);
    m_stepLabel->setVisible(!result);
    // The label is kept current on every step, not only in retranslate, and is hidden on the
    // result step.
    m_stepLabel->setText(tr("Step %1 of %2").arg(step + 1).arg(Features::Count));
    // On the result page the paging keys scroll the report.
    for (QShortcut* shortcut : std::as_const(m_stepKeys))
        shortcut->setEnabled(!result);
    // Enter goes on to the next step; the focus starts at the page's first
    // option, the report's text on the result page.
    if (result) {
        // On the result page Enter presses Save.
        setDefaultButtons({ m_result->saveButton() });
        giveFocus(m_result->report());
    } else {
        FeaturePage* current = m_pages.at(step);
        current->show();
        current->raise();
        m_stepLabel->raise();
        setDefaultButtons({ current->nextButton() });
        giveFocus(current->option(0));
    }
}

void GraphologyWizardWindow::next(int feature)
{
    // Refused leaves the step as it is and only shows the message. Shown moves to a further step.
    // Finished comes after the last step.
    switch (m_run.next(feature)) {
    case GraphologyRun::Next::Refused:
        services().showMessage(this, QMessageBox::Critical, tr("Please Select Option(s)"));
        return;
    case GraphologyRun::Next::Shown:
        showStep(m_run.step());
        // Each step taken is kept as a draft, which the subject-details window offers to resume.
        keepPlace();
        return;
    case GraphologyRun::Next::Finished: {
        showReport();
        // A fresh result starts unsaved, so wouldLoseWork counts it until it is saved or kept.
        m_resultSaved = false;
        showStep(m_run.step());
        // The test is finished with its last step: its result is kept now,
        // in place of its draft, whatever the user does next.
        const qint64 keptId = keepFinishedResult(services(), this,
            GraphologyKeeping::keptResult(m_run, m_result->report()->toHtml(), services().now()),
            m_result->keepBox()->keptId());
        m_result->keepBox()->resultReady(keptId);
        return;
    }
    }
}

void GraphologyWizardWindow::pressStepButton(bool forward)
{
    // Once finished, the step is the result, which has no feature page: m_pages.at(step) would be
    // out of range.
    if (m_run.isFinished())
        return;
    const FeaturePage* page = m_pages.at(m_run.step());
    QPushButton* button = forward ? page->nextButton() : page->backButton();
    // Checking visibility and enablement lets a key do only what a mouse click on that page could.
    if (button->isVisible() && button->isEnabled())
        button->click();
}

void GraphologyWizardWindow::back(int feature)
{
    const int step = m_run.back(feature);
    // Going back from the first step (WizardSteps::Leave) leaves the wizard for a fresh
    // subject-details window.
    if (step == WizardSteps::Leave) {
        restart();
    } else {
        showStep(step);
        keepPlace();
    }
}

bool GraphologyWizardWindow::wouldLoseWork() const
{
    if (m_run.isFinished())
        return !m_resultSaved && m_result->keepBox()->keptId() == 0;
    // While results are kept, every step is kept as it is taken.
    return m_run.step() > 0 && !keepingIsOn(services());
}

void GraphologyWizardWindow::save()
{
    const QStringList heading { tr("Vell Graphology report"),
        QStringLiteral("%1 %2").arg(m_run.subject().firstName, m_run.subject().lastName),
        ReportWindow::documentDate(services().now()) };
    if (saveReport(*m_result->report(),
            SaveDialogRequest {
                this, AppInfo::title(), tr("Rich Text Format | *.rtf "), QStringLiteral("doc") },
            services(), heading, nullptr, DocumentExtras { {}, reportFooter() }))
        m_resultSaved = true;
}

void GraphologyWizardWindow::restart()
{
    // The context, with its tables and pictures, goes on to the new window, which replaces this
    // one.
    handOverTo(new SubjectDetailsWindow(shell(), m_context));
}

void GraphologyWizardWindow::keepPlace()
{
    // This is called after each step that stays in the wizard, so the draft holds the step now on
    // screen.
    keepDraft(services(), this, GraphologyKeeping::TestKey, GraphologyDraft::write(m_run.draft()));
}
