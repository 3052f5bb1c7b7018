/*
 * Joins runs that share bold and colour by appending the text to the last run, so runs A, A, B
 * come out as two runs.
 */
#include "Runs.h"

void appendMerged(Runs& runs, const Run& run)
{
    if (!runs.isEmpty() && runs.last().bold == run.bold && runs.last().color == run.color)
        runs.last().text += run.text;
    else
        runs.append(run);
}

Runs mergedRuns(const Runs& runs)
{
    Runs merged;
    for (const Run& run : runs)
        appendMerged(merged, run);
    return merged;
}
