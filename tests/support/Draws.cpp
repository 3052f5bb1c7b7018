/*
 * Plays back a test's chosen draws in a cycle, returning 0.0 when there are none, and builds the
 * question-order draw list.
 */
#include "Draws.h"

double SequenceRandom::next()
{
    if (values.isEmpty())
        return 0.0;
    const double value = values.at(position % values.size());
    ++position;
    return value;
}

namespace TestSupport {

QList<double> questionOrderDraws()
{
    QList<double> draws;
    for (int place = 0; place < 54; ++place)
        draws.append(((place * 7) % 54 + 0.5) / 54.0);
    return draws;
}

} // namespace TestSupport
