/*
 * Gives the test's fixed questions, answer key and type texts from enneagramTexts(), scores a run
 * against them and draws a random question order. Lookups out of range return an empty string.
 * score gathers the nine names and descriptions and the key for all 54 questions, has
 * scoreEnneagram compute the scores, decision and wing, and has resultOf assemble the result. The
 * array helpers serve the draw, which rejects any value already in the order.
 */
#include "EnneagramModule.h"

#include "EnneagramScoring.h"
#include "EnneagramTexts.h"
#include "RandomSource.h"

#include <algorithm>
#include <cmath>

QString EnneagramModule::question(int number) const
{
    // Numbers outside 0 to 53 give an empty string.
    return number >= 0 && number < QuestionCount ? enneagramTexts().questions.at(number).text : QString();
}

QString EnneagramModule::expectedAnswer(int number) const
{
    return number >= 0 && number < QuestionCount ? enneagramTexts().questions.at(number).expected : QString();
}

QString EnneagramModule::typeName(int type) const
{
    // Types 1 to 9 map to entries 0 to 8.
    return type >= 1 && type <= TypeCount ? enneagramTexts().types.at(type - 1).name : QString();
}

QString EnneagramModule::typeDescription(int type) const
{
    return type >= 1 && type <= TypeCount ? enneagramTexts().types.at(type - 1).description : QString();
}

EnneagramResult EnneagramModule::score(const QuestionOrder& order, const GivenAnswers& answers) const
{
    TypeTextTable names;
    TypeTextTable descriptions;
    for (int type = 1; type <= TypeCount; ++type) {
        names[type - 1] = typeName(type);
        descriptions[type - 1] = typeDescription(type);
    }
    std::array<QString, QuestionCount> answerKey;
    for (int number = 0; number < QuestionCount; ++number)
        answerKey[number] = expectedAnswer(number);
    // The key is indexed by question number and the answers by position; the order is passed along
    // with both.
    const EnneagramScoring scoring = scoreEnneagram(order, answers, answerKey);
    return resultOf(scoring.scores, scoring.decision, scoring.wing, names, descriptions);
}

QuestionOrder EnneagramModule::shuffleQuestions(RandomSource& random)
{
    QuestionOrder order {};
    random.seedFromClock();
    // Unfilled positions hold 0, so the draw runs from 1 to 54 to keep clear
    // of them; 54 then stands for question 0 and is replaced at the end.
    for (int position = 0; position < QuestionCount; ++position) {
        qint16 value = 0;
        // The value is drawn again while it is already anywhere in the order, unfilled zeros
        // included, so 0 is never accepted and no number repeats.
        do {
            // For example, next() returning 0.5 gives floor(0.5 * 54 + 1) = 28.
            value = static_cast<qint16>(std::floor(random.next() * QuestionCount + 1));
        } while (ArrayContains(value, order));
        order[position] = value;
    }
    // The value 54 was drawn in place of question 0; if 54 is not in the order, nothing is
    // changed.
    const auto last = std::find(order.begin(), order.end(), QuestionCount);
    if (last != order.end())
        *last = 0;
    return order;
}

bool ArrayIsAllocated(std::span<const qint16> table)
{
    // An empty span counts as not allocated.
    return !table.empty();
}

bool ArrayContains(qint16 value, std::span<const qint16> table)
{
    // An empty table contains nothing, so any value is absent.
    if (!ArrayIsAllocated(table))
        return false;
    return std::find(table.begin(), table.end(), value) != table.end();
}
