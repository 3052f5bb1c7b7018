#include "ChoiceStore.h"

#include "Features.h"
#include "InterpretationCatalogue.h"

ChoiceStore::ChoiceStore()
{
    for (int f = 0; f < Features::Count; ++f) {
        const bool several = Features::at(f).choice == Choice::Several;
        m_pairs.append(QList<ChoicePair>(several ? Features::optionCount(f) : 1));
        m_chosen.append(QList<int>());
    }
}

bool ChoiceStore::record(int feature, const QList<bool>& selected, const InterpretationCatalogue& catalogue)
{
    const int options = std::min<int>(selected.size(), Features::optionCount(feature));
    auto pairOf = [&](int option) {
        return ChoicePair { Features::option(feature, option), catalogue.text(feature, option) };
    };

    QList<ChoicePair>& pairs = m_pairs[feature];
    if (Features::at(feature).choice == Choice::One) {
        for (int i = 0; i < options; ++i) {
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
