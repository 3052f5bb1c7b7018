/*
 * Unit tests, without a GUI, for the colour test's logic. They cover the palette's slots, stored
 * values, RGB, analysis codes and names; how a panel layout is drawn from a random source; the two
 * rankings with their countdown and Continue presses; the pair keys worked out from the sixteen
 * chosen colours; and the result section texts and their pager. A SequenceRandom fed with scripted
 * draws makes each layout predictable, so a test knows which colour each panel shows. The helpers
 * in the anonymous namespace build chosen colours and pick panels by colour.
 */
#include "ColorRankings.h"
#include "Draws.h"
#include "PairKeys.h"
#include "Palette.h"
#include "PanelLayout.h"
#include "ResultSections.h"
#include "SectionPager.h"

#include <QSet>
#include <QTest>
#include <algorithm>

namespace {

using Ranking = ColorRankings::Ranking;
using Pick = ColorRankings::Pick;

// Draws that give the arrangement 7, 6, ..., 0 without a rejection, and
// 0, 1, ..., 7 likewise.
const QList<double> Descending { 0.875, 0.75, 0.625, 0.5, 0.375, 0.25, 0.125, 0.0 };
const QList<double> Ascending { 0.0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875 };

// The eight stored values in slot order. Tests sort this list and compare it with a sorted ranking
// to show that the ranking holds every colour exactly once.
QList<int> allStoredValues()
{
    QList<int> values;
    for (int slot = 0; slot < 8; ++slot)
        values.append(Palette::storedValue(slot));
    return values;
}

// Reads eight consecutive positions, starting at first. Positions are 1-based: 1 to 8 hold the
// first ranking and 9 to 16 the second.
QList<int> half(const ChosenColors& chosen, int first)
{
    QList<int> values;
    for (int position = first; position < first + 8; ++position)
        values.append(chosen.at(position));
    return values;
}

// Picks the panels that show these colours, in this order.
void pickColors(ColorRankings& rankings, const QList<int>& storedValues)
{
    // The panel search has no upper bound, so each value must be shown on some panel of the
    // current arrangement.
    for (int value : storedValues) {
        int panel = 0;
        while (rankings.panelColor(panel) != value)
            ++panel;
        rankings.pick(panel);
    }
}

void finishCountdown(ColorRankings& rankings)
{
    // countdownStep returns true once the countdown has run out, so this loop runs it to the end.
    while (!rankings.countdownStep()) { }
}

ChosenColors chosenFrom(const QList<int>& paletteSlots)
{
    ChosenColors chosen;
    for (int i = 0; i < paletteSlots.size(); ++i)
        chosen.set(i + 1, Palette::storedValue(paletteSlots.at(i)));
    return chosen;
}

// Palette slots by look.
enum Slot { DarkBlue, DarkGreen, OrangeRed, Yellow, Violet, DarkRedBrown, Black, Grey };

} // namespace

class TestColorLogic : public QObject
{
    Q_OBJECT

private slots:
    void paletteValuesAndCodes_data();
    void paletteValuesAndCodes();
    void unknownValueHasNoCode();

    void layoutIsDrawnEntryByEntry_data();
    void layoutIsDrawnEntryByEntry();
    void clockSeededLayoutsArePermutations();

    void pickingOrderIsRecorded_data();
    void pickingOrderIsRecorded();
    void countdownRunsOutAfterSixtySteps();
    void continueCountsToTwoAndStartsAgain();
    void sameColorsGiveSameKeysWhateverTheArrangements();

    void pairKeys_data();
    void pairKeys();

    void sectionHeadings_data();
    void sectionHeadings();
    void sectionIsHeadingAndTwoTextsInMagenta();
    void reportHoldsAllSectionsUnderTitles();
    void pagerStepsThroughFiveSections();
};

