#pragma once

#include "EnneagramResult.h"

#include <QLatin1String>
#include <QString>
#include <QtGlobal>
#include <array>
#include <span>

class RandomSource;

// The answers as they are recorded and compared with the answer key.
inline constexpr QLatin1String AnswerYes("Yes");
inline constexpr QLatin1String AnswerNo("No");
inline constexpr QLatin1String AnswerMayBe("May Be");

// Question number shown at each position: a permutation of 0-53.
using QuestionOrder = std::array<qint16, 54>;
// The answer given at each position, not per question number.
using GivenAnswers = std::array<QString, 54>;

// The fixed tables of the enneagram test, the same for every run: the
// question bank and its answer key, the names and descriptions of the nine
// types, and the scoring that reads them. What one run of the test holds
// (order, answers, place, result) is an EnneagramRun.
class EnneagramModule
{
public:
    static constexpr int QuestionCount = 54;
    static constexpr int TypeCount = 9;

    // Question numbers count from 0, types from 1.
    QString question(int number) const;
    QString expectedAnswer(int number) const;
    QString typeName(int type) const;
    QString typeDescription(int type) const;

    // Scores the answers given (one point for the expected answer, half a
    // point for "May Be"), then picks the type and its wing.
    EnneagramResult score(const QuestionOrder& order, const GivenAnswers& answers) const;

    // Draws a fresh random order. The draw rejects numbers already drawn;
    // it lets no event through, so nothing else runs until the order is whole.
    static QuestionOrder shuffleQuestions(RandomSource& random);
};

// The type (1 to 9) that a question counts for: six consecutive questions each.
inline int typeOfQuestion(int question)
{
    return question / 6 + 1;
}

bool ArrayIsAllocated(std::span<const qint16> table);
bool ArrayContains(qint16 value, std::span<const qint16> table);
