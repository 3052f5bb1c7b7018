#pragma once

#include <QString>
#include <optional>

class EnneagramModule;

// The questionnaire's steps through the 54 positions, without the window:
// Next records the selected answer at the current position and moves on,
// Back returns to the previous position and tells which answer to select.
// After the 54th answer the questionnaire is finished; a further Next asks
// for the scoring.
class Questionnaire
{
public:
    // The answer options in the order they are shown.
    enum Option { Yes = 0, No = 1, MayBe = 2 };

    enum class Step {
        Ignored, // nothing done: the question order is being drawn
        Shown, // the answer is recorded and the next question is on screen
        Finished, // the 54th answer is recorded; the last question stays
        Score, // nothing recorded: time to score and show the result
    };

    explicit Questionnaire(EnneagramModule& module);

    // selected: the option that is selected, or -1 for none ("May Be").
    Step next(int selected);
    // The option to select for the recorded answer at the position returned
    // to; nothing when there is no earlier position.
    std::optional<Option> back();

    int currentPosition() const { return m_position; }
    // Goes on at a position of a questionnaire kept unfinished.
    void resumeAt(int position) { m_position = position; }
    bool isFinished() const;
    // "Question No. n of 54" and the question text as they stand on screen.
    QString counterText() const;
    QString questionText() const;

    static QString answerFor(int option);
    static Option optionFor(const QString& answer);

private:
    int shownPosition() const;

    EnneagramModule& m_module;
    int m_position = 0;
};
