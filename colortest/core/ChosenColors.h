#pragma once

#include <array>

// The sixteen choices of a test run as stored colour values, in the order
// picked: positions 1-8 the first ranking from most to least liked, 9-16 the
// second. A new run overwrites it position by position.
class ChosenColors
{
public:
    static constexpr int Positions = 16;
    static constexpr int FirstOfSecondRanking = 9;

    // position is 1-16.
    int at(int position) const { return m_values.at(index(position)); }
    void set(int position, int storedValue) { m_values.at(index(position)) = storedValue; }

private:
    static std::size_t index(int position) { return static_cast<std::size_t>(position - 1); }

    std::array<int, Positions> m_values {};
};
