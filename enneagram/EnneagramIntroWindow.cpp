/*
 * Builds the enneagram intro window and starts a questionnaire from it. The constructor lays out
 * the forum link, the title, the framed description, the start button and the branding frame with
 * its Exit button, and it wires the menu's Exit action. The start command first looks for a kept
 * draft under the test key. A draft that EnneagramRun::fromDraft rejects is set aside, and a draft
 * that fits is offered for continuing. Control then goes to a QuestionsWindow, either on the
 * restored run or on a freshly drawn one. Each prompt can run its own event loop, so m_asking and
 * a QPointer guard every step after one.
 */
#include "EnneagramIntroWindow.h"

#include "EnneagramKeeping.h"
#include "EnneagramLook.h"
#include "EnneagramRun.h"
#include "KeepingChoice.h"
#include "LinkLabel.h"
#include "MenuBars.h"
#include "QuestionsWindow.h"
#include "ReminderPrompt.h"
#include "Services.h"
#include "Shell.h"
#include "Twips.h"
#include "WebPages.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

using namespace EnneagramLook;

EnneagramIntroWindow::EnneagramIntroWindow(Shell& shell, const EnneagramModule& module)
    : TestWindow(shell, FormName, tr("Vell Enneagram Software"), QSize(9315, 4515))
    , m_module(module)
{
    setBackgroundColor(this, Orange);
    buildIntroduction();
    buildCommands();

    // The Exit entry is found again by its object name, so the name given here must match the
    // findChild lookup below; otherwise connect gets a null sender.
    MenuBarLayout menus;
    menus.context = staticMetaObject.className();
    menus.file = { { QT_TR_NOOP("&Exit"), QStringLiteral("mnuExit") } };
    setMenuBarActions(buildMenuBar(this, shell, menus));
    connect(findChild<QAction*>(QStringLiteral("mnuExit")), &QAction::triggered, this, &TestWindow::unload);
}

void EnneagramIntroWindow::loadHandling()
{
    runUpdateReminder(services(), this);
}

void EnneagramIntroWindow::buildIntroduction()
{
    Twips::place(makeStyledLink(this, QStringLiteral("Label61"), WebPages::forumInvitation(),
                     WebPage::HomePage, services(), ForumLink),
        120, 45, 9075, 480);
    Twips::place(makeLabel(this, QStringLiteral("Label1"), tr("Vell Enneagram Software"),
                     verdana(14.25, true), Qt::white, Qt::AlignCenter),
        120, 540, 9075, 405);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    Twips::place(frame, 120, 975, 9075, 2040);
    // The description and the question count are translated separately and joined with a blank
    // line into one label.
    const QString introduction = tr(
        "Vell Enneagram Software is a wonderful and meaningful software that helps people understand their "
        "personality type and analyze their nature. It generates your more dominant personality thus "
        "helping you in your dealings and profession. It helps people understand their relations with "
        "others thus developing much stronger bonds between people. Vell Enneagram Software uses the 9 "
        "distinct personality types and shows how these types react and behave in happy and stressful "
        "situations.");
    const QString questionCount
        = tr("There are 54 Questions which need to be answered to recognize your personality type.");
    Twips::place(makeLabel(frame, QStringLiteral("Label3"),
                     introduction + QStringLiteral("\n\n") + questionCount, verdana(8.25), Qt::white),
        135, 120, 8805, 1845);
}

void EnneagramIntroWindow::buildCommands()
{
    m_startButton = new QPushButton(tr("Test Yourself Now"), this);
    m_startButton->setObjectName(QStringLiteral("cmdTest"));
    m_startButton->setFont(verdana(8.25, true));
    Twips::place(m_startButton, 120, 3330, 2535, 615);
    connect(m_startButton, &QPushButton::clicked, this, &EnneagramIntroWindow::testYourselfNow);
    setDefaultButtons({ m_startButton });
    giveFocus(m_startButton);

    // brandFrame creates the link label under the given name, and the name is used to look it up
    // and place it inside the frame.
    QGroupBox* brand = brandFrame(this, QStringLiteral("Frame2"), QStringLiteral("Label2"), services());
    Twips::place(brand, 2835, 3090, 6360, 1320);
    Twips::place(brand->findChild<QWidget*>(QStringLiteral("Label2")), 120, 255, 4935, 990);

    // Parented to the brand frame, so its placement is relative to the frame, not to the window.
    auto* exit = new QPushButton(tr("Exit"), brand);
    exit->setObjectName(QStringLiteral("cmdNav(1)"));
    exit->setFont(verdana(8.25));
    Twips::place(exit, 5190, 540, 1035, 420);
    connect(exit, &QPushButton::clicked, this, &TestWindow::unload);
}

void EnneagramIntroWindow::testYourselfNow()
{
    // The question about an unfinished test runs its own event loop: a
    // second press, or this window being closed meanwhile, must not open a
    // second questionnaire.
    if (m_asking || isUnloaded())
        return;
    // Becomes null if the window is destroyed while a prompt's event loop runs; it is checked
    // after each prompt before any member is touched.
    const QPointer<EnneagramIntroWindow> self(this);
    auto draft = keptDraft(services(), EnneagramKeeping::TestKey);
    // A draft is checked before it is offered. A rejected draft is dropped locally after it is set
    // aside, so the flow below treats the case as having no draft.
    if (draft && !EnneagramRun::fromDraft(m_module, draft->state)) {
        // Checked before it is offered: a draft that does not fit is set
        // aside with a message rather than offered and then dropped.
        setDraftAside(services(), this, EnneagramKeeping::TestKey);
        if (!self)
            return;
        draft.reset();
    }
    if (draft) {
        // The shown number is one-based: position 0 reads "question 1", a position past the end is
        // clamped to QuestionCount, and a negative or missing position gives 1.
        const int position = draft->state.value(QStringLiteral("position")).toInt();
        const int shown = std::clamp(position + 1, 1, int(EnneagramModule::QuestionCount));
        // m_asking is only cleared if the window still exists. A destroyed window never reaches
        // the reset, and it no longer matters then.
        m_asking = true;
        const auto resume = askToContinue(services(), this, EnneagramKeeping::TestKey,
            tr("question %1 of %2").arg(shown).arg(EnneagramModule::QuestionCount));
        if (!self)
            return;
        m_asking = false;
        // Without an answer nothing opens. Nothing opens either if the window was closed, or if a
        // questionnaire was opened elsewhere, during the prompt.
        if (!resume || isUnloaded() || shell().testWindow<QuestionsWindow>())
            return;
        if (*resume) {
            // The draft state is parsed again into a run of its own. The restored run is moved
            // into the shared run that the questionnaire is given.
            if (auto restored = EnneagramRun::fromDraft(m_module, draft->state)) {
                handOverTo(
                    new QuestionsWindow(shell(), std::make_shared<EnneagramRun>(std::move(*restored))));
                return;
            }
            // Checked above: only a draft changed meanwhile gets here.
            setDraftAside(services(), this, EnneagramKeeping::TestKey);
            if (!self)
                return;
        }
    }
    // Setting a draft aside shows a message, which lets events through.
    if (isUnloaded() || shell().testWindow<QuestionsWindow>())
        return;
    // Reached when there was no draft, when it was set aside, or when continuing was declined: a
    // new order is drawn with the suite's random source and start time.
    handOverTo(new QuestionsWindow(shell(),
        std::make_shared<EnneagramRun>(EnneagramRun::drawn(m_module, *services().random, services().now()))));
}
