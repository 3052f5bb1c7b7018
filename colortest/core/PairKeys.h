#pragma once

#include <QList>
#include <QStringList>

class ChosenColors;

// Where a pair key comes from: two places of one ranking and the colours
// that stood there, written as the key the interpretation tables know.
struct PairKeyOrigin
{
    int slot = 0; // 0-9: the key's index
    int section = 0; // 1-5
    int ranking = 0; // 0 first, 1 second
    int firstPlace = 0; // 1-8 within the ranking
    int secondPlace = 0;
    int firstColor = 0; // stored colour values
    int secondColor = 0;
    QString key;
};

// The ten keys with their origins, in key order: for each ranking the pairs
// of places 1st-2nd ("+a+b"), 3rd-4th ("*a*b"), 5th-6th ("=a=b"), 7th-8th
// ("-a-b") and 1st-8th ("+a-b"), from the colours' analysis codes. Keys 2k
// and 2k+1 are the same pair in the first and the second ranking.
QList<PairKeyOrigin> pairKeyOrigins(const ChosenColors& chosen);

// The ten lookup keys of a result, as pairKeyOrigins forms them.
QStringList calculatePairKeys(const ChosenColors& chosen);
