/*
 * Drives the colour-test window through ColorTestDriver, which launches it inside the main window
 * with the services reached through fake(). Those services give scripted random draws for the
 * panel arrangements, queued answers for message boxes, a record of opened URLs and a ticker that
 * only advances when fired. The tests follow a run from the first ranking of eight colour panels,
 * through the countdown page and the second ranking, to the five result sections, the
 * comprehensive report and the explanation window. They also check layout in twips, menus,
 * keyboard use, the question asked before a run is lost, and that redrawing the window or
 * switching language keeps the run where it was. Expected result texts are read straight from
 * ColorTables by code pair.
 */
#include "ColorPanel.h"
#include "ColorRun.h"
#include "ColorTables.h"
#include "ColorTestDriver.h"
#include "ExplainWindow.h"
#include "Palette.h"
#include "ReportView.h"
#include "ResultPage.h"
#include "ResultSections.h"
#include "Services.h"
#include "Startup.h"
#include "Ticker.h"
#include "Twips.h"
#include "WebPages.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>

namespace {

// Compared character for character with the countdown page, so any change of wording must be made
// in both places.
const QString RepeatCaption = QStringLiteral(
    "Now repeat the color test again. We are making you wait for 60 seconds before you can take the test "
    "again so "
    "that you do not remember your previous sequence of choices. This is very important so that you can be "
    "assured of an accurate analysis.");
const QString RepeatCaption1 = QStringLiteral(
    "After waiting for 60 seconds please select the colors again without trying to remember your previous "
    "choices. Choose again from the most preferred to the least preferred colors.");

QString textOf(ColorTableId table, int a, int b)
{
    // Loads the whole table on each call and picks the entry through ColorTables::entryIndex, the
    // formula the table tests check.
    return ColorTables::load(table).texts.at(ColorTables::entryIndex(a, b));
}

// Reads eight consecutive places of the chosen colours. The tests pass 1 for the first ranking and
// 9 for the second, so places count from 1.
QList<int> half(const ColorTestDriver& driver, int first)
{
    QList<int> values;
    for (int position = first; position < first + 8; ++position)
        values.append(driver.form()->rankings().chosenColors().at(position));
    return values;
}

// Takes the list by value, so sorting leaves the caller's list alone. Equality with the sorted
// stored values of the eight palette slots means each colour was picked exactly once.
bool isPermutationOfPalette(QList<int> values)
{
    QList<int> all;
    for (int slot = 0; slot < 8; ++slot)
        all.append(Palette::storedValue(slot));
    std::sort(values.begin(), values.end());
    std::sort(all.begin(), all.end());
    return values == all;
}

QString frameCaption(const ColorTestDriver& driver)
{
    // The section caption is the title of the group box named "Frame1".
    return driver.form()->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title();
}

QString shownText(const ColorTestDriver& driver)
{
    return driver.resultBox()->toPlainText();
}

} // namespace

class TestColorTestWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt's test mode points the standard locations at test-only folders, so saved results or
    // settings cannot touch the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void controls_data();
    void controls();
    void rankingsRecordPicksInOrder_data();
    void rankingsRecordPicksInOrder();
    void countdownFromFiftyNineToZero();
    void realTickerTicksUntilStopped();
    void secondRankingMakesTheResultReady();
    void renderingAgainKeepsTheWork_data();
    void renderingAgainKeepsTheWork();
    void resultShowsTheWorkedExample();
    void sameChoicesGiveTheSameResultWhateverTheArrangements();
    void nextAndBackWalkTheSections();
    void comprehensiveReportLeavesThePageWhereItWas();
    void backRestartsTheTest_data();
    void backRestartsTheTest();
    void closingEndsTheRun_data();
    void closingEndsTheRun();
    // The same four ways of closing as closingEndsTheRun, each now met by a question left
    // unanswered.
    void unansweredQuitQuestionKeepsTheRun_data() { closingEndsTheRun_data(); }
    void unansweredQuitQuestionKeepsTheRun();
    void windowIsFramedAndPlaced();
    void explanationOpensOverTheResult();
    void menuBarAndLinks();
    void panelsAreNamedAndWorkByKeyboard();
    void languageSwitchKeepsTheRun_data();
    void languageSwitchKeepsTheRun();
    void resultFollowsTheLanguage_data();
    void resultFollowsTheLanguage();
};

void TestColorTestWindow::controls_data()
{
    // color: the text colour, -1 for a control drawn in the system's colours.
    // place: left, top, width, height in twips inside the control's page or
    // the window; width 0 for a label sized to its text, height 0 for one
    // that grows with it; QRect() for a control outside the window.
    QTest::addColumn<QString>("name");
    // Texts are compared exactly, trailing blanks and access-key ampersands included.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("color");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QRect>("place");
    // Colours are written as 0xRRGGBB. A QColor built from a QRgb ignores the alpha byte, so
    // 0x008080 means red 0, green 128, blue 128, fully opaque.
    QTest::newRow("intro")
        << "Label1"
        << "Vell Free Color Test Software helps one understand their personality and "
           "situations. There are no right or wrong answers for this test. The test results "
           "will change as your personality changes with time. "
        << true << 0x008080 << false << QRect(120, 480, 8175, 615);
    QTest::newRow("instruction")
        << "Label2"
        << "Select the below colors one by one. Choose the colors that you like best "
           "without relating them to clothes, curtains, cars or other things. "
        << true << 0x804000 << true << QRect(360, 180, 7575, 375);
    QTest::newRow("how to select") << "Label3"
                                   << "Select the chosen color by clicking on the color." << true << 0x808000
                                   << true << QRect(360, 720, 0, 0);
    QTest::newRow("panel 3, end of the top row")
        << "lblPicBox(3)"
        << "" << true << -1 << false << QRect(6240, 1080, 1575, 1335);
    QTest::newRow("panel 4, start of the bottom row")
        << "lblPicBox(4)"
        << "" << true << -1 << false << QRect(360, 2640, 1575, 1335);
    QTest::newRow("waiting caption") << "lblCaption" << RepeatCaption << false << 0x800000 << true
                                     << QRect(120, 120, 7935, 855);
    QTest::newRow("waiting caption 1")
        << "lblCaption1" << RepeatCaption1 << false << 0x800080 << true << QRect(120, 1080, 7935, 0);
    QTest::newRow("continue label") << "lblContinue"
                                    << "Continue Color Quiz in" << false << 0x000080 << false
                                    << QRect(2610, 2160, 0, 0);
    QTest::newRow("seconds") << "lblRemainSec"
                             << "sec" << false << 0x000080 << false << QRect(4680, 2160, 0, 0);
    QTest::newRow("continue") << "cmdContinue"
                              << "Continue" << false << -1 << false << QRect(3173, 2640, 2055, 375);
    QTest::newRow("back") << "cmdBack"
                          << "Back" << false << -1 << false << QRect(6240, 5400, 975, 375);
    QTest::newRow("exit") << "cmdExit"
                          << "Exit" << true << -1 << false << QRect(7335, 5400, 975, 375);
    // The calculate button only has to lie outside the window; no place inside it is checked.
    QTest::newRow("calculate") << "Command1"
                               << "Calculate" << false << -1 << false << QRect();
    QTest::newRow("thanks")
        << "Label4"
        << "Thanks for taking the Vell Free Color Test!! The displayed results tell you more "
           "about your personality and circumstances. This test is an accurate personality "
           "self-analysis tool. It makes you aware of your situations in life so that you can "
           "choose to take the right remedial measures."
        << false << 0x0000C0 << true << QRect(120, 150, 7935, 765);
    QTest::newRow("save") << "cmdSave"
                          << "&Save" << false << -1 << false << QRect(120, 3720, 855, 375);
    QTest::newRow("report") << "cmdReport"
                            << "&View Comprehensive Report" << false << -1 << true
                            << QRect(1080, 3720, 3015, 375);
    QTest::newRow("section back") << "cmdBackFrame"
                                  << "Ba&ck" << false << -1 << false << QRect(6240, 3720, 855, 375);
    QTest::newRow("section next") << "cmdNextFrame"
                                  << "&Next" << false << -1 << false << QRect(7200, 3720, 855, 375);
}

void TestColorTestWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    QFETCH(int, color);
    QFETCH(bool, bold);
    QFETCH(QRect, place);
    ColorTestDriver driver;
    // Each row launches a fresh window, so the checks see the state right after opening, with the
    // colour page in front.
    driver.launch();
    QVERIFY(driver.form());
    QCOMPARE(driver.form()->windowTitle(), QStringLiteral("Vell Color Test"));
    // While a test window is open, the main window's launcher panel is hidden.
    QVERIFY(!driver.main().isLauncherPanelVisible());
    QWidget* widget = driver.control(name);
    QVERIFY(widget);
    QCOMPARE(widget->property("text").toString(), text);
    QCOMPARE(widget->isVisible(), shown);
    // A colour of -1 skips the check, so controls in system colours are not compared.
    if (color >= 0)
        QCOMPARE(widget->palette().color(QPalette::WindowText), QColor(QRgb(color)));
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->font().pointSizeF(), 8.25);
    // A null QRect marks a control that only has to lie outside the form's rectangle.
    if (place == QRect()) {
        QVERIFY(!driver.form()->rect().intersects(widget->geometry()));
    } else {
        QCOMPARE(widget->pos(), Twips::point(place.left(), place.top()));
        // A zero width or height leaves that size to the text, so only the sizes given are
        // converted from twips and compared.
        if (place.width() > 0)
            QCOMPARE(widget->width(), Twips::toPixels(place.width()));
        if (place.height() > 0)
            QCOMPARE(widget->height(), Twips::toPixels(place.height()));
    }
    // The colour page is in front, with all eight panels, without text.
    QVERIFY(driver.isShown("fraColorBoxes"));
    QVERIFY(!driver.isShown("fraTime") && !driver.isShown("fraResult"));
    for (int panel = 0; panel < 8; ++panel) {
        QVERIFY(driver.isShown(QStringLiteral("lblPicBox(%1)").arg(panel)));
        QVERIFY(driver.button(QStringLiteral("lblPicBox(%1)").arg(panel))->text().isEmpty());
    }
}

void TestColorTestWindow::rankingsRecordPicksInOrder_data()
{
    QTest::addColumn<QList<int>>("firstPanels");
    QTest::addColumn<QList<int>>("secondPanels");
    QTest::newRow("in order, then reverse")
        << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 } << QList<int> { 7, 6, 5, 4, 3, 2, 1, 0 };
    QTest::newRow("mixed") << QList<int> { 3, 0, 7, 1, 6, 2, 5, 4 } << QList<int> { 5, 2, 4, 0, 1, 7, 6, 3 };
    QTest::newRow("same panels twice")
        << QList<int> { 2, 4, 6, 0, 1, 3, 5, 7 } << QList<int> { 2, 4, 6, 0, 1, 3, 5, 7 };
}

void TestColorTestWindow::rankingsRecordPicksInOrder()
{
    QFETCH(QList<int>, firstPanels);
    QFETCH(QList<int>, secondPanels);
    ColorTestDriver driver;
    driver.launch();

    QList<int> expectedFirst;
    for (int panel : firstPanels) {
        const QString name = QStringLiteral("lblPicBox(%1)").arg(panel);
        // The panel's value is read before the click, because a picked panel is hidden.
        expectedFirst.append(driver.panelValue(panel));
        QVERIFY(driver.isShown(name));
        QVERIFY(driver.click(name));
        QVERIFY(!driver.isShown(name));
    }
    // Places 1 to 8 hold the first ranking in click order, so the stored values must match the
    // panels clicked.
    QCOMPARE(half(driver, 1), expectedFirst);
    QVERIFY(isPermutationOfPalette(expectedFirst));
    // The eighth pick ends the first ranking and brings the countdown page to the front.
    QVERIFY(driver.isShown("fraTime"));
    QVERIFY(!driver.isShown("fraColorBoxes"));

    QList<int> firstArrangement;
    for (int panel = 0; panel < 8; ++panel)
        firstArrangement.append(driver.panelValue(panel));
    // Fires the ticker until the countdown ends; Continue is enabled only then.
    driver.runCountdown();
    QVERIFY(driver.click("cmdContinue"));
    QVERIFY(driver.isShown("fraColorBoxes"));
    // The driver's draws give the second ranking another arrangement.
    QList<int> secondArrangement;
    for (int panel = 0; panel < 8; ++panel)
        secondArrangement.append(driver.panelValue(panel));
    // The driver's scripted draws give the second ranking a new arrangement, so the same panel
    // numbers pick other colours.
    QVERIFY(secondArrangement != firstArrangement);
    QList<int> expectedSecond;
    for (int panel : secondPanels) {
        expectedSecond.append(driver.panelValue(panel));
        QVERIFY(driver.pickPanels({ panel }));
    }
    QCOMPARE(half(driver, 9), expectedSecond);
    // The second ranking goes to places 9 to 16 and leaves the first eight as they were.
    QCOMPARE(half(driver, 1), expectedFirst);
    QVERIFY(isPermutationOfPalette(expectedSecond));
}

void TestColorTestWindow::countdownFromFiftyNineToZero()
{
    ColorTestDriver driver;
    driver.launch();
    QVERIFY(driver.pickPanels({ 0, 1, 2, 3, 4, 5, 6, 7 }));

    QLabel* seconds = driver.label("lblRemainSec");
    QAbstractButton* next = driver.button("cmdContinue");
    // The driver installs a ManualTicker, so fire() delivers one tick at once and the test needs
    // no real waiting.
    auto* timer = qobject_cast<ManualTicker*>(driver.form()->findChild<Ticker*>(QStringLiteral("Timer1")));
    QVERIFY(timer);
    QCOMPARE(seconds->text(), QStringLiteral("59 seconds"));
    QVERIFY(seconds->isVisible() && driver.isShown("lblContinue"));
    QCOMPARE(driver.label("lblCaption")->text(), RepeatCaption);
    QCOMPARE(driver.label("lblCaption1")->text(), RepeatCaption1);
    QVERIFY(timer->isActive());
    // The ticker starts with an interval of 1000 and stays active for the whole countdown, while
    // Continue stays disabled.
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(!next->isEnabled());

    // What shows after so many ticks.
    const QMap<int, QString> shown { { 1, "58 seconds" }, { 2, "57 seconds" }, { 30, "29 seconds" },
        { 49, "10 seconds" }, { 57, "2 seconds" }, { 58, "1 seconds" } };
    for (int tick = 1; tick <= 58; ++tick) {
        timer->fire();
        if (shown.contains(tick))
            QCOMPARE(seconds->text(), shown.value(tick));
        QVERIFY(!next->isEnabled());
    }
    // The 59th tick reaches zero, enables Continue and stops the ticker.
    timer->fire();
    QCOMPARE(seconds->text(), QStringLiteral("0 seconds"));
    QVERIFY(next->isEnabled());
    QVERIFY(!timer->isActive());
}

