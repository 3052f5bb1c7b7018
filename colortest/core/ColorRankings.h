#pragma once

#include "ChosenColors.h"
#include "PanelLayout.h"

#include <QList>

class RandomSource;

// The two rankings of a test run and the countdown between them, without any
// widget: which colour each panel shows, the choices in the order picked, and
// the counters that decide what a click, a timer tick or a Continue press
// does next. The colour test window shows what this says.
class ColorRankings
{
public:
    enum class Ranking { First = 0, Second = 1 };
    enum class Pick {
        Recorded, // more panels to go in this ranking
        FirstRankingEnded, // the countdown starts
        SecondRankingEnded, // the result may be shown
        Ignored, // the ranking was already complete
    };

    static constexpr int PanelCount = 8;
    static constexpr int CountdownSeconds = 60;

    explicit ColorRankings(RandomSource& random);

    // A fresh arrangement for the ranking; no panel of it is chosen yet.
    const PanelLayout& newArrangement(Ranking ranking);
    const PanelLayout& arrangement(Ranking ranking) const;

    // The stored value of the colour that a panel (0-7) shows in the ranking
    // under way.
    int panelColor(int panel) const;

    // Records the colour of the panel at the next position of the ranking
    // under way.
    Pick pick(int panel);

    // One step of the countdown; true once it has run out.
    bool countdownStep();

    // true on the second press of a run, when the result is due.
    bool pressContinue();

    // Back to the first ranking (the restart from the result page).
    void restart() { m_rankingsDone = 0; }
    // Forgets the ranking under way (Exit and unload).
    void reset();
    // Whether the stored values are a ranking: the eight palette colours,
    // each once.
    static bool isRanking(const QList<int>& storedValues);
    // Goes on from a first ranking kept earlier (eight stored values, most
    // liked first): the countdown starts again in full. False, and nothing
    // changed, when the values are not the eight colours of the palette.
    bool resumeAfterFirstRanking(const QList<int>& storedValues);

    int clickCount() const { return m_clickCount; }
    int rankingsDone() const { return m_rankingsDone; }
    int secondsLeft() const { return m_secondsLeft; }
    int continuePresses() const { return m_continuePresses; }
    const ChosenColors& chosenColors() const { return m_chosen; }

private:
    Ranking current() const { return m_rankingsDone == 0 ? Ranking::First : Ranking::Second; }

    RandomSource& m_random;
    PanelLayout m_arrangements[2] {};
    ChosenColors m_chosen;
    int m_clickCount = 0;
    int m_rankingsDone = 0;
    int m_secondsLeft = 0;
    int m_continuePresses = 0;
};
