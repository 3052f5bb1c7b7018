#pragma once

#include "PairKeys.h"

#include <QList>

// How a colour test result was worked out, from its two rankings alone: the
// rankings place by place, where each of the ten pair keys came from (the
// same keys the result looked up), and how far each colour moved between
// the first ranking and the second.
struct ColorMove
{
    int color = 0; // stored colour value
    int firstPlace = 0; // 1-8
    int secondPlace = 0; // 1-8; 0 when the second ranking lacks the colour

    int distance() const
    {
        return secondPlace > firstPlace ? secondPlace - firstPlace : firstPlace - secondPlace;
    }
};

struct ColorExplanation
{
    QList<int> firstRanking; // eight stored colour values, most liked first
    QList<int> secondRanking;
    QList<PairKeyOrigin> pairs; // ten, in key order
    QList<ColorMove> moves; // eight, in the order of the first ranking

    // Colours whose place differs between the rankings.
    int movedCount() const;
    // The sum of all eight moves, 0 when both rankings are the same.
    int totalDistance() const;
};

// The rankings are eight stored colour values each, most liked first.
ColorExplanation explainColorResult(const QList<int>& firstRanking, const QList<int>& secondRanking);