void TestColorLogic::paletteValuesAndCodes_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("storedValue");
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("appearance");
    // The codes are a permutation of 0 to 7 that does not follow slot order (slots 0 to 7 give 0 2
    // 5 4 1 7 3 6). Pair keys are built from these codes.
    QTest::newRow("dark blue") << 0 << 7544356 << rgb(36, 30, 115) << 0 << "dark blue";
    QTest::newRow("dark green") << 1 << 1133835 << rgb(11, 77, 17) << 2 << "dark green";
    QTest::newRow("orange-red") << 2 << 1788877 << rgb(205, 75, 27) << 5 << "orange-red";
    QTest::newRow("yellow") << 3 << 4842223 << rgb(239, 226, 73) << 4 << "yellow";
    QTest::newRow("violet") << 4 << 13192055 << rgb(119, 75, 201) << 1 << "violet";
    QTest::newRow("dark red-brown") << 5 << 5126285 << rgb(141, 56, 78) << 7 << "dark red-brown";
    QTest::newRow("black") << 6 << 0 << rgb(0, 0, 0) << 3 << "black";
    QTest::newRow("grey") << 7 << 6647915 << rgb(107, 112, 101) << 6 << "grey";
}

void TestColorLogic::paletteValuesAndCodes()
{
    QFETCH(int, slot);
    QFETCH(int, storedValue);
    QFETCH(Rgb, color);
    QFETCH(int, code);
    QFETCH(QString, appearance);
    // Only storedValue takes a slot. The other three lookups are keyed by the stored value.
    QCOMPARE(Palette::storedValue(slot), storedValue);
    QCOMPARE(Palette::rgbOf(storedValue), color);
    QCOMPARE(Palette::analysisCode(storedValue), code);
    QCOMPARE(Palette::appearance(storedValue), appearance);
}

void TestColorLogic::unknownValueHasNoCode()
{
    // A value outside the palette gives code -1 and an empty name.
    QCOMPARE(Palette::analysisCode(0xFFFFFF), -1);
    QCOMPARE(Palette::appearance(1), QString());
}

void TestColorLogic::layoutIsDrawnEntryByEntry_data()
{
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("layout");
    QTest::addColumn<int>("drawsUsed");
    // Every draw here hits a free slot, so exactly eight draws are read.
    QTest::newRow("no slot drawn twice") << Descending << QList<int> { 7, 6, 5, 4, 3, 2, 1, 0 } << 8;
    // 2 | 2 0 | 2 0 7 | 4 | 1 | 1 1 3 | 5 | 6: a taken slot is drawn again
    // and compared from the first entry on.
    QTest::newRow("taken slots drawn again")
        << QList<double> { 0.3, 0.3, 0.0, 0.3, 0.0, 0.99, 0.5, 0.2, 0.2, 0.2, 0.45, 0.7, 0.8 }
        << QList<int> { 2, 0, 7, 4, 1, 3, 5, 6 } << 13;
    // With a single value in the list, the layout must still come out as all eight slots in order.
    // A drawsUsed of -1 tells the test not to check how far the source was read.
    QTest::newRow("a source stuck on one slot")
        << QList<double> { 0.0 } << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 } << -1;
}

void TestColorLogic::layoutIsDrawnEntryByEntry()
{
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, layout);
    QFETCH(int, drawsUsed);
    SequenceRandom random;
    random.values = draws;
    const PanelLayout drawn = drawPanelLayout(random);
    QCOMPARE(QList<int>(drawn.begin(), drawn.end()), layout);
    // Reseeded once per entry, never for a repeated draw.
    QCOMPARE(random.seeds, 8);
    if (drawsUsed >= 0)
        QCOMPARE(random.position, drawsUsed);
}

