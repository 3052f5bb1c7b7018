#pragma once

#include "ChoiceStore.h"
#include "ComparedResult.h"
#include "Runs.h"

#include <QList>
#include <QString>

class InterpretationCatalogue;

// What changed at one step between two handwriting results: the options
// chosen only the earlier time (their readings go) and only the later time
// (their readings come), each with its caption and reading.
struct StepChange
{
    int feature = 0;
    QString heading;
    QList<ChoicePair> gone;
    QList<ChoicePair> come;
};

// The steps whose choices differ, in step order, the earlier result first
// whatever the order given. A step missing from a result counts as one with
// nothing chosen.
QList<StepChange> compareGraphologyResults(
    const ComparedResult& a, const ComparedResult& b, const InterpretationCatalogue& catalogue);

// Each changed step under its heading: the readings that go, then those that
// come, each after the caption of its option.
Runs graphologyComparisonRuns(const QList<StepChange>& changes);
