/*
 * Compares two kept handwriting results step by step and turns the differences into report text.
 * compareGraphologyResults puts the two results in time order. For each of the 21 features it
 * takes both option lists and keeps a StepChange only where some option is chosen on one side
 * alone. graphologyComparisonRuns then lays those changes out as bold or plain coloured runs, or
 * gives one heading when nothing changed.
 */
#include "GraphologyComparison.h"

#include "Features.h"
#include "GraphologyReport.h"
#include "InterpretationCatalogue.h"

#include <QCoreApplication>

namespace {

QList<int> chosenAt(const ComparedResult& result, int feature)
{
    // A result holding fewer step lists than there are features reads as nothing chosen at the
    // missing steps, so a short result can be compared with a full one without indexing past its
    // end.
    return feature < result.options.size() ? result.options.at(feature) : QList<int>();
}

// The options of the step chosen in one list and not the other, in option
// order, with their captions and readings.
QList<ChoicePair> onlyIn(
    const QList<int>& chosen, const QList<int>& other, int feature, const InterpretationCatalogue& catalogue)
{
    QList<ChoicePair> pairs;
    // Walks the feature's option indices rather than the chosen list, so the pairs come out in
    // option order and any chosen index outside the feature's range is ignored; for example,
    // chosen {2, 0} against other {0} gives option 2 alone.
    for (int option = 0; option < Features::optionCount(feature); ++option) {
        if (chosen.contains(option) && !other.contains(option))
            pairs.append({ Features::option(feature, option), catalogue.text(feature, option) });
    }
    return pairs;
}

} // namespace

QList<StepChange> compareGraphologyResults(
    const ComparedResult& a, const ComparedResult& b, const InterpretationCatalogue& catalogue)
{
    const auto [earlier, later] = inTimeOrder(a, b);
    QList<StepChange> changes;
    for (int feature = 0; feature < Features::Count; ++feature) {
        const QList<int> before = chosenAt(earlier, feature);
        const QList<int> after = chosenAt(later, feature);
        StepChange change { feature, Features::reportHeading(feature),
            onlyIn(before, after, feature, catalogue), onlyIn(after, before, feature, catalogue) };
        // A step with the same choices on both sides, including one with nothing chosen on either,
        // is dropped, so the list holds only changed steps.
        if (!change.gone.isEmpty() || !change.come.isEmpty())
            changes.append(change);
    }
    return changes;
}

Runs graphologyComparisonRuns(const QList<StepChange>& changes)
{
    const QString lineBreak = QStringLiteral("\r\n");
    Runs runs;
    // With no changes the runs are a single heading line, without the trailing line break that
    // each step heading gets below.
    if (changes.isEmpty()) {
        runs.append({ true, ReportColors::Heading,
            QCoreApplication::translate(
                "GraphologyComparison", "Every step has the same choices in both.") });
        return runs;
    }
    // Each pair becomes two runs: the bold caption placed into the label, then the plain reading,
    // each ending in a CR LF line break.
    const auto choices = [&](const QString& label, const QList<ChoicePair>& pairs) {
        for (const ChoicePair& pair : pairs) {
            runs.append({ true, ReportColors::Caption, label.arg(pair.caption) + lineBreak });
            runs.append({ false, ReportColors::Text, pair.interpretation + lineBreak });
        }
    };
    for (const StepChange& change : changes) {
        runs.append({ true, ReportColors::Heading, change.heading + lineBreak });
        choices(QCoreApplication::translate("GraphologyComparison", "No longer: %1"), change.gone);
        choices(QCoreApplication::translate("GraphologyComparison", "Now: %1"), change.come);
        // A blank line separates each step from the next, the last one included.
        runs.append({ false, ReportColors::Text, lineBreak });
    }
    return runs;
}
