/*
 * Checks explainColorResult against the two rankings it is given, built as stored colour values
 * from palette slots. checkExplanation holds the rules every explanation must meet: ten pair keys
 * equal to calculatePairKeys, each tied to its section, ranking and places, and eight moves that
 * map each colour of the first ranking to its place in the second. The data rows add exact keys
 * and distances for chosen arrangements. seededRankings applies the same rules to 500 pairs of
 * shuffled rankings.
 */
#include "ChosenColors.h"
#include "ColorExplanation.h"
#include "PairKeys.h"
#include "Palette.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <numeric>

namespace {

// Palette slots, most liked first, as stored colour values.
QList<int> ranking(const QList<int>& paletteSlots)
{
    QList<int> values;
    for (const int slot : paletteSlots)
        values.append(Palette::storedValue(slot));
    return values;
}

QList<int> randomSlots(QRandomGenerator& random)
{
    // Each slot 0 to 7 appears once, so the result is always a full ranking with no repeats.
    QList<int> paletteSlots(8);
    std::iota(paletteSlots.begin(), paletteSlots.end(), 0);
    std::shuffle(paletteSlots.begin(), paletteSlots.end(), random);
    return paletteSlots;
}

// The keys a result looks up, as the test window and the kept record form
// them from the sixteen choices.
QStringList keysUsed(const QList<int>& first, const QList<int>& second)
{
    ChosenColors chosen;
    // Choices 1 to 8 hold the first ranking and choices 9 to 16 the second, place for place.
    for (int place = 1; place <= 8; ++place) {
        chosen.set(place, first.at(place - 1));
        chosen.set(8 + place, second.at(place - 1));
    }
    return calculatePairKeys(chosen);
}

// What every explanation must hold against the rankings and the keys used.
void checkExplanation(const QList<int>& first, const QList<int>& second, const ColorExplanation& explanation)
{
    // The places of the five sections; the fifth pairs the first place with the last.
    static const int Places[5][2] = { { 1, 2 }, { 3, 4 }, { 5, 6 }, { 7, 8 }, { 1, 8 } };
    QCOMPARE(explanation.firstRanking, first);
    QCOMPARE(explanation.secondRanking, second);
    const QStringList keys = keysUsed(first, second);
    QCOMPARE(explanation.pairs.size(), 10);
    // Even slots come from the first ranking and odd slots from the second. For example, slot 9 is
    // section 5, ranking 1, places 1 and 8 of the second ranking.
    for (int slot = 0; slot < 10; ++slot) {
        const PairKeyOrigin& pair = explanation.pairs.at(slot);
        QCOMPARE(pair.slot, slot);
        QCOMPARE(pair.key, keys.at(slot));
        QCOMPARE(pair.section, slot / 2 + 1);
        QCOMPARE(pair.ranking, slot % 2);
        QCOMPARE(pair.firstPlace, Places[slot / 2][0]);
        QCOMPARE(pair.secondPlace, Places[slot / 2][1]);
        const QList<int>& from = pair.ranking == 0 ? first : second;
        QCOMPARE(pair.firstColor, from.at(pair.firstPlace - 1));
        QCOMPARE(pair.secondColor, from.at(pair.secondPlace - 1));
        // The two colours shown are the two codes of the key.
        QCOMPARE(pair.key.mid(1, 1).toInt(), Palette::analysisCode(pair.firstColor));
        QCOMPARE(pair.key.mid(3, 1).toInt(), Palette::analysisCode(pair.secondColor));
    }
    QCOMPARE(explanation.moves.size(), 8);
    int moved = 0;
    for (int place = 1; place <= 8; ++place) {
        const ColorMove& move = explanation.moves.at(place - 1);
        QCOMPARE(move.firstPlace, place);
        QCOMPARE(move.color, first.at(place - 1));
        // secondPlace must be where the same colour stands in the second ranking.
        QCOMPARE(second.at(move.secondPlace - 1), move.color);
        QCOMPARE(move.distance(), std::abs(move.secondPlace - move.firstPlace));
        moved += move.distance() != 0 ? 1 : 0;
    }
    QCOMPARE(explanation.movedCount(), moved);
}

} // namespace