// The program's own ticker keeps ticking at its interval until stopped.
void TestColorTestWindow::realTickerTicksUntilStopped()
{
    // Unlike the other tests, this one uses the real services, so the ticker is driven by the
    // event loop and must be waited for.
    const Services services = makeRealServices();
    QObject owner;
    // The ticker gets the owner as its parent, so it is destroyed with the owner at the end of the
    // test.
    Ticker* ticker = services.makeTicker(&owner);
    QCOMPARE(ticker->parent(), &owner);
    QSignalSpy ticks(ticker, &Ticker::tick);
    ticker->start(5);
    QVERIFY(ticker->isActive());
    // QTRY_VERIFY runs the event loop and retries until three ticks have arrived or its timeout
    // passes.
    QTRY_VERIFY(ticks.size() >= 3);
    ticker->stop();
    QVERIFY(!ticker->isActive());
    const auto counted = ticks.size();
    // Waiting 50 ms keeps the event loop running; a stopped ticker must add no tick in that time.
    QTest::qWait(50);
    QCOMPARE(ticks.size(), counted);
}

void TestColorTestWindow::secondRankingMakesTheResultReady()
{
    ColorTestDriver driver;
    driver.launch();
    QVERIFY(driver.pickPanels({ 0, 1, 2, 3, 4, 5, 6, 7 }));
    // runCountdown returns the ticks it fired, which is 59 from a fresh countdown.
    QCOMPARE(driver.runCountdown(), 59);
    QVERIFY(driver.click("cmdContinue"));
    QVERIFY(driver.pickPanels({ 0, 1, 2, 3, 4, 5, 6, 7 }));

    QVERIFY(driver.isShown("fraTime"));
    QAbstractButton* next = driver.button("cmdContinue");
    // After the second ranking, the same button reads "Display Result" and is enabled at once:
    // there is no countdown, no active ticker, and the captions are replaced.
    QCOMPARE(next->text(), QStringLiteral("Display Result"));
    QVERIFY(next->isEnabled());
    QVERIFY(!driver.isShown("lblContinue") && !driver.isShown("lblRemainSec"));
    QCOMPARE(driver.label("lblCaption")->text(),
        QStringLiteral("Click on Display Results to see the results of your color test."));
    QVERIFY(driver.label("lblCaption1")->text().isEmpty());
    QVERIFY(!driver.form()->findChild<Ticker*>(QStringLiteral("Timer1"))->isActive());
    // Back appears only once a result is shown.
    QVERIFY(!driver.isShown("cmdBack"));

    QVERIFY(driver.click("cmdContinue"));
    QVERIFY(driver.isShown("fraResult"));
    QVERIFY(!driver.isShown("fraTime") && !driver.isShown("fraColorBoxes"));
    QVERIFY(driver.isShown("cmdBack"));
    QVERIFY(driver.form()->findChild<QAction*>(QStringLiteral("mnuBack"))->isVisible());
    QCOMPARE(frameCaption(driver), QStringLiteral("Your Desired Objectives"));
    // Section 1 comes first, so only Next can move on from it.
    QVERIFY(!driver.button("cmdBackFrame")->isEnabled());
    QVERIFY(driver.button("cmdNextFrame")->isEnabled());
}

void TestColorTestWindow::resultShowsTheWorkedExample()
{
    ColorTestDriver driver;
    driver.launch();
    // Ranking the worked example's colours once in order and once in reverse makes the two
    // rankings differ in every section.
    QList<int> reversed = workedExample();
    std::reverse(reversed.begin(), reversed.end());
    QVERIFY(driver.reachResult(workedExample(), reversed));

    // First ranking codes 4 2 5 0 1 7 3 6, second 6 3 7 1 0 5 2 4.
    const QStringList expected {
        textOf(ColorTableId::DesiredObjectives, 4, 2),
        textOf(ColorTableId::DesiredObjectives, 6, 3),
        textOf(ColorTableId::ExistingSituation, 5, 0),
        textOf(ColorTableId::ExistingSituation, 7, 1),
        textOf(ColorTableId::UnderRestraint, 1, 7),
        textOf(ColorTableId::UnderRestraint, 0, 5),
        textOf(ColorTableId::Rejected, 3, 6),
        textOf(ColorTableId::Rejected, 2, 4),
        textOf(ColorTableId::ActualProblem, 4, 6),
        textOf(ColorTableId::ActualProblem, 6, 4),
    };
    // Each section pairs two places of a ranking: places 1-2 for desired objectives, 3-4 for
    // existing situation, 5-6 for under restraint and 7-8 for rejected, while actual problem pairs
    // place 1 with place 8. So the first ranking 4 2 5 0 1 7 3 6 gives (4, 2), (5, 0), (1, 7), (3,
    // 6) and (4, 6). The reversed ranking gives (6, 3), (7, 1), (0, 5), (2, 4) and (6, 4).
    QCOMPARE(driver.form()->resultPage()->resultTexts(), expected);

    // Section 1 is written in this magenta. The heading run is the one with its first field set to
    // true, and the parts are separated by "\r\n\r\n".
    const Rgb magenta = rgb(128, 0, 128);
    const Runs sectionOne {
        { true, magenta,
            ResultSections::heading(1, ResultSections::Reached::ByCalculateOrNext) + "\r\n\r\n" },
        { false, magenta, expected.at(0) + "\r\n\r\n" },
        { false, magenta, expected.at(1) },
    };
    QCOMPARE(driver.resultBox()->runs(), mergedRuns(sectionOne));

    // Four Next presses reach section 5.
    for (int i = 0; i < 4; ++i)
        QVERIFY(driver.click("cmdNextFrame"));
    const Runs sectionFive = driver.resultBox()->runs();
    // Heading and text form two runs, and the text run holds both actual-problem texts with a
    // blank line between them.
    QCOMPARE(sectionFive.size(), 2);
    QCOMPARE(sectionFive.at(1).text, expected.at(8) + "\r\n\r\n" + expected.at(9));
}

void TestColorTestWindow::sameChoicesGiveTheSameResultWhateverTheArrangements()
{
    // The second ranking is given as the codes 5 1 3 7 0 6 2 4 through colorsOfCodes, not as panel
    // numbers.
    const QList<int> second = colorsOfCodes({ 5, 1, 3, 7, 0, 6, 2, 4 });
    ColorTestDriver one;
    ColorTestDriver other;
    // Extra draws for the second driver give it other panel arrangements, so only the colours
    // chosen are alike in both runs.
    other.fake().random->values
        = { 0.3, 0.3, 0.0, 0.3, 0.0, 0.99, 0.5, 0.2, 0.2, 0.2, 0.45, 0.7, 0.8, 0.6, 0.1 };
    QList<int> arrangements[2];
    int run = 0;
    for (ColorTestDriver* driver : { &one, &other }) {
        driver->launch();
        for (int panel = 0; panel < 8; ++panel)
            arrangements[run].append(driver->panelValue(panel));
        QVERIFY(driver->reachResult(workedExample(), second));
        QVERIFY(driver->isShown("fraResult"));
        ++run;
    }
    QVERIFY(arrangements[0] != arrangements[1]);
    // Equal texts and runs show that the result depends on the colours picked and their order, not
    // on which panel showed them.
    QCOMPARE(one.form()->resultPage()->resultTexts(), other.form()->resultPage()->resultTexts());
    QCOMPARE(one.resultBox()->runs(), other.resultBox()->runs());
}

