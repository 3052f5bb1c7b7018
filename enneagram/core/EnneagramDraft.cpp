/*
 * Turns the questionnaire state held in the module into a JSON object and back. state writes the
 * question order, the answers, the position and the start time. restore reads the same keys and
 * checks every part. It writes into the module only when all of it fits, and returns the position
 * to resume at.
 */
#include "EnneagramDraft.h"

#include "EnneagramModule.h"

#include <QJsonArray>
#include <QSet>

namespace EnneagramDraft {

QJsonObject state(const EnneagramModule& module, int position)
{
    QJsonArray order;
    QJsonArray answers;
    for (int i = 0; i < EnneagramModule::QuestionCount; ++i) {
        order.append(module.QuestionOrder.at(i));
        answers.append(module.GivenAnswers.at(i));
    }
    // The start time is stored in UTC with milliseconds, and restore reads it back in the same
    // format.
    return { { QStringLiteral("questionOrder"), order }, { QStringLiteral("answers"), answers },
        { QStringLiteral("position"), position },
        { QStringLiteral("started"), module.Started.toUTC().toString(Qt::ISODateWithMs) } };
}

std::optional<int> restore(EnneagramModule& module, const QJsonObject& state)
{
    const QJsonArray order = state.value(QStringLiteral("questionOrder")).toArray();
    const QJsonArray answers = state.value(QStringLiteral("answers")).toArray();
    // A missing or non-number position reads as -1 and is rejected. Position 54 is allowed and
    // means every question is answered.
    const int position = state.value(QStringLiteral("position")).toInt(-1);
    if (order.size() != EnneagramModule::QuestionCount || answers.size() != EnneagramModule::QuestionCount
        || position < 0 || position > EnneagramModule::QuestionCount)
        return std::nullopt;
    QSet<int> seen;
    for (const QJsonValue& value : order) {
        const int question = value.toInt(-1);
        // Fifty-four distinct numbers, each from 0 to 53, make the order a permutation; a repeated
        // or out-of-range value rejects the draft.
        if (question < 0 || question >= EnneagramModule::QuestionCount || seen.contains(question))
            return std::nullopt;
        seen.insert(question);
    }
    const QStringList known { AnswerYes, AnswerNo, AnswerMayBe };
    for (int i = 0; i < EnneagramModule::QuestionCount; ++i) {
        const QString answer = answers.at(i).toString();
        // Every position before the one on show is answered; none after it.
        if (i < position ? !known.contains(answer) : !answer.isEmpty() && !known.contains(answer))
            return std::nullopt;
    }
    // Reached only when every check has passed, so a rejected draft leaves the module as it was.
    for (int i = 0; i < EnneagramModule::QuestionCount; ++i) {
        module.QuestionOrder[i] = qint16(order.at(i).toInt());
        module.GivenAnswers[i] = answers.at(i).toString();
    }
    // Scores left from any earlier run are cleared.
    module.TypeScores.fill(0.0);
    // A draft without its start time leaves it unknown; the result then
    // counts as started when it finished.
    module.Started
        = QDateTime::fromString(state.value(QStringLiteral("started")).toString(), Qt::ISODateWithMs);
    return position;
}

} // namespace EnneagramDraft
