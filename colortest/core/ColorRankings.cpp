/*
 * Tracks both rankings of a run: each new arrangement resets the click count, every pick stores
 * the panel's colour at the next position, and the eighth pick ends the ranking; after the first
 * ranking the countdown is set, and two Continue presses release the result.
 */
#include "ColorRankings.h"

#include "Palette.h"

ColorRankings::ColorRankings(RandomSource& random)
    : m_random(random)
{ }

const PanelLayout& ColorRankings::newArrangement(Ranking ranking)
{
    PanelLayout& layout = m_arrangements[static_cast<int>(ranking)];
    // Resetting the count here is what lets the second ranking be picked after the first has
    // filled its eight positions.
    layout = drawPanelLayout(m_random);
    m_clickCount = 0;
    return layout;
}

const PanelLayout& ColorRankings::arrangement(Ranking ranking) const
{
    return m_arrangements[static_cast<int>(ranking)];
}

int ColorRankings::panelColor(int panel) const
{
    return Palette::storedValue(arrangement(current()).at(static_cast<std::size_t>(panel)));
}

ColorRankings::Pick ColorRankings::pick(int panel)
{
    if (m_clickCount >= PanelCount || panel < 0 || panel >= PanelCount)
        return Pick::Ignored;
    // Example: the third pick of the second ranking lands at position 9 + 2 = 11.
    const int first = m_rankingsDone == 0 ? 1 : ChosenColors::FirstOfSecondRanking;
    m_chosen.set(first + m_clickCount, panelColor(panel));
    ++m_clickCount;
    if (m_clickCount < PanelCount)
        return Pick::Recorded;
    if (m_rankingsDone == 0) {
        // rankingsDone stays 1 after the second ranking and the count stays at 8, so further picks
        // are ignored until a new arrangement.
        m_secondsLeft = CountdownSeconds;
        m_rankingsDone = 1;
        return Pick::FirstRankingEnded;
    }
    return Pick::SecondRankingEnded;
}

bool ColorRankings::countdownStep()
{
    // The count goes on below zero if steps continue, and each such step reports true.
    --m_secondsLeft;
    return m_secondsLeft <= 0;
}

bool ColorRankings::pressContinue()
{
    ++m_continuePresses;
    if (m_continuePresses < 2)
        return false;
    m_continuePresses = 0;
    return true;
}

void ColorRankings::reset()
{
    m_clickCount = 0;
    m_rankingsDone = 0;
}

bool ColorRankings::isRanking(const QList<int>& storedValues)
{
    if (storedValues.size() != PanelCount)
        return false;
    QList<int> seen;
    for (int value : storedValues) {
        // A value the palette gives no analysis code, or a repeated one, rejects the list.
        if (Palette::analysisCode(value) < 0 || seen.contains(value))
            return false;
        seen.append(value);
    }
    return true;
}

bool ColorRankings::resumeAfterFirstRanking(const QList<int>& storedValues)
{
    if (!isRanking(storedValues))
        return false;
    for (int i = 0; i < PanelCount; ++i)
        m_chosen.set(1 + i, storedValues.at(i));
    // A full click count marks the first ranking as done; the second begins once newArrangement
    // resets it.
    m_clickCount = PanelCount;
    m_rankingsDone = 1;
    m_secondsLeft = CountdownSeconds;
    m_continuePresses = 0;
    return true;
}
