/*
 * Checks that explainHandwriting agrees with the report a GraphologyRun builds from the same
 * choices. Each case gives a list of option indices per step. checkExplanation records them in a
 * fresh run through setSelection and next, then compares every explained reading with the captions
 * and interpretations the report shows, their order, and the steps left at their first option. It
 * also explains the same choices from the plain index lists with the catalogue and requires both
 * explanations to match. Fixed rows cover edge patterns, and seededChoices adds 500 random sets.
 */
#include "Features.h"
#include "GraphologyExplanation.h"
#include "GraphologyModule.h"
#include "GraphologyReport.h"
#include "GraphologyRun.h"

#include <QRandomGenerator>
#include <QTest>

using Choices = QList<QList<int>>;

namespace {

QList<bool> selectionOf(const QList<int>& options, int feature)
{
    // One flag per option of the step, all false; an index listed twice sets the same flag once.
    QList<bool> selected(Features::optionCount(feature), false);
    for (const int option : options)
        selected[option] = true;
    return selected;
}

// The readings the report shows: each caption run (green) and the
// interpretation run that follows it, in the report's order.
QList<ChoicePair> readingsShown(const Runs& report)
{
    QList<ChoicePair> shown;
    // A caption in the last run has no interpretation after it, so the loop stops one short of the
    // end.
    for (qsizetype i = 0; i + 1 < report.size(); ++i) {
        if (report.at(i).color != ReportColors::Caption)
            continue;
        // chopped(2) drops the last two characters of each run's text, so the pair compares equal
        // with the bare caption and interpretation the explanation holds.
        shown.append({ report.at(i).text.chopped(2), report.at(i + 1).text.chopped(2) });
    }
    return shown;
}

// What every explanation must hold against the report the same choices
// give when the wizard records them.
void checkExplanation(const Choices& choices)
{
    GraphologyModule module;
    QVERIFY(module.loadInterpretations());
    // The subject has only a first name and a null date; the report's readings are all this test
    // compares.
    GraphologyRun run(
        module.catalogue(), GraphologySubject { QStringLiteral("Ann"), QString(), QString() }, QDateTime());
    for (int feature = 0; feature < Features::Count; ++feature) {
        run.setSelection(feature, selectionOf(choices.at(feature), feature));
        // A refused step would leave the run without that step's choices, and the comparison below
        // would then test a different report.
        QVERIFY(run.next(feature) != GraphologyRun::Next::Refused);
    }
    const GraphologyExplanation explanation = explainHandwriting(run.readings());

    QList<ChoicePair> explained;
    int lastFeature = -1;
    int lastOption = -1;
    for (const ReadingOrigin& origin : explanation.readings) {
        explained.append(origin.reading);
        QVERIFY(choices.at(origin.feature).contains(origin.option));
        QCOMPARE(origin.reading.caption, Features::option(origin.feature, origin.option));
        QCOMPARE(origin.reading.interpretation, module.catalogue().text(origin.feature, origin.option));
        // True only when the step's choice is exactly option 0 alone; {0, 2} gives false.
        QCOMPARE(origin.firstOptionOnly, choices.at(origin.feature) == QList<int> { 0 });
        // In the report's order: step by step, options by index.
        QVERIFY(
            origin.feature > lastFeature || (origin.feature == lastFeature && origin.option > lastOption));
        lastFeature = origin.feature;
        lastOption = origin.option;
    }
    QCOMPARE(explained, readingsShown(run.report()));
    qsizetype chosenCount = 0;
    QList<int> atFirst;
    for (int feature = 0; feature < Features::Count; ++feature) {
        chosenCount += choices.at(feature).size();
        if (choices.at(feature) == QList<int> { 0 })
            atFirst.append(feature);
    }
    // One reading per chosen option; a multi-option step with {0, 1, last} adds three.
    QCOMPARE(explanation.readings.size(), chosenCount);
    QCOMPARE(explanation.stepsAtFirstOption, atFirst);

    // A kept result holds the options per step: explained from them, it
    // reads the same.
    const GraphologyExplanation kept = explainHandwriting(choices, module.catalogue());
    QCOMPARE(kept.stepsAtFirstOption, explanation.stepsAtFirstOption);
    QCOMPARE(kept.readings.size(), explanation.readings.size());
    for (qsizetype i = 0; i < kept.readings.size(); ++i) {
        QCOMPARE(kept.readings.at(i).feature, explanation.readings.at(i).feature);
        QCOMPARE(kept.readings.at(i).option, explanation.readings.at(i).option);
        QCOMPARE(kept.readings.at(i).reading, explanation.readings.at(i).reading);
    }
}

// Builds the choices by asking pick for each step in turn, step 0 first.
Choices everywhere(const std::function<QList<int>(int feature)>& pick)
{
    Choices choices;
    for (int feature = 0; feature < Features::Count; ++feature)
        choices.append(pick(feature));
    return choices;
}

bool several(int feature)
{
    return Features::at(feature).choice == Choice::Several;
}

} // namespace

