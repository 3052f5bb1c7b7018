/*
 * Wraps ColorRankings with per-panel picked flags and the run's place: arrange starts a ranking,
 * pick feeds it one panel at a time and moves the place on as rankings end, pressContinue moves it
 * to Result, and the keys and texts are read from the stored choices.
 */
#include "ColorRun.h"

#include "ColorTestModule.h"
#include "PairKeys.h"

ColorRun::ColorRun(RandomSource& random, const QDateTime& started)
    : m_rankings(random)
    , m_started(started)
{ }

const PanelLayout& ColorRun::arrange(ColorRankings::Ranking ranking)
{
    // The flags belong to one arrangement, so a new one clears them.
    m_picked.fill(false);
    m_place = ranking == ColorRankings::Ranking::First ? Place::FirstRanking : Place::SecondRanking;
    return m_rankings.newArrangement(ranking);
}

bool ColorRun::isPicked(int panel) const
{
    return panel >= 0 && panel < ColorRankings::PanelCount && m_picked.at(std::size_t(panel));
}

ColorRankings::Pick ColorRun::pick(int panel)
{
    // ColorRankings does not check for a panel picked twice, so this check keeps one colour from
    // filling two positions.
    if (isPicked(panel))
        return ColorRankings::Pick::Ignored;
    const ColorRankings::Pick pick = m_rankings.pick(panel);
    if (pick == ColorRankings::Pick::Ignored)
        return pick;
    // The flag is set only once the pick was recorded, so an ignored pick leaves the panel free.
    m_picked.at(std::size_t(panel)) = true;
    if (pick == ColorRankings::Pick::FirstRankingEnded)
        m_place = Place::Countdown;
    else if (pick == ColorRankings::Pick::SecondRankingEnded)
        m_place = Place::BothRanked;
    return pick;
}

bool ColorRun::pressContinue()
{
    if (!m_rankings.pressContinue())
        return false;
    m_place = Place::Result;
    return true;
}

void ColorRun::restart(const QDateTime& started)
{
    // Only the rankings-done counter is reset here; the click count is reset when arrange is next
    // called.
    m_rankings.restart();
    m_picked.fill(false);
    m_place = Place::FirstRanking;
    m_started = started;
}

void ColorRun::reset()
{
    m_rankings.reset();
    m_picked.fill(false);
    m_place = Place::FirstRanking;
}

bool ColorRun::resumeAfterFirstRanking(const QList<int>& storedValues)
{
    if (!m_rankings.resumeAfterFirstRanking(storedValues))
        return false;
    // Every panel counts as picked, so nothing more can be picked until arrange begins the second
    // ranking.
    m_picked.fill(true);
    m_place = Place::Countdown;
    return true;
}

QList<int> ColorRun::firstRanking() const
{
    QList<int> first;
    for (int position = 1; position < ChosenColors::FirstOfSecondRanking; ++position)
        first.append(m_rankings.chosenColors().at(position));
    return first;
}

QStringList ColorRun::pairKeys() const
{
    return calculatePairKeys(m_rankings.chosenColors());
}

QStringList ColorRun::resultTexts(const ColorTestModule& module) const
{
    // lookupColorTexts rewrites the list in place, so it is given a local copy of the keys.
    QStringList keys = pairKeys();
    return module.lookupColorTexts(keys);
}