void TestColorTestWindow::nextAndBackWalkTheSections()
{
    ColorTestDriver driver;
    driver.launch();
    QVERIFY(driver.reachResult(workedExample(), colorsOfCodes({ 0, 1, 2, 3, 4, 5, 6, 7 })));
    const QStringList captions { "Your Desired Objectives", "Your Existing Situation",
        "Your Characteristics Under Restraint", "Your Rejected Characteristics", "Your Actual Problem" };

    // Each page must change the shown text, so comparing with the previous page catches a section
    // that failed to redraw.
    QString previous = shownText(driver);
    for (int section = 2; section <= 5; ++section) {
        QVERIFY(driver.click("cmdNextFrame"));
        QCOMPARE(frameCaption(driver), captions.at(section - 1));
        // A heading reached by Next starts with the section number and "Your ", with no space
        // after the dot.
        QVERIFY(shownText(driver).startsWith(QStringLiteral("%1.Your ").arg(section)));
        QVERIFY(shownText(driver) != previous);
        previous = shownText(driver);
        QVERIFY(driver.button("cmdBackFrame")->isEnabled());
        QCOMPARE(driver.button("cmdNextFrame")->isEnabled(), section < 5);
        QCOMPARE(driver.form()->resultPage()->sectionPage(), section);
    }
    for (int section = 4; section >= 1; --section) {
        QVERIFY(driver.click("cmdBackFrame"));
        QCOMPARE(frameCaption(driver), captions.at(section - 1));
        QVERIFY(shownText(driver) != previous);
        previous = shownText(driver);
        QVERIFY(driver.button("cmdNextFrame")->isEnabled());
        QCOMPARE(driver.button("cmdBackFrame")->isEnabled(), section > 1);
        // Going back changes the heading form: section 2 reached by Back reads "2. Your Existing
        // Situation - ", with a space after the dot and a dash.
        if (section == 2)
            QVERIFY(shownText(driver).startsWith(QStringLiteral("2. Your Existing Situation - ")));
    }
    // Back at section 1, the heading reads "1.Your Desired Objectives -This".
    QVERIFY(shownText(driver).startsWith(QStringLiteral("1.Your Desired Objectives -This")));

    // Each section: heading, empty line, first text, empty line, second text.
    const QStringList lines = shownText(driver).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines.at(1).isEmpty() && lines.at(3).isEmpty());
    // The first text is the pair (4, 2) from the worked example's first ranking, and the second is
    // (0, 1) from the codes 0 to 7.
    QCOMPARE(lines.at(2), textOf(ColorTableId::DesiredObjectives, 4, 2));
    QCOMPARE(lines.at(4), textOf(ColorTableId::DesiredObjectives, 0, 1));
}

void TestColorTestWindow::comprehensiveReportLeavesThePageWhereItWas()
{
    ColorTestDriver driver;
    driver.launch();
    QVERIFY(driver.reachResult(workedExample(), workedExample()));
    // Two Next presses reach section 3 before the report is asked for.
    QVERIFY(driver.click("cmdNextFrame"));
    QVERIFY(driver.click("cmdNextFrame"));

    QVERIFY(driver.click("cmdReport"));
    QCOMPARE(frameCaption(driver), QStringLiteral("Comprehensive Report: "));
    const QStringList texts = driver.form()->resultPage()->resultTexts();
    // The report is written in green, rgb(0, 128, 0), from all ten texts.
    QCOMPARE(driver.resultBox()->runs(), mergedRuns(ResultSections::reportRuns(texts, rgb(0, 128, 0))));
    // The report does not move the section page: it stays at 3, and both arrows stay enabled.
    QCOMPARE(driver.form()->resultPage()->sectionPage(), 3);
    QVERIFY(driver.button("cmdBackFrame")->isEnabled() && driver.button("cmdNextFrame")->isEnabled());
    // Both rankings alike: each section holds the same text twice.
    QCOMPARE(texts.at(0), texts.at(1));
    QCOMPARE(texts.at(8), texts.at(9));

    // Next from the report goes to section 4, the one after the page that was left.
    QVERIFY(driver.click("cmdNextFrame"));
    QCOMPARE(frameCaption(driver), QStringLiteral("Your Rejected Characteristics"));
    QVERIFY(shownText(driver).startsWith(QStringLiteral("4.Your Rejected Characteristics")));
}

void TestColorTestWindow::backRestartsTheTest_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Back button") << false;
    QTest::newRow("File > Back") << true;
}

void TestColorTestWindow::backRestartsTheTest()
{
    QFETCH(bool, byMenu);
    ColorTestDriver driver;
    driver.launch();
    QVERIFY(driver.reachResult(workedExample(), workedExample()));
    // The number of draws taken so far; a restart must draw a new arrangement.
    const int drawsBefore = driver.fake().random->position;

    // The result is not saved: the user agrees to lose it.
    driver.fake().answers = { QMessageBox::Yes };
    if (byMenu)
        driver.form()->findChild<QAction*>(QStringLiteral("mnuBack"))->trigger();
    else
        QVERIFY(driver.click("cmdBack"));
    // The question is asked exactly once, and its queued Yes lets the restart go ahead.
    QCOMPARE(driver.fake().messages.size(), 1);
    QCOMPARE(driver.fake().messages.first().text, QStringLiteral("Start again and lose this result?"));

    // After the restart the window reads as a fresh one: colour page in front, no Back, an empty
    // result, Continue disabled and blank captions.
    QVERIFY(driver.isShown("fraColorBoxes"));
    QVERIFY(!driver.isShown("cmdBack"));
    QVERIFY(!driver.form()->findChild<QAction*>(QStringLiteral("mnuBack"))->isVisible());
    QVERIFY(driver.resultBox()->toPlainText().isEmpty());
    QCOMPARE(driver.button("cmdContinue")->text(), QStringLiteral("Continue"));
    QVERIFY(!driver.button("cmdContinue")->isEnabled());
    QVERIFY(driver.label("lblCaption")->text().isEmpty());
    QVERIFY(driver.fake().random->position > drawsBefore);
    for (int panel = 0; panel < 8; ++panel)
        QVERIFY(driver.isShown(QStringLiteral("lblPicBox(%1)").arg(panel)));

    // A whole new run: texts and labels are back when the first ranking ends.
    const QList<int> codes { 0, 1, 2, 3, 4, 5, 6, 7 };
    // Codes 0 to 7 in both rankings make the first desired-objectives text the pair (0, 1).
    QVERIFY(driver.pickColors(colorsOfCodes(codes)));
    QVERIFY(driver.isShown("lblContinue") && driver.isShown("lblRemainSec"));
    // Captions cleared by the restart are written again when the new first ranking ends.
    QCOMPARE(driver.label("lblRemainSec")->text(), QStringLiteral("59 seconds"));
    QCOMPARE(driver.label("lblCaption")->text(), RepeatCaption);
    QCOMPARE(driver.label("lblCaption1")->text(), RepeatCaption1);
    QCOMPARE(driver.runCountdown(), 59);
    QVERIFY(driver.click("cmdContinue"));
    QVERIFY(driver.pickColors(colorsOfCodes(codes)));
    QVERIFY(driver.click("cmdContinue"));
    QVERIFY(driver.isShown("fraResult"));
    QCOMPARE(driver.form()->resultPage()->resultTexts().at(0), textOf(ColorTableId::DesiredObjectives, 0, 1));
    QVERIFY(shownText(driver).startsWith(QStringLiteral("1.Your Desired Objectives")));
}