void TestColorLogic::clockSeededLayoutsArePermutations()
{
    // Uses the real clock-seeded source. Each of the 50 layouts must be a permutation of 0 to 7,
    // and they must not all be the same.
    const std::unique_ptr<RandomSource> random = makeClockSeededRandom();
    QSet<QList<int>> seen;
    for (int run = 0; run < 50; ++run) {
        const PanelLayout drawn = drawPanelLayout(*random);
        QList<int> sortedSlots(drawn.begin(), drawn.end());
        // The layout is inserted before it is sorted, so seen collects distinct arrangements.
        // Inserting after the sort would always leave a set of one.
        seen.insert(sortedSlots);
        std::sort(sortedSlots.begin(), sortedSlots.end());
        QCOMPARE(sortedSlots, QList<int>({ 0, 1, 2, 3, 4, 5, 6, 7 }));
    }
    QVERIFY(seen.size() > 1);
}

void TestColorLogic::pickingOrderIsRecorded_data()
{
    QTest::addColumn<QList<int>>("firstPanels");
    QTest::addColumn<QList<int>>("secondPanels");
    QTest::newRow("panels in order") << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 }
                                     << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 };
    QTest::newRow("reverse, then in order")
        << QList<int> { 7, 6, 5, 4, 3, 2, 1, 0 } << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 };
    QTest::newRow("mixed orders") << QList<int> { 3, 0, 7, 1, 6, 2, 5, 4 }
                                  << QList<int> { 5, 2, 4, 0, 1, 7, 6, 3 };
}

void TestColorLogic::pickingOrderIsRecorded()
{
    QFETCH(QList<int>, firstPanels);
    QFETCH(QList<int>, secondPanels);
    SequenceRandom random;
    // The first arrangement uses the descending draws, so panel p shows slot 7 - p. The second
    // uses the ascending draws, so panel p shows slot p.
    random.values = Descending + Ascending;
    ColorRankings rankings(random);

    rankings.newArrangement(Ranking::First);
    QList<int> expectedFirst;
    for (int i = 0; i < 8; ++i) {
        expectedFirst.append(Palette::storedValue(7 - firstPanels.at(i)));
        // Only the eighth pick ends the ranking, and clickCount rises by one with each pick.
        QCOMPARE(rankings.pick(firstPanels.at(i)), i < 7 ? Pick::Recorded : Pick::FirstRankingEnded);
        QCOMPARE(rankings.clickCount(), i + 1);
    }
    QCOMPARE(half(rankings.chosenColors(), 1), expectedFirst);
    QCOMPARE(rankings.rankingsDone(), 1);
    // Once the first ranking has ended, further picks are ignored and leave the record unchanged.
    QCOMPARE(rankings.pick(0), Pick::Ignored);
    QCOMPARE(half(rankings.chosenColors(), 1), expectedFirst);

    finishCountdown(rankings);
    // A first press of Continue returns false, because it counts one of the two presses it needs.
    QVERIFY(!rankings.pressContinue());
    rankings.newArrangement(Ranking::Second);
    // A new arrangement resets the click count for the second ranking.
    QCOMPARE(rankings.clickCount(), 0);
    QList<int> expectedSecond;
    for (int i = 0; i < 8; ++i) {
        expectedSecond.append(Palette::storedValue(secondPanels.at(i)));
        QCOMPARE(rankings.pick(secondPanels.at(i)), i < 7 ? Pick::Recorded : Pick::SecondRankingEnded);
    }
    QCOMPARE(half(rankings.chosenColors(), 9), expectedSecond);
    // Filling positions 9 to 16 leaves the first ranking in 1 to 8 untouched.
    QCOMPARE(half(rankings.chosenColors(), 1), expectedFirst);

    // After sorting, each half must equal the whole palette, which rules out repeated or missing
    // colours.
    QList<int> first = half(rankings.chosenColors(), 1);
    QList<int> second = half(rankings.chosenColors(), 9);
    QList<int> all = allStoredValues();
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    std::sort(all.begin(), all.end());
    QCOMPARE(first, all);
    QCOMPARE(second, all);
}

