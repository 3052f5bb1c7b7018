/*
 * Holds one test run and moves it forward with Next and back with Back. The run is scored through
 * the module tables as soon as its last position is answered. drawn starts a run in a shuffled
 * order. draft and fromDraft save and restore the order, answers, position and start time as JSON;
 * fromDraft checks the draft before it builds a run and rescores a run that is already finished.
 * m_tables points at the module passed in, so that module must outlive the run.
 */
#include "EnneagramRun.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSet>
#include <algorithm>

EnneagramRun::EnneagramRun(const EnneagramModule& tables)
    : m_tables(&tables)
{ }

EnneagramRun EnneagramRun::drawn(
    const EnneagramModule& tables, RandomSource& random, const QDateTime& started)
{
    EnneagramRun run(tables);
    run.m_order = EnneagramModule::shuffleQuestions(random);
    run.m_started = started;
    return run;
}

QJsonObject EnneagramRun::draft() const
{
    QJsonArray order;
    QJsonArray answers;
    for (int i = 0; i < QuestionCount; ++i) {
        order.append(m_order.at(i));
        answers.append(m_answers.at(i));
    }
    return { { QStringLiteral("questionOrder"), order }, { QStringLiteral("answers"), answers },
        { QStringLiteral("position"), m_position },
        { QStringLiteral("started"), m_started.toUTC().toString(Qt::ISODateWithMs) } };
}

std::optional<EnneagramRun> EnneagramRun::fromDraft(const EnneagramModule& tables, const QJsonObject& draft)
{
    const QJsonArray order = draft.value(QStringLiteral("questionOrder")).toArray();
    const QJsonArray answers = draft.value(QStringLiteral("answers")).toArray();
    // A missing or non-numeric position becomes -1 and fails the range check below. A position of
    // QuestionCount is a finished run.
    const int position = draft.value(QStringLiteral("position")).toInt(-1);
    if (order.size() != QuestionCount || answers.size() != QuestionCount || position < 0
        || position > QuestionCount)
        return std::nullopt;
    // The order must hold 54 distinct question numbers, each from 0 to 53.
    QSet<int> seen;
    for (const QJsonValue& value : order) {
        const int question = value.toInt(-1);
        if (question < 0 || question >= QuestionCount || seen.contains(question))
            return std::nullopt;
        seen.insert(question);
    }
    const QStringList known { AnswerYes, AnswerNo, AnswerMayBe };
    // Positions at or after the one on show may hold an empty answer or a known one, as a Back
    // leaves them.
    for (int i = 0; i < QuestionCount; ++i) {
        const QString answer = answers.at(i).toString();
        // Every position before the one on show is answered; none after it.
        if (i < position ? !known.contains(answer) : !answer.isEmpty() && !known.contains(answer))
            return std::nullopt;
    }
    EnneagramRun run(tables);
    for (int i = 0; i < QuestionCount; ++i) {
        run.m_order[i] = qint16(order.at(i).toInt());
        run.m_answers[i] = answers.at(i).toString();
    }
    run.m_position = position;
    // The answer last given stays selected, as after a Next.
    if (position > 0)
        run.m_selected = optionFor(run.m_answers[position - 1]);
    // A finished draft is scored again from its answers; no scores are read from the draft.
    if (run.isFinished())
        run.m_result = tables.score(run.m_order, run.m_answers);
    // A draft without its start time leaves it unknown; the result then
    // counts as started when it finished.
    run.m_started
        = QDateTime::fromString(draft.value(QStringLiteral("started")).toString(), Qt::ISODateWithMs);
    return run;
}

void EnneagramRun::select(int option)
{
    // Any value other than Yes or No, including -1, selects MayBe.
    m_selected = option == Yes || option == No ? Option(option) : MayBe;
}

EnneagramRun::Step EnneagramRun::next()
{
    // At a finished run a Next records nothing; it only asks for the result.
    if (isFinished())
        return Step::Score;
    // m_selected is left as it is, so the next question opens with the same option selected.
    m_answers[m_position] = answerFor(m_selected);
    ++m_position;
    if (!isFinished())
        return Step::Shown;
    m_result = m_tables->score(m_order, m_answers);
    return Step::Finished;
}

bool EnneagramRun::back()
{
    if (m_position == 0)
        return false;
    --m_position;
    m_selected = optionFor(m_answers[m_position]);
    // Going back from a finished run leaves it unfinished again, so its scores are cleared until
    // the 54th answer is recorded once more.
    m_result = {};
    return true;
}

int EnneagramRun::shownPosition() const
{
    // Once finished, the last question stays on screen.
    return std::min(m_position, QuestionCount - 1);
}

QString EnneagramRun::counterText() const
{
    // Position 0 shows as question 1. A finished run still shows 54.
    return QCoreApplication::translate("Enneagram", "Question No. %1 of 54").arg(shownPosition() + 1);
}

QString EnneagramRun::questionText() const
{
    return questionTextAt(shownPosition());
}

int EnneagramRun::questionAt(int position) const
{
    // A position out of range gives -1 rather than reading past the order.
    return position >= 0 && position < QuestionCount ? m_order[position] : -1;
}

QString EnneagramRun::questionTextAt(int position) const
{
    return m_tables->question(questionAt(position));
}

QString EnneagramRun::answerFor(int option)
{
    switch (option) {
    case Yes:
        return AnswerYes;
    case No:
        return AnswerNo;
    default:
        return AnswerMayBe;
    }
}

EnneagramRun::Option EnneagramRun::optionFor(const QString& answer)
{
    if (answer == AnswerYes)
        return Yes;
    if (answer == AnswerNo)
        return No;
    // An empty answer, as at a position not yet reached, also maps to MayBe.
    return MayBe;
}
