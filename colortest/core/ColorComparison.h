#pragma once

#include "ComparedResult.h"
#include "Runs.h"

#include <QList>
#include <QStringList>

// What changed between two colour test results: the ten pair keys of each,
// which of them differ, and the result texts of the sections where a key
// differs.
struct ColorSectionChange
{
    int section = 0; // 1-5
    QString title; // the report's short title, ending in ": "
    QStringList earlierTexts; // first ranking, second ranking
    QStringList laterTexts;
};

struct ColorComparison
{
    QStringList earlierKeys;
    QStringList laterKeys;
    QList<int> changedKeys; // indexes 0-9
    QList<ColorSectionChange> changedSections;
};

// The comparison of two results, the earlier first whatever the order given.
class ColorTestModule;

// The texts come from the module given.
ColorComparison compareColorResults(
    const ColorTestModule& module, const ComparedResult& a, const ComparedResult& b);

// The eight stored colour values of a ranking (0 first, 1 second).
QList<int> rankingColors(const ComparedResult& result, int ranking);

// The changed keys, one line each ("*3*4 became *5*4"), and then every
// changed section under its title with the texts of the earlier and the later
// result, as the comparison view shows them.
Runs colorComparisonRuns(const ColorComparison& comparison);
