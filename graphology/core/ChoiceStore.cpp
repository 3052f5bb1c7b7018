/*
 * Keeps, per feature, the caption and interpretation pairs the wizard records, together with the
 * option indexes they came from. Both public record overloads build each pair the same way, except
 * for the language of the caption. Both then pass into the private record, which applies the
 * one-choice or several-choice rule.
 */
#include "ChoiceStore.h"

#include "Features.h"
#include "InterpretationCatalogue.h"
#include "LanguageTexts.h"

#include <functional>

ChoiceStore::ChoiceStore()
{
    // Slots are sized once here and never resized, so record can write by index. Signature, with
    // seven options and several choices, gets seven empty pairs; Margins, a one-choice feature,
    // gets one.
    for (int f = 0; f < Features::Count; ++f) {
        const bool several = Features::at(f).choice == Choice::Several;
        m_pairs.append(QList<ChoicePair>(several ? Features::optionCount(f) : 1));
        m_chosen.append(QList<int>());
    }
}

bool ChoiceStore::record(int feature, const QList<bool>& selected, const InterpretationCatalogue& catalogue)
{
    // The caption comes in the language now in use; the interpretation always comes from the
    // catalogue.
    return record(feature, selected, [&](int option) {
        return ChoicePair { Features::option(feature, option), catalogue.text(feature, option) };
    });
}

bool ChoiceStore::record(int feature, const QList<bool>& selected, const InterpretationCatalogue& catalogue,
    const LanguageTexts& texts)
{
    return record(feature, selected, [&](int option) {
        return ChoicePair { Features::option(feature, option, texts), catalogue.text(feature, option) };
    });
}

bool ChoiceStore::record(
    int feature, const QList<bool>& selected, const std::function<ChoicePair(int)>& pairOf)
{
    // Entries of selected past the option count are ignored, and a shorter list leaves the missing
    // options unticked.
    const int options = std::min<int>(selected.size(), Features::optionCount(feature));

    QList<ChoicePair>& pairs = m_pairs[feature];
    if (Features::at(feature).choice == Choice::One) {
        for (int i = 0; i < options; ++i) {
            // Only the first selected option counts. With selected {false, true, true}, option 1
            // is stored and m_chosen becomes {1}.
            if (selected.at(i)) {
                pairs[0] = pairOf(i);
                m_chosen[feature] = { i };
                return true;
            }
        }
        return false;
    }

    QList<int>& chosen = m_chosen[feature];
    chosen.clear();
    for (int i = 0; i < pairs.size(); ++i) {
        const bool ticked = i < options && selected.at(i);
        pairs[i] = ticked ? pairOf(i) : ChoicePair {};
        if (ticked)
            chosen.append(i);
    }
    return !chosen.isEmpty();
}

const QList<ChoicePair>& ChoiceStore::pairs(int feature) const
{
    return m_pairs.at(feature);
}

const QList<int>& ChoiceStore::chosenOptions(int feature) const
{
    return m_chosen.at(feature);
}
