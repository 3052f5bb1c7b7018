#include "EnneagramModule.h"

#include "EnneagramScoring.h"
#include "EnneagramTexts.h"
#include "RandomSource.h"

#include <algorithm>
#include <cmath>

namespace {

// Marks the shuffle as running for as long as it is on the stack.
class ShuffleGuard
{
public:
    explicit ShuffleGuard(bool& flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~ShuffleGuard() { m_flag = false; }
    ShuffleGuard(const ShuffleGuard&) = delete;
    ShuffleGuard& operator=(const ShuffleGuard&) = delete;

private:
    bool& m_flag;
};

} // namespace

void EnneagramModule::fillQuestionBank()
{
    const EnneagramTexts& texts = enneagramTexts();
    for (int i = 0; i < QuestionCount; ++i) {
        QuestionBank[i] = texts.questions.at(i).text;
        AnswerKey[i] = texts.questions.at(i).expected;
    }
}

bool EnneagramModule::shuffleQuestions(
    RandomSource& random, const std::function<void()>& processPendingEvents)
{
    if (m_shuffling)
        return false;
    const ShuffleGuard guard(m_shuffling);

    QuestionOrder.fill(0);
    GivenAnswers.fill(QString());
    TypeScores.fill(0.0);
    Started = QDateTime();

    random.seedFromClock();
    // Unfilled positions hold 0, so the draw runs from 1 to 54 to keep clear
    // of them; 54 then stands for question 0 and is replaced at the end.
    for (int position = 0; position < QuestionCount; ++position) {
        qint16 value = 0;
        do {
            if (processPendingEvents)
                processPendingEvents();
            value = static_cast<qint16>(std::floor(random.next() * QuestionCount + 1));
        } while (ArrayContains(value, QuestionOrder));
        QuestionOrder[position] = value;
    }
    const auto last = std::find(QuestionOrder.begin(), QuestionOrder.end(), QuestionCount);
    if (last != QuestionOrder.end())
        *last = 0;
    return true;
}

void EnneagramModule::scoreAnswers()
{
    const EnneagramTexts& texts = enneagramTexts();
    for (int i = 0; i < TypeCount; ++i) {
        TypeNames[i] = texts.types.at(i).name;
        TypeDescriptions[i] = texts.types.at(i).description;
    }

    // Scoring starts from zero, so that scoring the same answers twice gives
    // the same outcome.
    const EnneagramScoring scoring = scoreEnneagram(QuestionOrder, GivenAnswers, AnswerKey);
    TypeScores = scoring.scores;
    Result = resultOf(scoring.scores, scoring.decision, scoring.wing, TypeNames, TypeDescriptions);
}

QString EnneagramModule::questionAt(int position) const
{
    if (position < 0 || position >= QuestionCount)
        return {};
    const int question = QuestionOrder[position];
    return question >= 0 && question < QuestionCount ? QuestionBank[question] : QString();
}

bool ArrayIsAllocated(std::span<const qint16> table)
{
    return !table.empty();
}

bool ArrayContains(qint16 value, std::span<const qint16> table)
{
    if (!ArrayIsAllocated(table))
        return false;
    return std::find(table.begin(), table.end(), value) != table.end();
}
