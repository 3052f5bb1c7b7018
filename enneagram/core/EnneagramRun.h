#pragma once

#include "EnneagramModule.h"

#include <QDateTime>
#include <QJsonObject>
#include <optional>

// One run of the enneagram test, from the drawn order to the scored result:
// the question order, the answer given at each position, the position on
// show with the answer selected there, the start time and, once all 54 are
// answered, the scores, type and wing. The windows show what it holds and
// send it the user's steps; the result window, the report, the kept result
// and the draft are all made from it.
//
// Next records the selected answer at the current position and moves on;
// the Next that records the 54th answer finishes the run and scores it, with
// the last question still on show; a further Next asks for the result. Back
// returns to the previous position and selects the answer recorded there.
class EnneagramRun
{
public:
    static constexpr int QuestionCount = EnneagramModule::QuestionCount;

    // The answer options in the order they are shown.
    enum Option { Yes = 0, No = 1, MayBe = 2 };

    enum class Step {
        Shown, // the answer is recorded and the next question is on screen
        Finished, // the 54th answer is recorded and scored; the last question stays
        Score, // nothing recorded: time to show the result
    };

    // An empty run: every position shows question 0 and nothing is answered.
    explicit EnneagramRun(const EnneagramModule& tables);
    // A fresh run in a newly drawn order, begun at started.
    static EnneagramRun drawn(const EnneagramModule& tables, RandomSource& random, const QDateTime& started);
    // A run as kept in a draft; nothing when the draft does not fit (an order
    // that is no permutation, an unknown answer, a position out of range).
    static std::optional<EnneagramRun> fromDraft(const EnneagramModule& tables, const QJsonObject& draft);
    // What a draft keeps: order, answers, position and start.
    QJsonObject draft() const;

    // The option the user selected on the question on show.
    void select(int option);
    Option selected() const { return m_selected; }
    Step next();
    // Whether there was an earlier position to go back to.
    bool back();

    int position() const { return m_position; }
    bool isFinished() const { return m_position >= QuestionCount; }
    // "Question No. n of 54" and the question text as they stand on screen.
    QString counterText() const;
    QString questionText() const;
    // The question number and its text at a position (0-53).
    int questionAt(int position) const;
    QString questionTextAt(int position) const;

    const QuestionOrder& order() const { return m_order; }
    const GivenAnswers& answers() const { return m_answers; }
    // Unknown for a run restored from a draft that did not say.
    QDateTime started() const { return m_started; }
    // The scored outcome; all zero until the run is finished.
    const EnneagramResult& result() const { return m_result; }
    const EnneagramModule& tables() const { return *m_tables; }

    static QString answerFor(int option);
    static Option optionFor(const QString& answer);

private:
    int shownPosition() const;

    const EnneagramModule* m_tables;
    QuestionOrder m_order {};
    GivenAnswers m_answers;
    int m_position = 0;
    Option m_selected = Yes;
    QDateTime m_started;
    EnneagramResult m_result;
};
