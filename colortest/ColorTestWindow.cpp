/*
 * Runs the colour test in one window with three stacked pages: the colour panels, the waiting page
 * and the result page. ColorRun m_run holds the test's state, and each panel click goes through
 * pickPanel to m_run.pick. A finished first ranking is kept as a draft and starts the countdown; a
 * finished second ranking is kept as a result. Ticker ticks drive countdownStep, Continue leads to
 * the second ranking or to the result, and Back or Exit reset the run once mayLoseWork agrees.
 */
#include "ColorTestWindow.h"

#include "ColorExplanationView.h"
#include "ColorKeeping.h"
#include "ColorPanel.h"
#include "ColorReportWindow.h"
#include "ColorTest.h"
#include "ColorTestModule.h"
#include "FocusFrameStyle.h"
#include "KeepingChoice.h"
#include "LinkLabel.h"
#include "Look.h"
#include "MenuBars.h"
#include "ResultPage.h"
#include "Services.h"
#include "Shell.h"
#include "Ticker.h"
#include "Twips.h"
#include "WebPages.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QJsonArray>
#include <QKeySequence>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace {

// The translation context that makeLabel and makeButton use, so the captions below are found under
// ColorTestWindow.
constexpr const char* Context = "ColorTestWindow";

// QT_TRANSLATE_NOOP only marks these texts for translation; each use passes them through tr() at
// the time it is shown.
const char* const RepeatCaption = QT_TRANSLATE_NOOP("ColorTestWindow",
    "Now repeat the color test again. We are making you wait for 60 seconds before you can take the test "
    "again so that you do not remember your previous sequence of choices. This is very important so that you "
    "can be assured of an accurate analysis.");
const char* const RepeatCaption1 = QT_TRANSLATE_NOOP("ColorTestWindow",
    "After waiting for 60 seconds please select the colors again without trying to remember your previous "
    "choices. Choose again from the most preferred to the least preferred colors.");
const char* const ContinueText = QT_TRANSLATE_NOOP("ColorTestWindow", "Continue");
const char* const DisplayResultCaption
    = QT_TRANSLATE_NOOP("ColorTestWindow", "Click on Display Results to see the results of your color test.");
const char* const IntroCaption = QT_TRANSLATE_NOOP("ColorTestWindow",
    "Vell Free Color Test Software helps one understand their personality and situations. There "
    "are no right or wrong answers for this test. The test results will change as your "
    "personality changes with time. ");
const char* const ChooseCaption = QT_TRANSLATE_NOOP("ColorTestWindow",
    "Select the below colors one by one. Choose the colors that you like best without relating "
    "them to clothes, curtains, cars or other things. ");
const char* const ClickCaption
    = QT_TRANSLATE_NOOP("ColorTestWindow", "Select the chosen color by clicking on the color.");
const char* const ContinueInCaption = QT_TRANSLATE_NOOP("ColorTestWindow", "Continue Color Quiz in");
const char* const BackText = QT_TRANSLATE_NOOP("ColorTestWindow", "Back");
const char* const ExitText = QT_TRANSLATE_NOOP("ColorTestWindow", "Exit");
const char* const CalculateText = QT_TRANSLATE_NOOP("ColorTestWindow", "Calculate");

constexpr QRgb Maroon = 0x800000;
constexpr QRgb Purple = 0x800080;
constexpr QRgb Navy = 0x000080;

// The panels stand in two rows of four.
constexpr int PanelLefts[] = { 360, 2325, 4275, 6240 };
constexpr int PanelTops[] = { 1080, 2640 };

} // namespace

TestWindow* createColorTest(Shell& shell, const ColorTestModule& module)
{
    return new ColorTestWindow(shell, module);
}

