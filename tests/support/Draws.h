#pragma once

// Random draws the tests choose, in place of the clock-seeded ones. Nothing
// here needs widgets or a screen, so that tests of the logic libraries link
// it alone.

#include "RandomSource.h"

#include <QList>
#include <QRandomGenerator>

// A random source that returns a known sequence of draws, over and over.
class SequenceRandom : public RandomSource
{
public:
    void seedFromClock() override { ++seeds; }
    double next() override;

    QList<double> values { 0.0 };
    int position = 0;
    int seeds = 0;
};

// Draws that repeat for a seed.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(quint32 seed)
        : m_generator(seed)
    { }
    void seedFromClock() override { }
    double next() override { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator;
};

namespace TestSupport {

// Draws for a questionnaire's order that put question v - 1 at the place
// drawn as v (question 0 as 54): a fixed order that is not the bank's own,
// and covers every place.
QList<double> questionOrderDraws();

} // namespace TestSupport