void TestColorTestWindow::closingEndsTheRun_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "cmdExit";
    QTest::newRow("File > Exit") << "mnuExit";
    QTest::newRow("close box") << "close box";
    QTest::newRow("launcher") << "launcher";
}

// Esc, the close box or Alt+F4 on "Quit and lose your answers?": the
// ranking under way stays as it was.
void TestColorTestWindow::unansweredQuitQuestionKeepsTheRun()
{
    QFETCH(QString, how);
    ColorTestDriver driver;
    driver.launch();
    // Three picks leave a ranking under way, so every way of closing asks first.
    QVERIFY(driver.pickPanels({ 0, 1, 2 }));
    const QPointer<ColorTestWindow> form = driver.form();
    // NoButton stands for a question closed without an answer, which the window treats like a
    // refusal: the run stays.
    driver.fake().answers = { QMessageBox::NoButton };
    // Each row reaches the same question another way; the launcher row asks the main window for
    // the colour test again while one is open.
    if (how == QLatin1String("cmdExit"))
        QVERIFY(driver.click(how));
    else if (how == QLatin1String("mnuExit"))
        form->findChild<QAction*>(how)->trigger();
    else if (how == QLatin1String("close box"))
        form->subWindow()->close();
    else
        driver.main().launchTest(TestKind::Color);
    QCOMPARE(driver.fake().messages.size(), 1);
    QCOMPARE(driver.fake().messages.first().text, QStringLiteral("Quit and lose your answers?"));
    // Lets any deferred close or deletion happen before the window is checked.
    QCoreApplication::processEvents();
    QVERIFY(form);
    QCOMPARE(driver.form(), form.data());
    QVERIFY(form->subWindow()->isVisible());
    // The three picks survive the unanswered question.
    QCOMPARE(form->rankings().clickCount(), 3);
}

void TestColorTestWindow::closingEndsTheRun()
{
    QFETCH(QString, how);
    ColorTestDriver driver;
    driver.launch();
    QVERIFY(driver.pickPanels({ 0, 1, 2, 3, 4, 5, 6, 7 }));
    // Invoked by name through the meta-object, so countdownStep must stay invokable; one step puts
    // the countdown under way.
    QMetaObject::invokeMethod(driver.form(), "countdownStep");
    // The QPointer turns null once the old window is destroyed.
    QPointer<ColorTestWindow> old = driver.form();

    // A ranking is under way: the user agrees to lose it.
    driver.fake().answers = { QMessageBox::Yes };
    // For the launcher row, launching again is itself the way of closing, and the old run is
    // replaced by a new window.
    if (how == QLatin1String("cmdExit"))
        QVERIFY(driver.click(how));
    else if (how == QLatin1String("mnuExit"))
        old->findChild<QAction*>(how)->trigger();
    else if (how == QLatin1String("close box"))
        old->subWindow()->close();
    else
        driver.launch();
    QCOMPARE(driver.fake().messages.size(), 1);
    QCOMPARE(driver.fake().messages.first().text, QStringLiteral("Quit and lose your answers?"));

    // The other ways leave no window and show the launcher, so a new window is launched here.
    if (how != QLatin1String("launcher")) {
        QVERIFY(!driver.form());
        QVERIFY(driver.main().isLauncherPanelVisible());
        driver.launch();
    }
    // Deletion may be deferred, so QTRY_VERIFY keeps the event loop running until the old window
    // is gone.
    QTRY_VERIFY(!old);
    QVERIFY(driver.form());
    QVERIFY(!driver.main().isLauncherPanelVisible());
    // The new window starts a new run: no clicks, no ranking done, all panels shown and Continue
    // disabled.
    QCOMPARE(driver.form()->rankings().clickCount(), 0);
    QCOMPARE(driver.form()->rankings().rankingsDone(), 0);
    QVERIFY(driver.isShown("fraColorBoxes"));
    for (int panel = 0; panel < 8; ++panel)
        QVERIFY(driver.isShown(QStringLiteral("lblPicBox(%1)").arg(panel)));
    QVERIFY(!driver.button("cmdContinue")->isEnabled());
    QVERIFY(driver.pickPanels({ 0, 1, 2, 3, 4, 5, 6, 7 }));
    // The countdown starts again from 59, untouched by the step taken in the old window.
    QCOMPARE(driver.label("lblRemainSec")->text(), QStringLiteral("59 seconds"));
    QCOMPARE(driver.form()->rankings().rankingsDone(), 1);
}

void TestColorTestWindow::explanationOpensOverTheResult()
{
    ColorTestDriver driver;
    driver.launch();
    QList<int> reversed = workedExample();
    std::reverse(reversed.begin(), reversed.end());
    QVERIFY(driver.reachResult(workedExample(), reversed));

    // The explanation opens as a test window of its own in the main window, found through
    // testWindow.
    QVERIFY(driver.click(QStringLiteral("cmdExplain")));
    auto* explanation = driver.main().testWindow<ExplainWindow>();
    QVERIFY(explanation);
    // Showing may be deferred, hence the retry.
    QTRY_VERIFY(explanation->isVisible());
    const QString text = explanation->report()->toPlainText();
    // The first section's key, "+4+2", shown as its two colours.
    QVERIFY2(text.contains(QStringLiteral("Places 1 and 2 of your first ranking: \u2588\u2588 yellow and "
                                          "\u2588\u2588 dark green")),
        qPrintable(text));
    // Reversed, the favourite went to the last place.
    QVERIFY(text.contains(QStringLiteral("yellow: from place 1 down to place 8 (7 place")));
    QVERIFY(explanation->findChild<QWidget*>(QStringLiteral("lblAboutTests")));

    // One at a time: asked again, the same window comes to the front.
    QVERIFY(driver.click(QStringLiteral("cmdExplain")));
    // A second request brings back the same window rather than a new one.
    QCOMPARE(driver.main().testWindow<ExplainWindow>(), explanation);

    const QPointer<ExplainWindow> watched(explanation);
    explanation->report()->setFocus();
    QTest::keyClick(explanation->report(), Qt::Key_Escape);
    // Escape in the report closes the explanation, leaving it either deleted or marked unloaded,
    // while the result window stays.
    QTRY_VERIFY(!watched || watched->isUnloaded());
    QVERIFY(driver.form());
}

