/*
 * Runs compareEnneagramResults over rows of earlier and later nine-type scores, with fixed type
 * names and empty descriptions. Each row checks the type found on each side, that the scores come
 * back on the side they belong to whichever argument comes first, and the exact sentence
 * describing the change.
 */
#include "EnneagramComparison.h"

#include <QTest>

using Scores = std::array<double, 9>;
// Declared so the score array can be a QTest data column.
Q_DECLARE_METATYPE(Scores)

class TestEnneagramComparison : public QObject
{
    Q_OBJECT

private slots:
    void typeWingAndSentence_data();
    void typeWingAndSentence();
};

void TestEnneagramComparison::typeWingAndSentence_data()
{
    QTest::addColumn<Scores>("before");
    QTest::addColumn<Scores>("after");
    QTest::addColumn<bool>("laterGivenFirst");
    QTest::addColumn<int>("typeBefore");
    QTest::addColumn<int>("typeAfter");
    QTest::addColumn<QString>("sentence");

    // Type 4 leads with 5. Of its neighbours, type 5 has 3 and type 3 has 1, so its wing is Five.
    const Scores fourWithFive { 1, 1, 1, 5, 3, 1, 1, 1, 1 };
    QTest::newRow("type changed") << fourWithFive << Scores { 1, 1, 1, 3, 2, 1, 5, 2, 1 } << false << 4 << 7
                                  << "Your type changed from 4 (Four) to 7 (Seven).";
    QTest::newRow("type changed, the later result given first")
        << fourWithFive << Scores { 1, 1, 1, 3, 2, 1, 5, 2, 1 } << true << 4 << 7
        << "Your type changed from 4 (Four) to 7 (Seven).";
    QTest::newRow("wing changed") << fourWithFive << Scores { 1, 1, 3, 5, 2, 1, 1, 1, 1 } << false << 4 << 4
                                  << "Your type stayed 4 (Four); its wing changed from Five to Three.";
    // Both neighbours of type 4 now score 3, so the wing reads Balanced.
    QTest::newRow("wing became balanced")
        << fourWithFive << Scores { 1, 1, 3, 5, 3, 1, 1, 1, 1 } << false << 4 << 4
        << "Your type stayed 4 (Four); its wing changed from Five to Balanced.";
    // Only type 9 moves, from 1 to 4; the percents match each score as a share of 6.
    QTest::newRow("a score moved")
        << fourWithFive << Scores { 1, 1, 1, 5, 3, 1, 1, 1, 4 } << false << 4 << 4
        << "Your type and its wing stayed the same; the score of type 9 moved most, from 17% to 67%.";
    // Types 2 and 8 both move by 1, and the sentence names the lower number.
    QTest::newRow("of two equal moves, the lower type")
        << fourWithFive << Scores { 1, 2, 1, 5, 3, 1, 1, 2, 1 } << false << 4 << 4
        << "Your type and its wing stayed the same; the score of type 2 moved most, from 17% to 33%.";
    QTest::newRow("nothing changed")
        << fourWithFive << fourWithFive << false << 4 << 4
        << "Nothing changed: your type, its wing and all nine scores are as before.";
}

void TestEnneagramComparison::typeWingAndSentence()
{
    QFETCH(Scores, before);
    QFETCH(Scores, after);
    QFETCH(bool, laterGivenFirst);
    QFETCH(int, typeBefore);
    QFETCH(int, typeAfter);
    QFETCH(QString, sentence);
    const TypeTextTable names { "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine" };
    const TypeTextTable descriptions {};
    ComparedResult earlier;
    // The finished times differ, so they decide which side is earlier, not the argument order.
    earlier.finished = QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
    earlier.scores = before;
    ComparedResult later;
    later.finished = QDateTime(QDate(2026, 12, 13), QTime(9, 0), Qt::UTC);
    later.scores = after;

    const EnneagramComparison comparison = laterGivenFirst
        ? compareEnneagramResults(later, earlier, names, descriptions)
        : compareEnneagramResults(earlier, later, names, descriptions);

    QCOMPARE(comparison.earlier.typeNumber, typeBefore);
    QCOMPARE(comparison.later.typeNumber, typeAfter);
    QCOMPARE(comparison.earlier.scores, before);
    QCOMPARE(comparison.later.scores, after);
    QCOMPARE(comparison.change, sentence);
}

QTEST_GUILESS_MAIN(TestEnneagramComparison)
#include "tst_enneagramcomparison.moc"
