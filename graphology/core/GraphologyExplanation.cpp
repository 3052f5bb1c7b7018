/*
 * Traces each reading of a handwriting report back to the step and option it came from. The first
 * overload walks a ChoiceStore feature by feature and notes the steps answered with their first
 * option alone. The second rebuilds such a store from kept option indices and hands it to the
 * first.
 */
#include "GraphologyExplanation.h"

#include "Features.h"
#include "InterpretationCatalogue.h"

GraphologyExplanation explainHandwriting(const ChoiceStore& choices)
{
    GraphologyExplanation explanation;
    for (int feature = 0; feature < Features::Count; ++feature) {
        const QList<int>& chosen = choices.chosenOptions(feature);
        const QList<ChoicePair>& pairs = choices.pairs(feature);
        // Only a chosen list that is exactly {0} counts; {0, 2} or an empty list does not.
        const bool firstOnly = chosen == QList<int> { 0 };
        if (firstOnly)
            explanation.stepsAtFirstOption.append(feature);
        // A one-choice step keeps its one pair first; a several-choice step
        // keeps one pair per option, by index, as the report reads them.
        const bool oneChoice = Features::at(feature).choice == Choice::One;
        for (const int option : chosen) {
            const ChoicePair& reading = pairs.at(oneChoice ? 0 : option);
            // An empty pair adds no reading, so there can be fewer readings than chosen options.
            if (!reading.isEmpty())
                explanation.readings.append({ feature, option, reading, firstOnly });
        }
    }
    return explanation;
}

GraphologyExplanation explainHandwriting(
    const QList<QList<int>>& choices, const InterpretationCatalogue& catalogue)
{
    ChoiceStore store;
    for (int feature = 0; feature < Features::Count && feature < choices.size(); ++feature) {
        // Indices outside the feature's option range are dropped, and features past the end of the
        // kept lists are not recorded at all.
        QList<bool> selected(Features::optionCount(feature), false);
        for (const int option : choices.at(feature)) {
            if (option >= 0 && option < selected.size())
                selected[option] = true;
        }
        store.record(feature, selected, catalogue);
    }
    return explainHandwriting(store);
}