ColorTestWindow::ColorTestWindow(Shell& shell, const ColorTestModule& module)
    : TestWindow(shell, FormName, tr("Vell Color Test"), QSize(8400, 6015), Border::FixedSingleMinimizable)
    , m_module(module)
    , m_run(*shell.services().random, shell.services().now())
{
    paintWhite(this);
    const Services& services = shell.services();

    // The link's text is set in retranslate, so it starts empty.
    m_forumLink = makeStyledLink(this, QStringLiteral("Label14"), QString(), WebPage::HomePage, services,
        { .color = BlueLink.color, .alignment = Qt::AlignHCenter | Qt::AlignTop });
    Twips::place(m_forumLink, 120, 60, 8175, 375);
    m_introLabel = makeLabel(this, Context, { "Label1", IntroCaption, 0x008080, false, 120, 480, 8175, 615 });

    // The two plain pages and the result page share one rectangle; showPage decides which one is
    // visible.
    for (const char* name : { "fraColorBoxes", "fraTime" }) {
        auto* page = new QFrame(this);
        page->setObjectName(QString::fromLatin1(name));
        m_pages.append(page);
    }
    m_colorPage = m_pages.at(0);
    m_waitingPage = m_pages.at(1);
    m_resultPage = new ResultPage(shell, this);
    m_pages.append(m_resultPage);
    for (QFrame* page : std::as_const(m_pages)) {
        page->setFrameShape(QFrame::NoFrame);
        paintWhite(page);
        Twips::place(page, 120, 1200, 8200, 4200);
    }
    // Both pages are built before the connects below, because m_continueButton and the labels
    // exist only after buildWaitingPage.
    buildColorPage(m_colorPage);
    buildWaitingPage(m_waitingPage);
    // While nothing on it can be pressed, the page itself has the focus.
    FocusFrameStyle::showFocusAround(m_waitingPage);

    // The advertisement takes three lines; it starts a little above the
    // pages' lower edge, over their empty bottom margin.
    m_advert = makeStyledLink(
        this, QStringLiteral("Label5"), QString(), WebPage::FullBrandingPage, services, BlueLink);
    Twips::place(m_advert, 120, 5340, 6000, 660);
    // Raised so that it stays above the pages it overlaps.
    m_advert->raise();

    m_backButton = makeButton(this, Context, { "cmdBack", BackText, 6240, 5400, 975, 375 });
    m_exitButton = makeButton(this, Context, { "cmdExit", ExitText, 7335, 5400, 975, 375 });
    // Never shown, so it takes no room: the countdown's end runs Calculate,
    // not the user.
    m_calculateButton = makeButton(this, Context, { "Command1", CalculateText, 0, 0, 0, 0 });
    m_calculateButton->hide();

    // Ticks once a second while a countdown runs; render and startCountdown start it.
    m_countdownTimer = services.makeTicker(this);
    m_countdownTimer->setObjectName(QStringLiteral("Timer1"));

    MenuBarLayout menus;
    menus.context = staticMetaObject.className();
    menus.file = { { QT_TR_NOOP("&Back"), QStringLiteral("mnuBack") }, { QStringLiteral("-"), QString() },
        { QT_TR_NOOP("E&xit"), QStringLiteral("mnuExit") } };
    menus.help = HelpMenuStyle::ColorTest;
    setMenuBarActions(buildMenuBar(this, shell, menus));
    // The Back action is looked up after the menu bar exists; setBackVisible and the connect below
    // need it.
    m_backAction = findChild<QAction*>(QStringLiteral("mnuBack"));

    connect(m_continueButton, &QPushButton::clicked, this, &ColorTestWindow::pressContinue);
    connect(m_backButton, &QPushButton::clicked, this, &ColorTestWindow::restart);
    connect(m_backAction, &QAction::triggered, this, &ColorTestWindow::restart);
    connect(m_exitButton, &QPushButton::clicked, this, &ColorTestWindow::exitTest);
    connect(findChild<QAction*>(QStringLiteral("mnuExit")), &QAction::triggered, this,
        &ColorTestWindow::exitTest);
    connect(m_calculateButton, &QPushButton::clicked, this, &ColorTestWindow::calculate);
    connect(m_countdownTimer, &Ticker::tick, this, &ColorTestWindow::countdownStep);
    connect(m_resultPage, &ResultPage::saveRequested, this, &ColorTestWindow::openReportWindow);
    // The picks are split at FirstOfSecondRanking into the two rankings the explanation expects.
    connect(m_resultPage, &ResultPage::explainRequested, this, [this] {
        QList<int> first;
        QList<int> second;
        for (int position = 1; position <= ChosenColors::Positions; ++position)
            (position < ChosenColors::FirstOfSecondRanking ? first : second)
                .append(m_run.rankings().chosenColors().at(position));
        showColorExplanation(this->shell(), first, second);
    });
    // The box makes its record only when asked, with the time of asking as the finish.
    m_keepBox = new KeepResultBox(TestWindow::services(), m_resultPage, [this] {
        return ColorKeeping::keptResult(m_run.rankings().chosenColors(), m_run.pairKeys(),
            ColorReportWindow::reportHtml(m_run.resultTexts(m_module)), m_run.started(),
            TestWindow::services().now());
    });
    // All of the room between the report button and Back, which the longer
    // of the box's two texts needs.
    Twips::place(m_keepBox, 4110, 3757, 2115, 300);

    // Back is hidden until there is a result to go back from.
    setBackVisible(false);
    displayColor(ColorRankings::Ranking::First);
    setDefaultButtons(QList<QPushButton*> { m_continueButton } + m_resultPage->forwardButtons());
    // retranslate runs once here to fill every text, after all the widgets it touches exist.
    retranslate();
    // The first panel takes the focus, so the keyboard can rank at once.
    giveFocus(m_panels.first());
}

void ColorTestWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TestWindow::changeEvent(event);
}

void ColorTestWindow::retranslate()
{
    setWindowTitle(tr("Vell Color Test"));
    m_forumLink->setText(
        tr("%1. Click Here To Visit %2 Now").arg(WebPages::forumSlogan(), WebPages::forumAddress()));
    m_advert->setText(WebPages::fullBrandingLong());
    setLabelText(m_introLabel, tr(IntroCaption));
    setLabelText(m_chooseLabel, tr(ChooseCaption));
    setLabelText(m_clickLabel, tr(ClickCaption));
    setLabelText(m_continueLabel, tr(ContinueInCaption));
    m_secondsLabel->setAccessibleDescription(tr(ContinueInCaption));
    // Setting a name announces it, even an unchanged one: a screen reader
    // would hear the countdown at a second it is not meant to.
    const QString announced = secondsLeftName(m_announcedSeconds);
    if (!m_secondsLabel->accessibleName().isEmpty() && m_secondsLabel->accessibleName() != announced)
        m_secondsLabel->setAccessibleName(announced);
    m_backButton->setText(tr(BackText));
    m_backButton->setAccessibleName(tr("Start the color test again"));
    m_exitButton->setText(tr(ExitText));
    m_calculateButton->setText(tr(CalculateText));
    const QString panelTip = tr("%1 or %2 picks this color; %3 and %4 move to the next")
                                 .arg(QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText),
                                     QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText),
                                     QKeySequence(Qt::Key_Left).toString(QKeySequence::NativeText),
                                     QKeySequence(Qt::Key_Right).toString(QKeySequence::NativeText));
    for (ColorPanel* panel : std::as_const(m_panels)) {
        panel->setAccessibleDescription(tr("Colour to rank"));
        panel->setToolTip(panelTip);
    }
    // The result reads in the new language where the reader is.
    if (m_run.place() == ColorRun::Place::Result)
        m_resultPage->showResultAgain(m_run.resultTexts(m_module));
    // The waiting page's texts tell which wait it is; before the first
    // ranking ends, and after a restart, they are empty.
    const ColorRun::Place place = m_run.place();
    if (place == ColorRun::Place::Countdown || place == ColorRun::Place::BothRanked) {
        const bool bothRanked = place == ColorRun::Place::BothRanked;
        m_waitingPage->setAccessibleName(
            bothRanked ? tr("Both rankings done") : tr("Waiting before the second ranking"));
        m_continueButton->setText(bothRanked ? tr("Display Result") : tr(ContinueText));
        setLabelText(m_waitReasonLabel, bothRanked ? tr(DisplayResultCaption) : tr(RepeatCaption));
        setLabelText(m_repeatAdviceLabel, bothRanked ? QString() : tr(RepeatCaption1));
        // A negative count reads as 0.
        setLabelText(m_secondsLabel, secondsLeftName(std::max(m_run.rankings().secondsLeft(), 0)));
    } else {
        // The hidden waiting page keeps its texts, or their absence after
        // a restart, until the countdown sets them.
        m_continueButton->setText(tr(ContinueText));
        if (!m_waitReasonLabel->text().isEmpty())
            setLabelText(m_waitReasonLabel, tr(RepeatCaption));
        if (!m_repeatAdviceLabel->text().isEmpty())
            setLabelText(m_repeatAdviceLabel, tr(RepeatCaption1));
    }
}

