#pragma once

#include "ChoiceStore.h"

#include <QList>

class InterpretationCatalogue;

// Where each reading of a handwriting report comes from: the step and the
// option chosen there, in the order of the report.
struct ReadingOrigin
{
    int feature = 0; // 0-20; the step is feature + 1
    int option = 0; // the option's index at its step
    ChoicePair reading; // caption and interpretation, as the report shows them
    // The step was answered with its first option alone, the one a reader
    // in a hurry may have taken only to move on.
    bool firstOptionOnly = false;
};

struct GraphologyExplanation
{
    QList<ReadingOrigin> readings;
    // The steps (by feature) answered with their first option alone.
    QList<int> stepsAtFirstOption;
};

// From the store the report is built from.
GraphologyExplanation explainHandwriting(const ChoiceStore& choices);

// From the options chosen at each step (by index), as a kept result holds
// them: recorded into a store of their own, as the wizard records them.
GraphologyExplanation explainHandwriting(
    const QList<QList<int>>& choices, const InterpretationCatalogue& catalogue);