class TestColorExplanation : public QObject
{
    Q_OBJECT

private slots:
    void rankings_data();
    void rankings();
    void seededRankings();
};

void TestColorExplanation::rankings_data()
{
    QTest::addColumn<QList<int>>("firstSlots");
    QTest::addColumn<QList<int>>("secondSlots");
    QTest::addColumn<QStringList>("firstKeys"); // keys 0, 2, 4, 6, 8
    QTest::addColumn<QList<int>>("distances"); // in the order of the first ranking
    QTest::addColumn<int>("movedCount");

    // Yellow, dark green, orange-red, dark blue, violet, dark red-brown,
    // black, grey: codes 4, 2, 5, 0, 1, 7, 3, 6.
    const QList<int> example { 3, 1, 2, 0, 4, 5, 6, 7 };
    const QStringList exampleKeys { "+4+2", "*5*0", "=1=7", "-3-6", "+4-6" };
    QTest::newRow("both rankings equal")
        << example << example << exampleKeys << QList<int> { 0, 0, 0, 0, 0, 0, 0, 0 } << 0;
    // Slot 3 falls from place 1 to place 8, a distance of 7, and each of the seven others rises
    // one place, so all eight moved.
    QTest::newRow("the favourite moved all eight places, to the last")
        << example << QList<int> { 1, 2, 0, 4, 5, 6, 7, 3 } << exampleKeys
        << QList<int> { 7, 1, 1, 1, 1, 1, 1, 1 } << 8;
    QTest::newRow("reversed: every colour moved")
        << example << QList<int> { 7, 6, 5, 4, 0, 2, 1, 3 } << exampleKeys
        << QList<int> { 7, 5, 3, 1, 1, 3, 5, 7 } << 8;
    // The listed keys come from the first ranking only, so they are the identity order's keys. The
    // swap in the second ranking moves just two colours, one place each.
    QTest::newRow("two neighbours swapped")
        << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 } << QList<int> { 1, 0, 2, 3, 4, 5, 6, 7 }
        << QStringList { "+0+2", "*5*4", "=1=7", "-3-6", "+0-6" } << QList<int> { 1, 1, 0, 0, 0, 0, 0, 0 }
        << 2;
}

void TestColorExplanation::rankings()
{
    QFETCH(QList<int>, firstSlots);
    QFETCH(QList<int>, secondSlots);
    QFETCH(QStringList, firstKeys);
    QFETCH(QList<int>, distances);
    QFETCH(int, movedCount);

    const QList<int> first = ranking(firstSlots);
    const QList<int> second = ranking(secondSlots);
    const ColorExplanation explanation = explainColorResult(first, second);
    checkExplanation(first, second, explanation);
    for (int section = 0; section < 5; ++section)
        QCOMPARE(explanation.pairs.at(2 * section).key, firstKeys.at(section));
    QList<int> moved;
    for (const ColorMove& move : explanation.moves)
        moved.append(move.distance());
    QCOMPARE(moved, distances);
    QCOMPARE(explanation.movedCount(), movedCount);
    // The total is the sum of the distances; in the second row that is 7 + 7 × 1 = 14.
    QCOMPARE(explanation.totalDistance(), std::accumulate(distances.begin(), distances.end(), 0));
    // Equal rankings must give each section the same key twice.
    if (first == second) {
        for (int section = 0; section < 5; ++section)
            QCOMPARE(explanation.pairs.at(2 * section + 1).key, explanation.pairs.at(2 * section).key);
    }
}

void TestColorExplanation::seededRankings()
{
    // A fixed seed makes every run see the same 500 pairs, so a failing round can be repeated.
    QRandomGenerator random(2026);
    for (int round = 0; round < 500; ++round) {
        const QList<int> first = ranking(randomSlots(random));
        const QList<int> second = ranking(randomSlots(random));
        checkExplanation(first, second, explainColorResult(first, second));
        // A QCOMPARE inside checkExplanation returns only from that helper, so the loop checks for
        // failure itself, logs the round and stops.
        if (QTest::currentTestFailed()) {
            qWarning("round %d", round);
            return;
        }
    }
}

QTEST_GUILESS_MAIN(TestColorExplanation)
#include "tst_colorexplanation.moc"
