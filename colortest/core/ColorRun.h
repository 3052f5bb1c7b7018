#pragma once

#include "ColorRankings.h"

#include <QDateTime>
#include <QStringList>
#include <array>

class ColorTestModule;

// One run of the colour test, from the first pick to the result: both
// rankings and the countdown between them (ColorRankings), the panels picked
// so far in the ranking under way, where the run stands and when it began.
// The colour test window shows what it holds and sends it every pick, tick
// and press; the result, the report and the kept result are made from it.
class ColorRun
{
public:
    enum class Place {
        FirstRanking, // picking the first ranking
        Countdown, // the wait before the second ranking
        SecondRanking,
        BothRanked, // the result waits for Display Result
        Result, // the result is on show
    };

    ColorRun(RandomSource& random, const QDateTime& started);

    Place place() const { return m_place; }
    QDateTime started() const { return m_started; }
    const ColorRankings& rankings() const { return m_rankings; }

    // A fresh arrangement for the ranking, none of its panels picked.
    const PanelLayout& arrange(ColorRankings::Ranking ranking);
    bool isPicked(int panel) const;
    // A panel picked in the ranking under way; a panel picked already is
    // ignored.
    ColorRankings::Pick pick(int panel);
    // One second of the countdown; true once it has run out.
    bool countdownStep() { return m_rankings.countdownStep(); }
    // Continue or Display Result; true when the result is due.
    bool pressContinue();
    // Back to the first ranking, begun anew at started.
    void restart(const QDateTime& started);
    // Forgets the ranking under way (Exit and unload).
    void reset();
    // Goes on from a first ranking kept in a draft: the countdown starts
    // again in full. False, and nothing changed, when it is no ranking.
    bool resumeAfterFirstRanking(const QList<int>& storedValues);

    // The first ranking's colours, most liked first.
    QList<int> firstRanking() const;
    // The ten pair keys of both rankings, and the texts they stand for.
    QStringList pairKeys() const;
    QStringList resultTexts(const ColorTestModule& module) const;

private:
    ColorRankings m_rankings;
    std::array<bool, ColorRankings::PanelCount> m_picked {};
    Place m_place = Place::FirstRanking;
    QDateTime m_started;
};
