#pragma once

#include <QList>
#include <QString>
#include <functional>

class InterpretationCatalogue;
class LanguageTexts;

// One recorded option: its caption as displayed and its interpretation.
struct ChoicePair
{
    QString caption;
    QString interpretation;

    bool isEmpty() const { return caption.isEmpty() && interpretation.isEmpty(); }
    friend bool operator==(const ChoicePair&, const ChoicePair&) = default;
};

// The choices recorded by the wizard, feature by feature. A one-choice
// feature holds one pair; a several-choice feature holds one pair per option,
// indexed like the options, empty where the option is not chosen. The store
// outlives the wizard window: each successful step replaces its own entry,
// so a later run overwrites what an earlier run stored.
class ChoiceStore
{
public:
    ChoiceStore();

    // Records the step of a feature from the state of its option controls,
    // by index. One choice: the first selected option replaces the pair.
    // Several choices: the pairs are emptied, then every ticked option
    // stored. Returns false when nothing is selected: a one-choice feature
    // keeps its pair, a several-choice feature is left empty.
    bool record(int feature, const QList<bool>& selected, const InterpretationCatalogue& catalogue);
    // The same with the captions in the language of texts.
    bool record(int feature, const QList<bool>& selected, const InterpretationCatalogue& catalogue,
        const LanguageTexts& texts);

    // One pair for a one-choice feature, one per option otherwise.
    const QList<ChoicePair>& pairs(int feature) const;
    // The indexes of the options recorded, in option order.
    const QList<int>& chosenOptions(int feature) const;

private:
    bool record(int feature, const QList<bool>& selected, const std::function<ChoicePair(int)>& pairOf);
    QList<QList<ChoicePair>> m_pairs;
    QList<QList<int>> m_chosen;
};