void TestColorTestWindow::windowIsFramedAndPlaced()
{
    ColorTestDriver driver;
    driver.launch();
    ColorTestWindow* form = driver.form();
    // 8400 by 6015 twips, converted by Twips::size.
    QCOMPARE(form->size(), Twips::size(8400, 6015));
    QCOMPARE(form->font().pointSizeF(), 8.25);
    QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::white));
    const QMdiSubWindow* frame = form->subWindow();
    // The frame offers a minimize button but no maximize button.
    QVERIFY(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Centred on the whole screen, at the top of the client area (which
    // may have scrolled to the control with the focus since).
    const QMdiArea* area = driver.main().mdiArea();
    // Adding the scroll-bar values turns the frame's place in the scrolled viewport back into its
    // place in the whole area.
    QCOMPARE(frame->pos() + QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()),
        QPoint((Twips::screenWidth() - frame->width()) / 2, 0));
    // The three pages share one rectangle, white and without a border.
    for (const char* name : { "fraColorBoxes", "fraTime", "fraResult" }) {
        auto* page = form->findChild<QFrame*>(QLatin1String(name));
        QVERIFY2(page, name);
        QCOMPARE(page->geometry(), Twips::rect(120, 1200, 8200, 4200));
        QCOMPARE(page->frameShape(), QFrame::NoFrame);
        QCOMPARE(page->palette().color(QPalette::Window), QColor(Qt::white));
    }
}

void TestColorTestWindow::menuBarAndLinks()
{
    ColorTestDriver driver;
    driver.launch();
    QStringList bar;
    // The top-level menu-bar entries; the first is File and the second is Help.
    for (const QAction* action : driver.form()->menuBarActions())
        bar.append(action->text());
    QCOMPARE(bar, QStringList({ "&File", "&Help", "Make Money &Online" }));
    QStringList file;
    for (const QAction* action : driver.form()->menuBarActions().at(0)->menu()->actions())
        file.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(file, QStringList({ "My &Results...", "&Start a Test", "-", "&Back", "-", "E&xit" }));
    QVERIFY(!driver.form()->findChild<QAction*>(QStringLiteral("mnuBack"))->isVisible());
    // This window's Help menu has an access key on its first entry only.
    QStringList help;
    for (const QAction* action : driver.form()->menuBarActions().at(1)->menu()->actions())
        help.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(help,
        QStringList({ "&Online Help", "Visit Us Online", "-", "Check for Software Update", "-",
            "About Software", "About These &Tests", "-", "Switch Application &Language..." }));
    // The driver's fake() records each URL instead of opening it, in the order the actions fire:
    // the three Help entries, then the third menu-bar entry.
    for (const char* name : { "mnuOnlineHelp", "mnuVisitUs", "mnuCheckUpdate" })
        driver.form()->findChild<QAction*>(QLatin1String(name))->trigger();
    driver.form()->menuBarActions().at(2)->trigger();
    QCOMPARE(driver.fake().openedUrls,
        QList<QUrl>({ QUrl(WebPages::address(WebPage::HelpPage)), QUrl(WebPages::address(WebPage::HomePage)),
            QUrl(WebPages::address(WebPage::DownloadPage)),
            QUrl(WebPages::address(WebPage::FullBrandingPage)) }));
    // Cleared so that the next comparison sees only the two label clicks.
    driver.fake().openedUrls.clear();

    QCOMPARE(driver.label("Label14")->text(),
        WebPages::forumSlogan() + ". Click Here To Visit " + WebPages::forumAddress() + " Now");
    // The link labels take their texts from WebPages rather than from fixed strings.
    QCOMPARE(driver.label("Label5")->text(), WebPages::fullBrandingLong());
    // Clicking either label opens its page, as a link would.
    QVERIFY(driver.click("Label14"));
    QVERIFY(driver.click("Label5"));
    QCOMPARE(driver.fake().openedUrls,
        QList<QUrl>({ QUrl(WebPages::address(WebPage::HomePage)),
            QUrl(WebPages::address(WebPage::FullBrandingPage)) }));
}

void TestColorTestWindow::panelsAreNamedAndWorkByKeyboard()
{
    ColorTestDriver driver;
    driver.launch();
    QStringList names;
    for (int panel = 0; panel < 8; ++panel) {
        QWidget* widget = driver.control(QStringLiteral("lblPicBox(%1)").arg(panel));
        // Each panel's accessible name is the appearance word of the colour it shows, and the
        // panel takes focus by Tab.
        QCOMPARE(widget->accessibleName(), Palette::appearance(driver.panelValue(panel)));
        QVERIFY(widget->focusPolicy() & Qt::TabFocus);
        names.append(widget->accessibleName());
    }
    // The first arrangement of the driver's draws: slots 7 down to 0.
    QCOMPARE(names,
        QStringList({ "grey", "black", "dark red-brown", "violet", "yellow", "orange-red", "dark green",
            "dark blue" }));

    for (int panel = 0; panel < 8; ++panel) {
        QWidget* widget = driver.control(QStringLiteral("lblPicBox(%1)").arg(panel));
        const int value = driver.panelValue(panel);
        // Even panels are picked with Return and odd ones with Space, so both keys are covered;
        // each press picks at once and hides the panel.
        QTest::keyClick(widget, panel % 2 ? Qt::Key_Space : Qt::Key_Return);
        QVERIFY(!widget->isVisible());
        // Picking panels 0 to 7 in order puts panel k's colour at place k + 1.
        QCOMPARE(driver.form()->rankings().chosenColors().at(panel + 1), value);
    }
    // The eighth key press ends the first ranking, as a click would.
    QVERIFY(driver.isShown("fraTime"));
}

void TestColorTestWindow::renderingAgainKeepsTheWork_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("page"); // in front afterwards
    // Each stage is reached by its own steps below, and the page column names the page that must
    // be in front afterwards.
    QTest::newRow("first ranking, three picked") << 0 << "fraColorBoxes";
    QTest::newRow("countdown under way") << 1 << "fraTime";
    QTest::newRow("second ranking, two picked") << 2 << "fraColorBoxes";
    QTest::newRow("both ranked") << 3 << "fraTime";
    QTest::newRow("result") << 4 << "fraResult";
}