void ColorTestWindow::buildColorPage(QFrame* page)
{
    m_chooseLabel
        = makeLabel(page, Context, { "Label2", ChooseCaption, 0x804000, true, 360, 180, 7575, 375 });
    m_clickLabel = makeLabel(page, Context, { "Label3", ClickCaption, 0x808000, true, 360, 720 });
    for (int i = 0; i < ColorRankings::PanelCount; ++i) {
        auto* panel = new ColorPanel(page);
        panel->setObjectName(QStringLiteral("lblPicBox(%1)").arg(i));
        // i % 4 picks the column and i / 4 the row, so panel 5 stands at left 2325, top 2640.
        Twips::place(panel, PanelLefts[i % 4], PanelTops[i / 4], 1575, 1335);
        // Each panel hands pickPanel its index; m_run knows which colour stands there.
        connect(panel, &ColorPanel::clicked, this, [this, i] { pickPanel(i); });
        m_panels.append(panel);
    }
}

void ColorTestWindow::buildWaitingPage(QFrame* page)
{
    m_waitReasonLabel
        = makeLabel(page, Context, { "lblCaption", RepeatCaption, Maroon, true, 120, 120, 7935, 855 });
    m_repeatAdviceLabel
        = makeLabel(page, Context, { "lblCaption1", RepeatCaption1, Purple, true, 120, 1080, 7935 });
    m_continueLabel = makeLabel(
        page, Context, { "lblContinue", ContinueInCaption, Navy, false, 2610, 2160, 0, 0, Qt::AlignCenter });
    // The label shows every second, but its accessible name changes only
    // at a few of them: each change is an event that a screen reader
    // announces wherever the focus is, and one a second would drown all else.
    m_secondsLabel = makeLabel(page, Context,
        { "lblRemainSec", QT_TRANSLATE_NOOP("ColorTestWindow", "sec"), Navy, false, 4680, 2160 },
        secondsLeftName(ColorRankings::CountdownSeconds));
    m_continueButton = makeButton(page, Context, { "cmdContinue", ContinueText, 3173, 2640, 2055, 375 });
    // Continue stays disabled until a countdown reaches 0.
    m_continueButton->setEnabled(false);
}

void ColorTestWindow::showPage(QFrame* page)
{
    // The page in front is the only one shown: the others are hidden, not
    // just covered, so that their controls cannot be reached from the
    // keyboard either.
    for (QFrame* other : std::as_const(m_pages))
        other->setVisible(other == page);
}

void ColorTestWindow::displayColor(ColorRankings::Ranking ranking)
{
    // arrange sets up the panels for this ranking in m_run, and showPanels then paints them.
    m_run.arrange(ranking);
    showPanels();
}

void ColorTestWindow::showPanels()
{
    showPage(m_colorPage);
    for (int i = 0; i < ColorRankings::PanelCount; ++i) {
        ColorPanel* panel = m_panels.at(i);
        panel->setStoredColor(m_run.rankings().panelColor(i));
        // Panels that m_run reports as picked stay hidden, so a redraw in the middle of a ranking
        // keeps the picks.
        panel->setVisible(!m_run.isPicked(i));
    }
}

