#pragma once

#include "EnneagramResult.h"

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <span>

class RandomSource;

// The answers as they are recorded and compared with the answer key.
inline constexpr QLatin1String AnswerYes("Yes");
inline constexpr QLatin1String AnswerNo("No");
inline constexpr QLatin1String AnswerMayBe("May Be");

// The working data of the enneagram test, shared by its windows and kept for
// the whole run of the program: the questions and their answer key, the
// order in which they are presented, the answers given by position, the type
// scores and the outcome of the last scoring. Starting a test clears it.
class EnneagramModule
{
public:
    static constexpr int QuestionCount = 54;
    static constexpr int TypeCount = 9;

    std::array<QString, QuestionCount> QuestionBank;
    std::array<QString, QuestionCount> AnswerKey;
    // Question number shown at each position: a permutation of 0-53.
    std::array<qint16, QuestionCount> QuestionOrder {};
    // The answer given at each position, not per question number.
    std::array<QString, QuestionCount> GivenAnswers;
    TypeScoreTable TypeScores {};
    TypeTextTable TypeNames;
    TypeTextTable TypeDescriptions;
    EnneagramResult Result;
    // When the current order was drawn: the test's start, in UTC. Whoever
    // draws the order notes the time; the module reads no clock.
    QDateTime Started;

    void fillQuestionBank();

    // Clears the order, the answers and the scores, then draws a fresh order.
    // Pending events are let through before every draw to keep the window
    // responsive; a call made from inside them, while the order is half
    // drawn, is refused and returns false.
    bool shuffleQuestions(RandomSource& random, const std::function<void()>& processPendingEvents);
    bool isShuffling() const { return m_shuffling; }

    // Scores the answers given (one point for the expected answer, half a
    // point for "May Be") and sets Result.
    void scoreAnswers();

    QString questionAt(int position) const;

private:
    bool m_shuffling = false;
};

// The type (1 to 9) that a question counts for: six consecutive questions each.
inline int typeOfQuestion(int question)
{
    return question / 6 + 1;
}

bool ArrayIsAllocated(std::span<const qint16> table);
bool ArrayContains(qint16 value, std::span<const qint16> table);
