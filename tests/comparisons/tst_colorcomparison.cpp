/*
 * Checks compareColorResults and colorComparisonRuns on two results that differ only by chosen
 * swaps of colour positions. The earlier result holds the palette values in slot order in both
 * rankings, and the later one applies a row's swaps to that same order, so only swapped slots can
 * differ. Each row names the pair-key indexes and section numbers expected to change, and whether
 * the later result is passed first, which must give the same answer. The text runs are then
 * checked to mention every changed key and section.
 */
#include "ColorComparison.h"
#include "ColorTestModule.h"
#include "Palette.h"

#include <QTest>
#include <algorithm>

using Swap = QList<int>; // two positions, 1-16, swapped in the later result

class TestColorComparison : public QObject
{
    Q_OBJECT

private slots:
    void changedKeysAndSections_data();
    void changedKeysAndSections();

private:
    // Both rankings in palette slot order, then the swaps.
    static ComparedResult result(const QDateTime& finished, const QList<Swap>& swaps)
    {
        ComparedResult kept;
        kept.finished = finished;
        // Positions 0 to 15 get values 0 to 7 twice over, so both rankings start identical. Swap
        // positions are 1-based, hence the minus one: { 1, 2 } exchanges colors[0] and colors[1].
        for (std::size_t position = 0; position < kept.colors.size(); ++position)
            kept.colors[position] = Palette::storedValue(int(position % 8));
        for (const Swap& swap : swaps)
            std::swap(kept.colors[std::size_t(swap[0] - 1)], kept.colors[std::size_t(swap[1] - 1)]);
        return kept;
    }

    const ColorTestModule m_module;
};

void TestColorComparison::changedKeysAndSections_data()
{
    QTest::addColumn<QList<Swap>>("swaps");
    QTest::addColumn<bool>("laterGivenFirst");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("sections");
    QTest::newRow("same rankings") << QList<Swap> {} << false << QList<int> {} << QList<int> {};
    QTest::newRow("first two of the first ranking")
        << QList<Swap> { { 1, 2 } } << false << QList<int> { 0, 8 } << QList<int> { 1, 5 };
    QTest::newRow("same, the later result given first")
        << QList<Swap> { { 1, 2 } } << true << QList<int> { 0, 8 } << QList<int> { 1, 5 };
    QTest::newRow("third and fourth of the second ranking")
        << QList<Swap> { { 11, 12 } } << false << QList<int> { 3 } << QList<int> { 2 };
    QTest::newRow("last two of the second ranking")
        << QList<Swap> { { 15, 16 } } << false << QList<int> { 7, 9 } << QList<int> { 4, 5 };
    // Two identical swaps undo each other, so the later colours equal the earlier ones and nothing
    // may be reported.
    QTest::newRow("swapped and swapped back")
        << QList<Swap> { { 5, 6 }, { 5, 6 } } << false << QList<int> {} << QList<int> {};
}

void TestColorComparison::changedKeysAndSections()
{
    QFETCH(QList<Swap>, swaps);
    QFETCH(bool, laterGivenFirst);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, sections);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const ComparedResult earlier = result(now.addDays(-30), {});
    const ComparedResult later = result(now, swaps);

    // The two results differ only in finished time, so passing the later one first must still
    // yield the same earlier and later sides.
    const ColorComparison comparison = laterGivenFirst ? compareColorResults(m_module, later, earlier)
                                                       : compareColorResults(m_module, earlier, later);

    QCOMPARE(comparison.changedKeys, keys);
    QList<int> changedSections;
    for (const ColorSectionChange& change : comparison.changedSections)
        changedSections.append(change.section);
    QCOMPARE(changedSections, sections);
    // Each side's keys are its own, whichever came first in the call.
    QCOMPARE(comparison.earlierKeys, compareColorResults(m_module, earlier, earlier).laterKeys);
    QCOMPARE(comparison.laterKeys, compareColorResults(m_module, later, later).laterKeys);
    // Each result has ten pair keys, so any slot listed in a row's keys is a valid index here.
    QCOMPARE(comparison.earlierKeys.size(), 10);
    for (const int slot : keys)
        QVERIFY(comparison.earlierKeys.at(slot) != comparison.laterKeys.at(slot));

    // Each changed section carries the texts of both results, each looked
    // up as the result page looks it up.
    QStringList earlierKeys = comparison.earlierKeys;
    QStringList laterKeys = comparison.laterKeys;
    const QStringList earlierTexts = m_module.lookupColorTexts(earlierKeys);
    const QStringList laterTexts = m_module.lookupColorTexts(laterKeys);
    for (const ColorSectionChange& change : comparison.changedSections) {
        // Sections are numbered from 1 and each takes two texts: section 1 reads texts 0 and 1,
        // and section 5 reads texts 8 and 9.
        const int first = 2 * change.section - 2;
        QCOMPARE(change.earlierTexts, earlierTexts.mid(first, 2));
        QCOMPARE(change.laterTexts, laterTexts.mid(first, 2));
        QVERIFY(!change.title.isEmpty());
    }

    QString shown;
    for (const Run& run : colorComparisonRuns(comparison))
        shown += run.text;
    for (const int slot : keys) {
        QVERIFY2(shown.contains(QStringLiteral("%1 became %2")
                                    .arg(comparison.earlierKeys.at(slot), comparison.laterKeys.at(slot))),
            qPrintable(shown));
    }
    for (const ColorSectionChange& change : comparison.changedSections)
        QVERIFY(shown.contains(change.title) && shown.contains(change.laterTexts.last()));
    // The no-change line must appear exactly when no key changed: never missing when nothing
    // changed, and never added beside a change.
    QCOMPARE(shown.contains(QStringLiteral("No pair key changed")), keys.isEmpty());
}

QTEST_GUILESS_MAIN(TestColorComparison)
#include "tst_colorcomparison.moc"