void TestColorLogic::countdownRunsOutAfterSixtySteps()
{
    SequenceRandom random;
    random.values = Ascending;
    ColorRankings rankings(random);
    rankings.newArrangement(Ranking::First);
    for (int panel = 0; panel < 8; ++panel)
        rankings.pick(panel);
    // Sixty is shown once the eighth pick has ended the ranking.
    QCOMPARE(rankings.secondsLeft(), 60);
    // The step run at once when the ranking ends, then 59 ticks.
    for (int step = 1; step < 60; ++step) {
        QVERIFY(!rankings.countdownStep());
        QCOMPARE(rankings.secondsLeft(), 60 - step);
    }
    // The sixtieth step reports the end and leaves zero seconds.
    QVERIFY(rankings.countdownStep());
    QCOMPARE(rankings.secondsLeft(), 0);

    // The second ranking's end finds the countdown already run out.
    rankings.pressContinue();
    rankings.newArrangement(Ranking::Second);
    for (int panel = 0; panel < 8; ++panel)
        rankings.pick(panel);
    QVERIFY(rankings.countdownStep());
}

// No draws are needed, because no arrangement is drawn here.
void TestColorLogic::continueCountsToTwoAndStartsAgain()
{
    SequenceRandom random;
    ColorRankings rankings(random);
    QVERIFY(!rankings.pressContinue());
    QCOMPARE(rankings.continuePresses(), 1);
    // The second press returns true and resets the count to 0, so the third press starts a new
    // cycle.
    QVERIFY(rankings.pressContinue());
    QCOMPARE(rankings.continuePresses(), 0);
    QVERIFY(!rankings.pressContinue());
}

// Both runs pick the same colours, but different draws give them different layouts. The keys must
// therefore depend on the colours picked, not on the panels clicked.
void TestColorLogic::sameColorsGiveSameKeysWhateverTheArrangements()
{
    const QList<int> firstColors { Palette::storedValue(Yellow), Palette::storedValue(DarkGreen),
        Palette::storedValue(OrangeRed), Palette::storedValue(DarkBlue), Palette::storedValue(Violet),
        Palette::storedValue(DarkRedBrown), Palette::storedValue(Black), Palette::storedValue(Grey) };
    QList<int> secondColors = firstColors;
    std::reverse(secondColors.begin(), secondColors.end());

    QStringList keysOfRuns[2];
    const QList<double> draws[2] = { Descending + Ascending,
        { 0.3, 0.3, 0.0, 0.3, 0.0, 0.99, 0.5, 0.2, 0.2, 0.2, 0.45, 0.7, 0.8, 0.6, 0.1 } };
    PanelLayout firstLayouts[2];
    for (int run = 0; run < 2; ++run) {
        SequenceRandom random;
        random.values = draws[run];
        ColorRankings rankings(random);
        firstLayouts[run] = rankings.newArrangement(Ranking::First);
        pickColors(rankings, firstColors);
        finishCountdown(rankings);
        rankings.pressContinue();
        rankings.newArrangement(Ranking::Second);
        pickColors(rankings, secondColors);
        keysOfRuns[run] = calculatePairKeys(rankings.chosenColors());
    }
    // Without this check, equal keys could come from identical layouts rather than from the
    // colours alone.
    QVERIFY(firstLayouts[0] != firstLayouts[1]);
    QCOMPARE(keysOfRuns[0], keysOfRuns[1]);
    // Yellow (code 4) and dark green (code 2) are the first two picks of the first ranking.
    QCOMPARE(keysOfRuns[0].at(0), QStringLiteral("+4+2"));
}

