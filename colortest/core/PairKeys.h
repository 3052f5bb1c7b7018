#pragma once

#include <QStringList>

class ChosenColors;

// The ten lookup keys of a result, from the analysis codes of the choices:
// for each ranking the pairs of places 1st-2nd ("+a+b"), 3rd-4th ("*a*b"),
// 5th-6th ("=a=b"), 7th-8th ("-a-b") and 1st-8th ("+a-b"). Keys 2k and 2k+1
// are the same pair in the first and the second ranking.
QStringList calculatePairKeys(const ChosenColors& chosen);
