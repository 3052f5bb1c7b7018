/*
 * Steps through the 54 positions and keeps only the position itself. Answers are written straight
 * into the module's GivenAnswers, and question text is read from the module. Next and Back do
 * nothing while the module reports it is shuffling, so a half-drawn order is never read.
 */
#include "Questionnaire.h"

#include "EnneagramModule.h"

#include <QCoreApplication>
#include <algorithm>

Questionnaire::Questionnaire(EnneagramModule& module)
    : m_module(module)
{ }

Questionnaire::Step Questionnaire::next(int selected)
{
    // The order is not to be read while it is half drawn.
    if (m_module.isShuffling())
        return Step::Ignored;
    if (isFinished())
        return Step::Score;
    // A selected value of -1, or any value other than Yes or No, is recorded as "May Be".
    m_module.GivenAnswers[m_position] = answerFor(selected);
    ++m_position;
    return isFinished() ? Step::Finished : Step::Shown;
}

std::optional<Questionnaire::Option> Questionnaire::back()
{
    if (m_module.isShuffling() || m_position == 0)
        return std::nullopt;
    --m_position;
    // An empty or unknown recorded answer asks for "May Be" to be selected.
    return optionFor(m_module.GivenAnswers[m_position]);
}

bool Questionnaire::isFinished() const
{
    // resumeAt sets the position unchecked, so a position of 54 or more counts as finished here.
    return m_position >= EnneagramModule::QuestionCount;
}

int Questionnaire::shownPosition() const
{
    // Once finished, the last question stays on screen.
    return std::min(m_position, EnneagramModule::QuestionCount - 1);
}

QString Questionnaire::counterText() const
{
    return QCoreApplication::translate("Enneagram", "Question No. %1 of 54").arg(shownPosition() + 1);
}

QString Questionnaire::questionText() const
{
    return m_module.questionAt(shownPosition());
}

QString Questionnaire::answerFor(int option)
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

Questionnaire::Option Questionnaire::optionFor(const QString& answer)
{
    if (answer == AnswerYes)
        return Yes;
    if (answer == AnswerNo)
        return No;
    return MayBe;
}