void TestColorLogic::pairKeys_data()
{
    QTest::addColumn<QList<int>>("paletteSlots");
    QTest::addColumn<QStringList>("keys");
    // The first ranking yellow, dark green, orange-red, dark blue, violet,
    // dark red-brown, black, grey: codes 4 2 5 0 1 7 3 6.
    const QList<int> example { Yellow, DarkGreen, OrangeRed, DarkBlue, Violet, DarkRedBrown, Black, Grey };
    QList<int> reversed = example;
    std::reverse(reversed.begin(), reversed.end());
    // The keys pair positions 1-2 (+), 3-4 (*), 5-6 (=) and 7-8 (-), each pair giving first the
    // first ranking's key and then the second's. The last two keys join each ranking's first and
    // last codes, the first ranking's key before the second's. Here the second ranking has codes 6
    // 3 7 1 0 5 2 4, which gives +6+3, *7*1, =0=5, -2-4 and +6-4.
    QTest::newRow("example, then reversed")
        << example + reversed
        << QStringList { "+4+2", "+6+3", "*5*0", "*7*1", "=1=7", "=0=5", "-3-6", "-2-4", "+4-6", "+6-4" };
    QTest::newRow("same ranking twice")
        << example + example
        << QStringList { "+4+2", "+4+2", "*5*0", "*5*0", "=1=7", "=1=7", "-3-6", "-3-6", "+4-6", "+4-6" };
    // The second half lists the slots in code order, so its keys read the codes straight: +0+1,
    // *2*3, =4=5, -6-7 and +0-7.
    QTest::newRow("slot order, then code order") << QList<int> {
        0, 1, 2, 3, 4, 5, 6, 7, DarkBlue, Violet, DarkGreen, Black, Yellow, OrangeRed, Grey, DarkRedBrown
    } << QStringList { "+0+2", "+0+1", "*5*4", "*2*3", "=1=7", "=4=5", "-3-6", "-6-7", "+0-6", "+0-7" };
}

void TestColorLogic::pairKeys()
{
    QFETCH(QList<int>, paletteSlots);
    QFETCH(QStringList, keys);
    QCOMPARE(calculatePairKeys(chosenFrom(paletteSlots)), keys);
}

void TestColorLogic::sectionHeadings_data()
{
    using Reached = ResultSections::Reached;
    QTest::addColumn<int>("section");
    QTest::addColumn<Reached>("reached");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    const QString existing
        = QStringLiteral("Your Existing Situation - This section deals with the actual conditions in which "
                         "you are existing at the "
                         "present moment, and are totally irrespective of whether you like them or not.");
    const QString desired = QStringLiteral(
        "1.Your Desired Objectives -This section deals with the actual way in which you want to view your "
        "present "
        "situation. It is an idealized environment in which you would like to live and work.");
    const QString restraint = QStringLiteral("3.Your Characteristics Under Restraint - This section outlines "
                                             "the ways in which you are consciously "
                                             "suppressing your natural tendencies, in accordance with the "
                                             "present situation you find yourself in.");
    const QString rejected = QStringLiteral("4.Your Rejected Characteristics - This outlines the negative "
                                            "feeling that arises within your mentality, "
                                            "given the fact that you have to forcefully suppress your "
                                            "natural desires in the existing environment.");
    // The title is the caption followed by ": ". Only section 2's heading depends on how it was
    // reached: Back puts a space after "2.", while Calculate or Next does not.
    QTest::newRow("1 by Next") << 1 << Reached::ByCalculateOrNext << "Your Desired Objectives"
                               << "Your Desired Objectives: " << desired;
    QTest::newRow("1 by Back") << 1 << Reached::ByBack << "Your Desired Objectives"
                               << "Your Desired Objectives: " << desired;
    QTest::newRow("2 by Next") << 2 << Reached::ByCalculateOrNext << "Your Existing Situation"
                               << "Your Existing Situation: "
                               << "2." + existing;
    QTest::newRow("2 by Back") << 2 << Reached::ByBack << "Your Existing Situation"
                               << "Your Existing Situation: "
                               << "2. " + existing;
    QTest::newRow("3 by Next") << 3 << Reached::ByCalculateOrNext << "Your Characteristics Under Restraint"
                               << "Your Characteristics Under Restraint: " << restraint;
    QTest::newRow("3 by Back") << 3 << Reached::ByBack << "Your Characteristics Under Restraint"
                               << "Your Characteristics Under Restraint: " << restraint;
    QTest::newRow("4 by Back") << 4 << Reached::ByBack << "Your Rejected Characteristics"
                               << "Your Rejected Characteristics: " << rejected;
    QTest::newRow("5 by Next")
        << 5 << Reached::ByCalculateOrNext << "Your Actual Problem"
        << "Your Actual Problem: "
        << "5.Your Actual Problem- This is the last section, which outlines the basic or core problem "
           "arising in "
           "your life, which you may or may not be conscious about. It is advised that suitable remedial "
           "measures "
           "should be undertaken to arrive at a harmonious balance with the present conditions.";
}