void ColorTestWindow::showWaitingPage()
{
    // The same page serves both waits; the run's place decides which texts it gets.
    const bool bothRanked = m_run.place() == ColorRun::Place::BothRanked;
    m_waitingPage->setAccessibleName(
        bothRanked ? tr("Both rankings done") : tr("Waiting before the second ranking"));
    showPage(m_waitingPage);
    // After both rankings there is no count to show, only Display Result.
    m_secondsLabel->setVisible(!bothRanked);
    m_continueLabel->setVisible(!bothRanked);
    m_continueButton->setText(bothRanked ? tr("Display Result") : tr(ContinueText));
    setLabelText(m_waitReasonLabel, bothRanked ? tr(DisplayResultCaption) : tr(RepeatCaption));
    setLabelText(m_repeatAdviceLabel, bothRanked ? QString() : tr(RepeatCaption1));
    const int secondsLeft = std::max(m_run.rankings().secondsLeft(), 0);
    setLabelText(m_secondsLabel, secondsLeftName(secondsLeft));
    // Continue is enabled only when no seconds are left.
    m_continueButton->setEnabled(secondsLeft == 0);
}

// Redraws the whole window from m_run's place alone.
void ColorTestWindow::render()
{
    const ColorRun::Place place = m_run.place();
    // The timer runs only while a countdown has seconds left. A timer that is already running is
    // not started again, so a redraw leaves its ticking as it is.
    const bool counting = place == ColorRun::Place::Countdown && m_run.rankings().secondsLeft() > 0;
    if (!counting)
        m_countdownTimer->stop();
    else if (!m_countdownTimer->isActive())
        m_countdownTimer->start(1000);
    switch (place) {
    case ColorRun::Place::FirstRanking:
    case ColorRun::Place::SecondRanking:
        showPanels();
        break;
    case ColorRun::Place::Countdown:
    case ColorRun::Place::BothRanked:
        showWaitingPage();
        break;
    case ColorRun::Place::Result:
        m_resultPage->enableNext();
        m_resultPage->showResult(m_run.resultTexts(m_module));
        showPage(m_resultPage);
        break;
    }
    // Back shows only on the result page.
    setBackVisible(place == ColorRun::Place::Result);
}

void ColorTestWindow::pickPanel(int panel)
{
    // The focus stays on the panels still to pick, never slips to a link.
    if (m_panels.at(panel)->hasFocus()) {
        // The focus moves before the hide, which would otherwise pass it on in tab order.
        if (ColorPanel* next = m_panels.at(panel)->neighbour(1))
            next->setFocus(Qt::OtherFocusReason);
    }
    m_panels.at(panel)->hide();
    const ColorRankings::Pick pick = m_run.pick(panel);
    // Neither answer ends a ranking, so the page stays as it is.
    if (pick == ColorRankings::Pick::Recorded || pick == ColorRankings::Pick::Ignored)
        return;
    if (pick == ColorRankings::Pick::FirstRankingEnded) {
        // A first ranking is kept, so that an interrupted test can go on
        // from the countdown.
        QJsonArray first;
        for (const int color : m_run.firstRanking())
            first.append(color);
        keepDraft(TestWindow::services(), this, ColorKeeping::TestKey,
            { { QStringLiteral("firstRanking"), first } });
        startCountdown();
        return;
    }
    // Here the second ranking has ended. The result is kept at once, and the waiting page turns
    // into the Display Result page.
    keepFinished();
    m_waitingPage->setAccessibleName(tr("Both rankings done"));
    showPage(m_waitingPage);
    m_waitingPage->setFocus();
    m_countdownTimer->stop();
    m_secondsLabel->hide();
    m_continueLabel->hide();
    m_continueButton->setText(tr("Display Result"));
    setLabelText(m_waitReasonLabel, tr(DisplayResultCaption));
    setLabelText(m_repeatAdviceLabel, QString());
    // countdownStep sets the seconds label. If the run reports the wait over, it enables and
    // focuses Continue, as the end of a countdown would.
    countdownStep();
}