// The window shows its run: drawn again (as after a change of language), it
// shows the same place, panels and countdown, and the run is untouched.
void TestColorTestWindow::renderingAgainKeepsTheWork()
{
    QFETCH(int, stage);
    QFETCH(QString, page);
    ColorTestDriver driver;
    driver.launch();
    ColorTestWindow* form = driver.form();
    // Stage 0 stops after three picks. Every later stage finishes the first ranking and takes ten
    // countdown steps, leaving 49 seconds.
    if (stage == 0) {
        QVERIFY(driver.pickPanels({ 0, 5, 2 }));
    } else {
        QVERIFY(driver.pickColors(workedExample()));
        for (int tick = 0; tick < 10; ++tick)
            form->countdownStep();
    }
    // From stage 2 on, the countdown runs out and two panels of the second ranking are picked;
    // stage 3 picks the other six, and stage 4 opens the result.
    if (stage >= 2) {
        driver.runCountdown();
        QVERIFY(driver.click(QStringLiteral("cmdContinue")));
        QVERIFY(driver.pickPanels({ 1, 6 }));
    }
    if (stage >= 3)
        QVERIFY(driver.pickPanels({ 0, 2, 3, 4, 5, 7 }));
    if (stage == 4)
        QVERIFY(driver.click(QStringLiteral("cmdContinue")));

    // A reference into the window's run; its place, click count, seconds left and chosen places
    // are copied out before the window is drawn again.
    const ColorRun& run = form->run();
    const ColorRun::Place place = run.place();
    const int clicks = run.rankings().clickCount();
    const int secondsLeft = run.rankings().secondsLeft();
    QList<int> chosen;
    for (int position = 1; position <= ChosenColors::Positions; ++position)
        chosen.append(run.rankings().chosenColors().at(position));
    // Every page and panel shown and the countdown blank, as in a window
    // built anew.
    for (const char* name : { "fraColorBoxes", "fraTime", "fraResult" })
        driver.control(QLatin1String(name))->show();
    for (int panel = 0; panel < ColorRankings::PanelCount; ++panel)
        driver.control(QStringLiteral("lblPicBox(%1)").arg(panel))->show();
    driver.label(QStringLiteral("lblRemainSec"))->setText(QString());

    // render must rebuild every control from the run, undoing the state set by hand just above.
    form->render();
    for (const char* name : { "fraColorBoxes", "fraTime", "fraResult" })
        QCOMPARE(driver.isShown(QLatin1String(name)), page == QLatin1String(name));
    // Drawing again must not move the run: the place, clicks, seconds left and every chosen place
    // stay as before.
    QCOMPARE(run.place(), place);
    QCOMPARE(run.rankings().clickCount(), clicks);
    QCOMPARE(run.rankings().secondsLeft(), secondsLeft);
    for (int position = 1; position <= ChosenColors::Positions; ++position)
        QCOMPARE(run.rankings().chosenColors().at(position), chosen.at(position - 1));
    switch (stage) {
    case 0:
    case 2:
        for (int panel = 0; panel < ColorRankings::PanelCount; ++panel) {
            // Panels already picked stay hidden, and each panel shows the colour the run holds for
            // it.
            QCOMPARE(driver.isShown(QStringLiteral("lblPicBox(%1)").arg(panel)), !run.isPicked(panel));
            QCOMPARE(driver.panelValue(panel), run.rankings().panelColor(panel));
        }
        // Stage 0 picked panel 5 and stage 2 picked panel 6, so these must be marked picked.
        QCOMPARE(run.isPicked(stage == 0 ? 5 : 6), true);
        break;
    case 1:
        // Ten steps after the 59-second start leave 49, which the test also states as
        // CountdownSeconds - 11. runCountdown then fires the 49 remaining ticks, so the countdown
        // resumes rather than restarts.
        QCOMPARE(secondsLeft, ColorRankings::CountdownSeconds - 11);
        QCOMPARE(driver.label(QStringLiteral("lblRemainSec"))->text(), QStringLiteral("49 seconds"));
        QVERIFY(!driver.button(QStringLiteral("cmdContinue"))->isEnabled());
        // The countdown goes on from where it stood.
        QCOMPARE(driver.runCountdown(), 49);
        break;
    case 3:
        // With both rankings done, Continue reads "Display Result" and is enabled, and no seconds
        // are shown.
        QCOMPARE(driver.button(QStringLiteral("cmdContinue"))->text(), QStringLiteral("Display Result"));
        QVERIFY(driver.button(QStringLiteral("cmdContinue"))->isEnabled());
        QVERIFY(!driver.isShown(QStringLiteral("lblRemainSec")));
        break;
    case 4:
        // The result page shows exactly the texts the run computes from the driver's module.
        QCOMPARE(form->resultPage()->resultTexts(), run.resultTexts(driver.module()));
        QVERIFY(driver.isShown(QStringLiteral("cmdBack")));
        break;
    }
}

void TestColorTestWindow::languageSwitchKeepsTheRun_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("stage");
    // Stages: 0 three panels of the first ranking picked, 1 the countdown
    // under way, 2 both rankings done, Display Result not yet pressed.
    QTest::newRow("German, first ranking") << "de" << 0;
    QTest::newRow("Arabic, first ranking") << "ar" << 0;
    QTest::newRow("Russian, countdown") << "ru" << 1;
    QTest::newRow("Chinese, countdown") << "zh_CN" << 1;
    QTest::newRow("French, both ranked") << "fr" << 2;
    QTest::newRow("Brazilian Portuguese, both ranked") << "pt_BR" << 2;
}

void TestColorTestWindow::languageSwitchKeepsTheRun()
{
    QFETCH(QString, language);
    QFETCH(int, stage);
    // Starts in English, so the texts captured below are English whatever an earlier row left set.
    useLanguage(QStringLiteral("en"));
    ColorTestDriver driver;
    driver.launch();
    ColorTestWindow* form = driver.form();
    // Stage 0 stops with three picks. The other stages finish the first ranking and take five
    // countdown steps; stage 2 also runs out the countdown and does the whole second ranking.
    if (stage == 0) {
        QVERIFY(driver.pickPanels({ 0, 2, 5 }));
    } else {
        QVERIFY(driver.pickPanels({ 0, 1, 2, 3, 4, 5, 6, 7 }));
        for (int i = 0; i < 5; ++i)
            QMetaObject::invokeMethod(form, "countdownStep");
    }
    if (stage == 2) {
        driver.runCountdown();
        QVERIFY(driver.click(QStringLiteral("cmdContinue")));
        QVERIFY(driver.pickPanels({ 7, 6, 5, 4, 3, 2, 1, 0 }));
    }

    // A copy of the rankings, so later changes to the window's run cannot alter what is compared.
    const ColorRankings before = form->rankings();
    const ColorRun::Place place = form->run().place();
    QList<bool> panelsShown;
    for (int i = 0; i < 8; ++i)
        panelsShown.append(driver.isShown(QStringLiteral("lblPicBox(%1)").arg(i)));
    const QStringList labels { "Label1", "Label2", "Label3", "lblCaption", "lblCaption1", "lblContinue",
        "lblRemainSec" };
    const QStringList buttons { "cmdExit", "cmdBack", "cmdContinue" };
    // Gathers, in a fixed order, the label texts, the button texts, the window title and panel 0's
    // tooltip, the last being the keyboard hint.
    const auto texts = [&] {
        QStringList shown;
        for (const QString& name : labels)
            shown.append(driver.label(name)->text());
        for (const QString& name : buttons)
            shown.append(driver.button(name)->text());
        shown.append(form->windowTitle());
        shown.append(driver.control(QStringLiteral("lblPicBox(0)"))->toolTip());
        return shown;
    };
    const QStringList english = texts();
    const bool continueEnabled = driver.button(QStringLiteral("cmdContinue"))->isEnabled();

    useLanguage(language);
    // Delivers the posted language-change events, so the window has retranslated before the
    // checks.
    QCoreApplication::sendPostedEvents();

    // The work stays where it was.
    QCOMPARE(form->run().place(), place);
    QCOMPARE(form->rankings().clickCount(), before.clickCount());
    QCOMPARE(form->rankings().rankingsDone(), before.rankingsDone());
    // Seconds left are compared too, so the switch must neither restart nor advance the countdown.
    QCOMPARE(form->rankings().secondsLeft(), before.secondsLeft());
    for (int position = 1; position <= ChosenColors::Positions; ++position)
        QCOMPARE(form->rankings().chosenColors().at(position), before.chosenColors().at(position));
    for (int i = 0; i < 8; ++i)
        QCOMPARE(driver.isShown(QStringLiteral("lblPicBox(%1)").arg(i)), panelsShown.at(i));
    QCOMPARE(driver.button(QStringLiteral("cmdContinue"))->isEnabled(), continueEnabled);

    // Every text is the translation of the one shown in English; those of
    // the page in front read differently.
    const QStringList translated = texts();
    const auto tr = [](const QString& text) {
        // Looks the English text up in the "ColorTestWindow" context, the one the window's texts
        // are expected to use.
        return QCoreApplication::translate("ColorTestWindow", text.toUtf8().constData());
    };
    for (int i = 0; i < labels.size() + buttons.size(); ++i) {
        const QString& shown = english.at(i);
        // The seconds are counted in the language's own plural forms.
        if (i == labels.indexOf(QStringLiteral("lblRemainSec")))
            continue;
        QCOMPARE(translated.at(i), tr(shown));
    }
    if (stage == 1) {
        // The countdown label is checked against the plural form for the seconds left.
        QCOMPARE(driver.label(QStringLiteral("lblRemainSec"))->text(),
            QCoreApplication::translate("ColorTestWindow", "%n seconds", nullptr, before.secondsLeft()));
    }
    // The hint names its keys in the platform's native text, filled in after translation.
    QCOMPARE(translated.last(),
        tr(QStringLiteral("%1 or %2 picks this color; %3 and %4 move to the next"))
            .arg(QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText),
                QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText),
                QKeySequence(Qt::Key_Left).toString(QKeySequence::NativeText),
                QKeySequence(Qt::Key_Right).toString(QKeySequence::NativeText)));
    // Texts visible at every stage must really change. The caption and Continue must change from
    // stage 1 on, and the second caption and the continue label only while the countdown runs.
    QStringList unchanged { "Label1", "Label2", "cmdExit" };
    if (stage > 0)
        unchanged += { "lblCaption", "cmdContinue" };
    if (stage == 1)
        unchanged += { "lblCaption1", "lblContinue" };
    for (const QString& name : std::as_const(unchanged)) {
        // Labels come first in the gathered list and buttons after them, so a button's index is
        // offset by the number of labels.
        const qsizetype at
            = labels.contains(name) ? labels.indexOf(name) : labels.size() + buttons.indexOf(name);
        QVERIFY2(translated.at(at) != english.at(at), qPrintable(name));
    }

    // Back in English, the window reads as it did.
    useLanguage(QStringLiteral("en"));
    // Switching back must restore every gathered text exactly.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(texts(), english);

    // And the test goes on from where it was.
    if (stage == 0) {
        // The five panels not yet picked finish the first ranking and start the countdown.
        QVERIFY(driver.pickPanels({ 1, 3, 4, 6, 7 }));
        QCOMPARE(form->run().place(), ColorRun::Place::Countdown);
        QCOMPARE(form->run().firstRanking().size(), 8);
    } else if (stage == 1) {
        // The countdown still runs, to its end.
        QVERIFY(driver.runCountdown() > 0);
        // Only five steps had been taken, so ticks remained; once they end, Continue leads to the
        // second ranking.
        QVERIFY(driver.click(QStringLiteral("cmdContinue")));
        QCOMPARE(form->run().place(), ColorRun::Place::SecondRanking);
    } else {
        // Both rankings are done, so Continue opens the result.
        QVERIFY(driver.click(QStringLiteral("cmdContinue")));
        QCOMPARE(form->run().place(), ColorRun::Place::Result);
    }
}