void TestColorLogic::sectionHeadings()
{
    QFETCH(int, section);
    QFETCH(ResultSections::Reached, reached);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    QCOMPARE(ResultSections::caption(section), caption);
    QCOMPARE(ResultSections::reportTitle(section), title);
    QCOMPARE(ResultSections::heading(section, reached), heading);
}

void TestColorLogic::sectionIsHeadingAndTwoTextsInMagenta()
{
    const QStringList texts { "t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9" };
    const Rgb magenta = rgb(128, 0, 128);
    const auto reached = ResultSections::Reached::ByBack;
    // The heading run is the only one with the flag set. Each run but the last ends in a blank
    // line, and all three runs are magenta.
    const Runs expected {
        { true, magenta, ResultSections::heading(2, reached) + "\r\n\r\n" },
        { false, magenta, "t2\r\n\r\n" },
        { false, magenta, "t3" },
    };
    QCOMPARE(ResultSections::sectionRuns(texts, 2, reached), expected);
    // Section s uses texts 2s - 2 and 2s - 1, so section 5 shows t8 and t9.
    QCOMPARE(ResultSections::sectionRuns(texts, 5, reached).at(1).text, QStringLiteral("t8\r\n\r\n"));
}

void TestColorLogic::reportHoldsAllSectionsUnderTitles()
{
    const QStringList texts { "t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9" };
    for (const Rgb titleColor : { rgb(0, 128, 0), rgb(128, 0, 128) }) {
        // Three runs per section: the title and a line break in the title colour, then two texts
        // in black, each ending in a blank line. Section 3, for example, fills runs 6 to 8 with
        // texts 4 and 5.
        const Runs runs = ResultSections::reportRuns(texts, titleColor);
        QCOMPARE(runs.size(), 15);
        for (int section = 1; section <= 5; ++section) {
            const int first = 3 * (section - 1);
            QCOMPARE(
                runs.at(first), (Run { true, titleColor, ResultSections::reportTitle(section) + "\r\n" }));
            QCOMPARE(runs.at(first + 1), (Run { false, 0x000000, texts.at(2 * section - 2) + "\r\n\r\n" }));
            QCOMPARE(runs.at(first + 2), (Run { false, 0x000000, texts.at(2 * section - 1) + "\r\n\r\n" }));
        }
    }
}

void TestColorLogic::pagerStepsThroughFiveSections()
{
    SectionPager pager;
    pager.start();
    QCOMPARE(pager.section(), 1);
    QVERIFY(!pager.canGoBack());
    // At section 1, back returns 0 to say there was no move.
    QCOMPARE(pager.back(), 0);
    for (int section = 2; section <= 5; ++section) {
        QCOMPARE(pager.next(), section);
        QVERIFY(pager.canGoBack());
        QCOMPARE(pager.canGoNext(), section < 5);
    }
    // Next at the last section returns 0 and stays on section 5.
    QCOMPARE(pager.next(), 0);
    QCOMPARE(pager.section(), 5);
    for (int section = 4; section >= 1; --section) {
        QCOMPARE(pager.back(), section);
        QVERIFY(pager.canGoNext());
        QCOMPARE(pager.canGoBack(), section > 1);
    }
}

// No widgets are needed, so a GUI-less application suffices.
QTEST_GUILESS_MAIN(TestColorLogic)
#include "tst_colorlogic.moc"
