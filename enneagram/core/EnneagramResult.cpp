#include "EnneagramResult.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// Types 1 to 9 stand on a circle: 9 is followed by 1.
int typeBefore(int type)
{
    return type == 1 ? 9 : type - 1;
}

int typeAfter(int type)
{
    return type == 9 ? 1 : type + 1;
}

} // namespace

EnneagramResult evaluateScores(
    const TypeScoreTable& scores, const TypeTextTable& names, const TypeTextTable& descriptions)
{
    EnneagramResult result;
    result.scores = scores;
    for (int i = 0; i < 9; ++i)
        result.percent[i] = percentOfMaximum(scores[i]);

    // Scores are multiples of 0.5, so comparing doubles is exact.
    int best = 1;
    for (int type = 2; type <= 9; ++type) {
        if (scores[type - 1] >= scores[best - 1])
            best = type;
    }
    result.typeNumber = best;
    result.typeName = names[best - 1];
    result.typeDescription = descriptions[best - 1];

    const int before = typeBefore(best);
    const int after = typeAfter(best);
    const double beforeScore = scores[before - 1];
    const double afterScore = scores[after - 1];
    if (beforeScore == afterScore) {
        result.balanced = true;
        result.wingName = QCoreApplication::translate("Enneagram", "Balanced");
        result.balancedPair = { TypeEntry { names[before - 1], descriptions[before - 1] },
            TypeEntry { names[after - 1], descriptions[after - 1] } };
    } else {
        const int wing = beforeScore > afterScore ? before : after;
        result.wingName = names[wing - 1];
        result.wingDescription = descriptions[wing - 1];
    }
    return result;
}

int percentOfMaximum(double score)
{
    return static_cast<int>(std::lround(score / MaximumTypeScore * 100.0));
}

int barHeightTwips(int percent)
{
    return static_cast<int>(std::lround(percent * BarFullHeight / 100.0));
}