// m_keptId holds the kept record's id until calculate hands it to the keep box.
void ColorTestWindow::keepFinished()
{
    // The test is finished with its sixteenth pick: its result is kept now,
    // in place of the draft, whether or not the user goes on to see it.
    m_keptId = keepFinishedResult(TestWindow::services(), this,
        ColorKeeping::keptResult(m_run.rankings().chosenColors(), m_run.pairKeys(),
            ColorReportWindow::reportHtml(m_run.resultTexts(m_module)), m_run.started(),
            TestWindow::services().now()));
}

void ColorTestWindow::startCountdown()
{
    // The same page follows the second ranking; its name says which wait
    // this is.
    m_waitingPage->setAccessibleName(tr("Waiting before the second ranking"));
    showPage(m_waitingPage);
    // Nothing to press while the countdown runs; Continue takes the focus
    // once it is enabled.
    m_waitingPage->setFocus();
    // The timer starts before the first step, which runs at once so the seconds show without
    // waiting for a tick.
    m_countdownTimer->start(1000);
    // The label is emptied here and filled by countdownStep.
    setLabelText(m_secondsLabel, QString());
    setLabelText(m_waitReasonLabel, tr(RepeatCaption));
    setLabelText(m_repeatAdviceLabel, tr(RepeatCaption1));
    countdownStep();
}

void ColorTestWindow::loadHandling()
{
    const auto draft = keptDraft(TestWindow::services(), ColorKeeping::TestKey);
    if (!draft)
        return;
    QList<int> first;
    // Anything that is not a number becomes -1, which isRanking turns down along with the rest of
    // a bad draft.
    for (const QJsonValue& value : draft->state.value(QStringLiteral("firstRanking")).toArray())
        first.append(value.isDouble() ? value.toInt(-1) : -1);
    if (!ColorRankings::isRanking(first)) {
        // A draft that is not a ranking is set aside and not offered.
        setDraftAside(TestWindow::services(), this, ColorKeeping::TestKey);
        return;
    }
    // askToContinue may wait on the user, and the window may be closed meanwhile, so self and
    // isUnloaded are checked before anything else touches it. If the run then turns the ranking
    // down, the draft is dropped.
    const QPointer<ColorTestWindow> self(this);
    const auto resume
        = askToContinue(TestWindow::services(), this, ColorKeeping::TestKey, tr("the second ranking"));
    // No answer, or the answer no, leaves the draft as it is.
    if (!self || isUnloaded() || !resume || !*resume)
        return;
    // The wait before the second ranking is never shortened: it starts again.
    if (m_run.resumeAfterFirstRanking(first))
        startCountdown();
    else
        dropDraft(TestWindow::services(), ColorKeeping::TestKey);
}

QString ColorTestWindow::secondsLeftName(int seconds)
{
    // English reads "1 seconds" too, as the countdown always has; other
    // languages take their own plural forms.
    //: The seconds left before the second ranking, shown after "Continue Color Quiz in"
    return tr("%n seconds", nullptr, seconds);
}

void ColorTestWindow::announceSecondsLeft(int seconds)
{
    // The number is remembered so that retranslate can name the same second in another language.
    m_announcedSeconds = seconds;
    const QString name = secondsLeftName(seconds);
    // Setting the name only when it differs keeps a repeat from being announced.
    if (m_secondsLabel->accessibleName() != name)
        m_secondsLabel->setAccessibleName(name);
}

void ColorTestWindow::countdownStep()
{
    const bool over = m_run.countdownStep();
    // When the run reports the wait over, the label reads 0 whatever the count.
    const int secondsLeft = over ? 0 : m_run.rankings().secondsLeft();
    setLabelText(m_secondsLabel, secondsLeftName(secondsLeft));
    // Only 30, 10 and 0 seconds are announced, and only while the label is shown. After both
    // rankings the label is hidden, and nothing is announced.
    if (!m_secondsLabel->isHidden() && (secondsLeft == 30 || secondsLeft == 10 || secondsLeft == 0))
        announceSecondsLeft(secondsLeft);
    if (!over)
        return;
    m_continueButton->setEnabled(true);
    m_countdownTimer->stop();
    // Continue takes the focus only from the waiting page itself or from nowhere, so focus
    // elsewhere is not pulled away.
    if (!m_waitingPage->isHidden() && (!focusWidget() || focusWidget() == m_waitingPage))
        m_continueButton->setFocus();
}

