/*
 * Builds the explanation of a result from its two rankings: they are put back into positions 1-16
 * to find where each pair key came from, and each first-ranking colour is looked up in the second
 * ranking to measure its move.
 */
#include "ColorExplanation.h"

#include "ChosenColors.h"

#include <algorithm>

int ColorExplanation::movedCount() const
{
    return static_cast<int>(std::count_if(
        moves.begin(), moves.end(), [](const ColorMove& move) { return move.distance() != 0; }));
}

int ColorExplanation::totalDistance() const
{
    int total = 0;
    for (const ColorMove& move : moves)
        total += move.distance();
    return total;
}

ColorExplanation explainColorResult(const QList<int>& firstRanking, const QList<int>& secondRanking)
{
    // Eight places: positions 1-8 hold the first ranking and 9-16 the second.
    constexpr int Places = ChosenColors::FirstOfSecondRanking - 1;
    ColorExplanation explanation;
    explanation.firstRanking = firstRanking.mid(0, Places);
    explanation.secondRanking = secondRanking.mid(0, Places);
    ChosenColors chosen;
    for (int place = 1; place <= Places; ++place) {
        // value() yields 0 for a place past the end of a short list.
        chosen.set(place, explanation.firstRanking.value(place - 1));
        chosen.set(Places + place, explanation.secondRanking.value(place - 1));
    }
    explanation.pairs = pairKeyOrigins(chosen);
    for (int place = 1; place <= explanation.firstRanking.size(); ++place) {
        const int color = explanation.firstRanking.at(place - 1);
        // indexOf gives -1 for a colour absent from the second ranking, so its second place is 0.
        // Example: first place 2, second place 5 gives distance 3.
        explanation.moves.append(
            { color, place, static_cast<int>(explanation.secondRanking.indexOf(color)) + 1 });
    }
    return explanation;
}
