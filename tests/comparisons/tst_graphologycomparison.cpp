/*
 * Checks compareGraphologyResults and graphologyComparisonRuns. The first lists, for each step
 * whose choices differ, the options gone and come with their captions and interpretations; the
 * second turns that list into text. The test data name the several-choice step as -1, and the
 * helpers map it to the first such feature found at start-up before building results and expected
 * pairs. Rows are run in both argument orders, and changes must come in step order with headings
 * from Features::reportHeading.
 */
#include "Features.h"
#include "GraphologyComparison.h"
#include "InterpretationCatalogue.h"

#include <QTest>

class TestGraphologyComparison : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_catalogue.load(interpretationsResource(), &error), qPrintable(error));
        // The loop stops at the first several-choice feature, since m_several is no longer
        // negative once set.
        for (int feature = 0; feature < Features::Count && m_several < 0; ++feature) {
            if (Features::at(feature).choice == Choice::Several)
                m_several = feature;
        }
        // It must not be step 0, which the rows use as a one-choice step, and it needs at least
        // three options because the rows use option 2.
        QVERIFY(m_several > 0 && Features::optionCount(m_several) >= 3);
    }
    void goneAndCome_data();
    void goneAndCome();

private:
    InterpretationCatalogue m_catalogue;
    int m_several = -1;
};

using Options = QList<QPair<int, int>>; // step, option; step -1: the several-choice step
using Map = QMap<int, QList<int>>; // step: options chosen

void TestGraphologyComparison::goneAndCome_data()
{
    // Step 0 is a one-choice step; -1 stands for the first step with check
    // boxes, whose index the table cannot know.
    QTest::addColumn<Map>("before");
    QTest::addColumn<Map>("after");
    QTest::addColumn<bool>("laterGivenFirst");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<Options>("gone");
    QTest::addColumn<Options>("come");
    QTest::newRow("same choices") << Map { { 0, { 1 } }, { -1, { 0, 2 } } }
                                  << Map { { 0, { 1 } }, { -1, { 0, 2 } } } << false << QList<int> {}
                                  << Options {} << Options {};
    QTest::newRow("one choice replaced") << Map { { 0, { 0 } } } << Map { { 0, { 2 } } } << false
                                         << QList<int> { 0 } << Options { { 0, 0 } } << Options { { 0, 2 } };
    QTest::newRow("one choice replaced, the later given first")
        << Map { { 0, { 0 } } } << Map { { 0, { 2 } } } << true << QList<int> { 0 } << Options { { 0, 0 } }
        << Options { { 0, 2 } };
    QTest::newRow("boxes: one kept, one gone, one come")
        << Map { { -1, { 0, 1 } } } << Map { { -1, { 1, 2 } } } << false << QList<int> { -1 }
        << Options { { -1, 0 } } << Options { { -1, 2 } };
    // An earlier list too short to hold step 0 counts as no choice there: nothing is gone, and
    // option 1 has come.
    QTest::newRow("a step missing from the earlier result")
        << Map {} << Map { { 0, { 1 } } } << false << QList<int> { 0 } << Options {} << Options { { 0, 1 } };
    // Step 0 is reported before the several-choice step because its index is lower. An emptied box
    // list counts as gone, with nothing come.
    QTest::newRow("two steps, in step order")
        << Map { { 0, { 0 } }, { -1, { 2 } } } << Map { { 0, { 1 } }, { -1, {} } } << false
        << QList<int> { 0, -1 } << Options { { 0, 0 }, { -1, 2 } } << Options { { 0, 1 } };
}

void TestGraphologyComparison::goneAndCome()
{
    QFETCH(Map, before);
    QFETCH(Map, after);
    QFETCH(bool, laterGivenFirst);
    QFETCH(QList<int>, steps);
    QFETCH(Options, gone);
    QFETCH(Options, come);
    const auto step = [this](int feature) { return feature < 0 ? m_several : feature; };
    const auto kept = [&](const Map& chosen, int day) {
        ComparedResult result;
        result.finished = QDateTime(QDate(2026, 12, day), QTime(9, 0), Qt::UTC);
        // A missing step is a shorter list: fill only up to the last step chosen.
        for (auto it = chosen.begin(); it != chosen.end(); ++it) {
            // The map iterates -1 before 0, so the list is first grown to reach the several-choice
            // step, and step 0 then fits. Steps not named stay empty lists.
            if (result.options.size() <= step(it.key()))
                result.options.resize(step(it.key()) + 1);
            result.options[step(it.key())] = it.value();
        }
        return result;
    };
    const auto pairs = [&](const Options& options) {
        QList<ChoicePair> list;
        for (const auto& [s, option] : options)
            list.append({ Features::option(step(s), option), m_catalogue.text(step(s), option) });
        return list;
    };
    const ComparedResult earlier = kept(before, 1);
    const ComparedResult later = kept(after, 13);

    const QList<StepChange> changes = laterGivenFirst ? compareGraphologyResults(later, earlier, m_catalogue)
                                                      : compareGraphologyResults(earlier, later, m_catalogue);

    QList<int> changedSteps;
    QList<ChoicePair> allGone;
    QList<ChoicePair> allCome;
    for (const StepChange& change : changes) {
        // Mapped back to -1 so the result can be compared against the table's step list.
        changedSteps.append(change.feature == m_several ? -1 : change.feature);
        QCOMPARE(change.heading, Features::reportHeading(change.feature));
        allGone += change.gone;
        allCome += change.come;
    }
    QCOMPARE(changedSteps, steps);
    QCOMPARE(allGone, pairs(gone));
    QCOMPARE(allCome, pairs(come));
    // No pair may come out with an empty caption or interpretation.
    for (const ChoicePair& pair : allGone + allCome)
        QVERIFY(!pair.caption.isEmpty() && !pair.interpretation.isEmpty());

    QString shown;
    for (const Run& run : graphologyComparisonRuns(changes))
        shown += run.text;
    for (const ChoicePair& pair : allGone)
        QVERIFY(shown.contains(QStringLiteral("No longer: ") + pair.caption)
            && shown.contains(pair.interpretation));
    for (const ChoicePair& pair : allCome)
        QVERIFY(
            shown.contains(QStringLiteral("Now: ") + pair.caption) && shown.contains(pair.interpretation));
    // The no-change line must appear exactly when there are no step changes.
    QCOMPARE(shown.contains(QStringLiteral("Every step has the same choices")), changes.isEmpty());
}

QTEST_GUILESS_MAIN(TestGraphologyComparison)
#include "tst_graphologycomparison.moc"
