/*
 * Turns the nine type scores and the type and wing decisions into the result as shown.
 * evaluateScores makes both decisions from the scores and hands them to resultOf. resultOf looks
 * up names and descriptions by the 1-based type number in the 0-based text tables.
 */
#include "EnneagramResult.h"

#include "EnneagramScoring.h"

#include <QCoreApplication>
#include <cmath>

EnneagramResult resultOf(const TypeScoreTable& scores, const TypeDecision& decision, const WingDecision& wing,
    const TypeTextTable& names, const TypeTextTable& descriptions)
{
    EnneagramResult result;
    result.scores = scores;
    for (int i = 0; i < 9; ++i)
        result.percent[i] = percentOfMaximum(scores[i]);
    result.typeNumber = decision.type;
    result.typeName = names[decision.type - 1];
    result.typeDescription = descriptions[decision.type - 1];
    // A balanced wing leaves wing.wing at 0, which cannot index the tables, so both neighbours are
    // shown instead.
    if (wing.balanced) {
        result.balanced = true;
        result.wingName = QCoreApplication::translate("Enneagram", "Balanced");
        result.balancedPair = { TypeEntry { names[wing.before - 1], descriptions[wing.before - 1] },
            TypeEntry { names[wing.after - 1], descriptions[wing.after - 1] } };
    } else {
        result.wingName = names[wing.wing - 1];
        result.wingDescription = descriptions[wing.wing - 1];
    }
    return result;
}

EnneagramResult evaluateScores(
    const TypeScoreTable& scores, const TypeTextTable& names, const TypeTextTable& descriptions)
{
    const TypeDecision decision = decideType(scores);
    return resultOf(scores, decision, decideWing(scores, decision.type), names, descriptions);
}

int percentOfMaximum(double score)
{
    return static_cast<int>(std::lround(score / MaximumTypeScore * 100.0));
}

int barHeightTwips(int percent)
{
    // 50 percent gives 50 * 1995 / 100 = 997.5, which rounds to 998 twips.
    return static_cast<int>(std::lround(percent * BarFullHeight / 100.0));
}
