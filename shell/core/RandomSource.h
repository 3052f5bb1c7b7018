#pragma once

#include <memory>

// Uniform draws in [0, 1). The tests replace it with a known sequence; the
// program draws from a generator seeded from the clock.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual double next() = 0;

    // A whole number in [0, count), as int(count * next()).
    int below(int count);
};

std::unique_ptr<RandomSource> makeClockSeededRandom();