void TestColorTestWindow::resultFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    // Next presses, then Back presses, then whether the report is asked for.
    QTest::addColumn<int>("nexts");
    QTest::addColumn<int>("backs");
    QTest::addColumn<bool>("report");
    QTest::newRow("German, first section") << "de" << 0 << 0 << false;
    QTest::newRow("Russian, third section") << "ru" << 2 << 0 << false;
    QTest::newRow("Arabic, back at the second section") << "ar" << 2 << 1 << false;
    QTest::newRow("Chinese, comprehensive report") << "zh_CN" << 1 << 0 << true;
}

void TestColorTestWindow::resultFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, nexts);
    QFETCH(int, backs);
    QFETCH(bool, report);
    // Both rankings are alike; then come as many Next and Back presses as the row asks, and the
    // report if the row asks for it.
    useLanguage(QStringLiteral("en"));
    ColorTestDriver driver;
    driver.launch();
    QVERIFY(driver.reachResult(workedExample(), workedExample()));
    for (int i = 0; i < nexts; ++i)
        QVERIFY(driver.click(QStringLiteral("cmdNextFrame")));
    for (int i = 0; i < backs; ++i)
        QVERIFY(driver.click(QStringLiteral("cmdBackFrame")));
    if (report)
        QVERIFY(driver.click(QStringLiteral("cmdReport")));
    ResultPage* page = driver.form()->resultPage();
    // Where the reader stands and everything shown are captured in English first.
    const int section = page->sectionPage();
    const QStringList englishTexts = page->resultTexts();
    const QString englishCaption = frameCaption(driver);
    const QString englishText = shownText(driver);
    const bool backEnabled = driver.button(QStringLiteral("cmdBackFrame"))->isEnabled();
    const bool nextEnabled = driver.button(QStringLiteral("cmdNextFrame"))->isEnabled();
    const QString englishSave = driver.button(QStringLiteral("cmdSave"))->text();

    useLanguage(language);
    QCoreApplication::sendPostedEvents();

    // Where the reader is stays; what is shown is the same result in the
    // language's own texts.
    QCOMPARE(page->sectionPage(), section);
    QCOMPARE(driver.button(QStringLiteral("cmdBackFrame"))->isEnabled(), backEnabled);
    QCOMPARE(driver.button(QStringLiteral("cmdNextFrame"))->isEnabled(), nextEnabled);
    QCOMPARE(driver.form()->run().place(), ColorRun::Place::Result);
    // The run produces the result texts again in the new language through the driver's module, and
    // the page must show exactly those.
    const QStringList texts = driver.form()->run().resultTexts(driver.module());
    QCOMPARE(page->resultTexts(), texts);
    QVERIFY(texts != englishTexts);
    // The expected text is built in a separate RichTextBox so that its plain text can be compared
    // with the shown one.
    RichTextBox expected;
    if (report) {
        QCOMPARE(frameCaption(driver), QCoreApplication::translate("ResultPage", "Comprehensive Report: "));
        expected.insertRuns(ResultSections::reportRuns(texts, ResultSections::Green));
    } else {
        QCOMPARE(frameCaption(driver), ResultSections::caption(section));
        // The heading form depends on how the section was reached: ByBack when a Back press came
        // last.
        expected.insertRuns(ResultSections::sectionRuns(texts, section,
            backs > 0 ? ResultSections::Reached::ByBack : ResultSections::Reached::ByCalculateOrNext));
    }
    // The caption, the shown text and the save button must all read differently from English.
    QVERIFY(frameCaption(driver) != englishCaption);
    QCOMPARE(shownText(driver), expected.toPlainText());
    QVERIFY(shownText(driver) != englishText);
    QCOMPARE(
        driver.button(QStringLiteral("cmdSave"))->text(), QCoreApplication::translate("ResultPage", "&Save"));
    QVERIFY(driver.button(QStringLiteral("cmdSave"))->text() != englishSave);

    // Back in English, the page reads as it did.
    useLanguage(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents();
    // Switching back must give the English caption, text and result texts exactly as captured.
    QCOMPARE(frameCaption(driver), englishCaption);
    QCOMPARE(shownText(driver), englishText);
    QCOMPARE(page->resultTexts(), englishTexts);
}

// QTEST_MAIN builds a QApplication, which these tests need because they create widgets.
QTEST_MAIN(TestColorTestWindow)
#include "tst_colortestwindow.moc"