void ColorTestWindow::pressContinue()
{
    // false means the second ranking comes next; true means both rankings are done and the result
    // is shown.
    if (!m_run.pressContinue()) {
        displayColor(ColorRankings::Ranking::Second);
        m_panels.first()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The result page's forward buttons are enabled before the result is written and the page
    // shown.
    m_resultPage->enableNext();
    calculate();
    showPage(m_resultPage);
    m_resultPage->focusForward();
}

void ColorTestWindow::calculate()
{
    m_resultPage->showResult(m_run.resultTexts(m_module));
    // The kept id goes to the box once and is reset to 0, so a later calculate passes no stale id.
    m_keepBox->resultReady(std::exchange(m_keptId, 0));
    m_resultSaved = false;
    setBackVisible(true);
    // A report window still open from the previous run follows the new result.
    if (auto* report = shell().testWindow<ColorReportWindow>()) {
        // The open report window gets the new keys' lookup and the new texts, so it never shows a
        // result that is gone.
        report->setTextsInLanguage(textsInLanguage());
        report->showReport(m_resultPage->resultTexts());
    }
}

void ColorTestWindow::restart()
{
    // Nothing is reset unless mayLoseWork agrees.
    if (!mayLoseWork(Loss::StartAgain))
        return;
    m_resultSaved = false;
    showPage(m_colorPage);
    // The countdown labels hidden after a second ranking come back for the next run.
    m_continueLabel->show();
    m_secondsLabel->show();
    setLabelText(m_waitReasonLabel, QString());
    setLabelText(m_repeatAdviceLabel, QString());
    m_resultPage->clearText();
    m_keepBox->resultGone();
    m_keptId = 0;
    m_continueButton->setText(tr(ContinueText));
    m_continueButton->setEnabled(false);
    // The accessible name is reset to the full count, so the next countdown's announcements start
    // from there.
    announceSecondsLeft(ColorRankings::CountdownSeconds);
    // The run restarts with a new start time, which is used when the result is kept.
    m_run.restart(TestWindow::services().now());
    displayColor(ColorRankings::Ranking::First);
    setBackVisible(false);
    m_panels.first()->setFocus();
}

void ColorTestWindow::exitTest()
{
    if (!mayLoseWork(Loss::Quit))
        return;
    m_run.reset();
    unload();
}

// On the result page, work counts as lost only if it was neither saved nor kept. Before that, any
// click or finished ranking counts as work.
bool ColorTestWindow::wouldLoseWork() const
{
    // A result saved or kept is not lost by closing.
    if (!m_resultPage->isHidden())
        return !m_resultSaved && m_keepBox->keptId() == 0;
    return m_run.rankings().clickCount() > 0 || m_run.rankings().rankingsDone() > 0;
}

void ColorTestWindow::unloadHandling()
{
    // The timer stops first, so no tick reaches a run that has already been reset.
    m_countdownTimer->stop();
    m_run.reset();
    TestWindow::unloadHandling();
}

void ColorTestWindow::setBackVisible(bool visible)
{
    m_backButton->setVisible(visible);
    m_backAction->setVisible(visible);
}

std::function<QStringList(const QString&)> ColorTestWindow::textsInLanguage() const
{
    // The keys are copied now, so the function keeps giving this result's texts after a restart.
    // The module is reached through a pointer, so the module must outlive the function.
    return [module = &m_module, keys = m_run.pairKeys()](const QString& language) {
        // lookupColorTexts works on a copy of the keys.
        QStringList texts = keys;
        return module->lookupColorTexts(texts, language);
    };
}

void ColorTestWindow::openReportWindow()
{
    shell().showOrOpen<ColorReportWindow>([this] {
        // When a new window is needed, it starts from the result page's texts and sits beside this
        // test window.
        auto* report = new ColorReportWindow(shell(), m_resultPage->resultTexts());
        report->setTextsInLanguage(textsInLanguage());
        report->placeBeside(this);
        report->showWindow();
        return report;
    });
}