class TestGraphologyExplanation : public QObject
{
    Q_OBJECT

private slots:
    void choices_data();
    void choices();
    void seededChoices();
};

void TestGraphologyExplanation::choices_data()
{
    QTest::addColumn<Choices>("choices");
    QTest::addColumn<int>("stepsAtFirst");

    // Every step counts, so stepsAtFirst equals the step count, 21.
    QTest::newRow("every step at its first option") << everywhere([](int) { return QList<int> { 0 }; }) << 21;
    QTest::newRow("every step at its last option")
        << everywhere([](int f) { return QList<int> { Features::optionCount(f) - 1 }; }) << 0;
    QTest::newRow("several options ticked at each multi-option step") << everywhere([](int f) {
        return several(f) ? QList<int> { 0, 1, Features::optionCount(f) - 1 } : QList<int> { 1 };
    }) << 0;
    // Single-choice steps take {0} and count; multi-option steps tick every option and do not. 14
    // counted means 7 of the 21 steps allow several.
    QTest::newRow("every option ticked at each multi-option step, the first elsewhere") << everywhere(
        [](int f) {
            QList<int> all;
            for (int option = 0; option < Features::optionCount(f); ++option)
                all.append(option);
            return several(f) ? all : QList<int> { 0 };
        }) << 14;
    // Option 0 with another option ticked is not "first only", so no step counts.
    QTest::newRow("first option with others is not left at the first") << everywhere([](int f) {
        return several(f) ? QList<int> { 0, 2 } : QList<int> { 2 };
    }) << 0;
}

void TestGraphologyExplanation::choices()
{
    QFETCH(Choices, choices);
    QFETCH(int, stepsAtFirst);
    checkExplanation(choices);
    GraphologyModule module;
    QVERIFY(module.loadInterpretations());
    QCOMPARE(explainHandwriting(choices, module.catalogue()).stepsAtFirstOption.size(), stepsAtFirst);
}

void TestGraphologyExplanation::seededChoices()
{
    // The fixed seed gives the same 500 rounds on every run, so a failing round repeats. Each
    // option of a multi-option step is ticked with a chance of 1 in 3.
    QRandomGenerator random(4242);
    for (int round = 0; round < 500; ++round) {
        const Choices choices = everywhere([&random](int f) {
            const int count = Features::optionCount(f);
            if (!several(f))
                return QList<int> { int(random.bounded(count)) };
            QList<int> ticked;
            for (int option = 0; option < count; ++option) {
                if (random.bounded(3) == 0)
                    ticked.append(option);
            }
            // No step is left without a choice: an empty draw gets one random option.
            if (ticked.isEmpty())
                ticked.append(int(random.bounded(count)));
            return ticked;
        });
        checkExplanation(choices);
        // A failed QVERIFY inside checkExplanation returns only from that function, so the failure
        // is checked here to stop and log the round.
        if (QTest::currentTestFailed()) {
            qWarning("round %d", round);
            return;
        }
    }
}

QTEST_GUILESS_MAIN(TestGraphologyExplanation)
#include "tst_graphologyexplanation.moc"
