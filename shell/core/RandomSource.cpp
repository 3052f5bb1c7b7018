#include "RandomSource.h"

#include <chrono>
#include <random>

namespace {

class ClockSeededRandom final : public RandomSource
{
public:
    ClockSeededRandom() { seedFromClock(); }

    void seedFromClock() override
    {
        // The clock alone repeats within a tick; mixing in the device entropy
        // keeps two reseeds in the same millisecond apart.
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        std::seed_seq seq { static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32), m_device() };
        m_engine.seed(seq);
    }

    double next() override { return m_distribution(m_engine); }

private:
    std::random_device m_device;
    std::mt19937_64 m_engine;
    std::uniform_real_distribution<double> m_distribution { 0.0, 1.0 };
};

} // namespace

int RandomSource::below(int count)
{
    const int value = static_cast<int>(count * next());
    return value < count ? value : count - 1;
}

std::unique_ptr<RandomSource> makeClockSeededRandom()
{
    return std::make_unique<ClockSeededRandom>();
}
