/*
 * Writes the step-by-step explanation of an enneagram result. showEnneagramExplanation scores the
 * answers against each question's expected answer, then opens an explanation window whose callback
 * runs writeEnneagramExplanation. The text covers, in order: the scoring rule, all nine scores
 * with the shown type's line marked, the shown type's six questions with what each answer earned,
 * why that type was chosen, and how the wing was picked. All texts are translated under the
 * context EnneagramExplanation.
 */
#include "EnneagramExplanationView.h"

#include "EnneagramModule.h"
#include "EnneagramRun.h"
#include "EnneagramScoring.h"
#include "EnneagramTexts.h"
#include "ExplainWindow.h"
#include "ExplanationWriter.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString number(double value)
{
    // Scores such as 4.5 are written in the user's locale, with a decimal comma where the locale
    // uses one.
    return QLocale().toString(value);
}

QString typeCalled(const EnneagramTexts& texts, int type)
{
    return QCoreApplication::translate("EnneagramExplanation", "type %1, %2")
        .arg(type)
        .arg(texts.types.at(type - 1).name);
}

QString pointsText(double points)
{
    // Exact comparisons are sound because 1 and 0.5 are exactly representable; any other value, 0
    // included, reads as no points.
    if (points == 1.0)
        return QCoreApplication::translate("EnneagramExplanation", "1 point");
    if (points == 0.5)
        return QCoreApplication::translate("EnneagramExplanation", "half a point");
    return QCoreApplication::translate("EnneagramExplanation", "no points");
}

QString answerText(const QString& answer)
{
    // The answers are the program's own words, shown as the buttons show them.
    return QCoreApplication::translate("EnneagramExplanation", "\u201c%1\u201d").arg(answer);
}

void writeDecision(ExplanationWriter& out, const EnneagramScoring& scoring, const EnneagramTexts& texts)
{
    const TypeDecision& decision = scoring.decision;
    out.heading(
        QCoreApplication::translate("EnneagramExplanation", "Why %1").arg(typeCalled(texts, decision.type)));
    // A clear winner gets one paragraph with its margin over the runner-up; only a tie goes on to
    // list the tied types and add the second paragraph.
    if (!decision.decidedByTie()) {
        out.paragraph(QCoreApplication::translate("EnneagramExplanation",
            "It scored highest, %1 of 6. The next best was %2 with %3: %4 point(s) behind.")
                          .arg(number(decision.score), typeCalled(texts, decision.runnerUp),
                              number(decision.runnerUpScore), number(decision.margin)));
        return;
    }
    QStringList tied;
    for (const int type : decision.tiedWith)
        tied.append(QString::number(type));
    // Counted apart: the text collector misses a text whose count is a cast.
    const int others = static_cast<int>(decision.tiedWith.size());
    // %n is filled from others and selects the plural form; arg then fills %1 to %3. With types 4
    // and 7 tied, an English locale lists them as "4 and 7".
    out.paragraph(QCoreApplication::translate("EnneagramExplanation",
        "It shares the highest score, %1 of 6, with %n other type(s) (%2). When scores tie, the type with "
        "the higher number is shown, so it was chosen over %3, which would otherwise have come next.",
        nullptr, others)
                      .arg(number(decision.score), QLocale().createSeparatedList(tied),
                          typeCalled(texts, decision.runnerUp)));
    out.paragraph(QCoreApplication::translate("EnneagramExplanation",
        "A tie means your answers lean no more to one of these types than to the others: reading the "
        "descriptions of all of them may tell you more than the one shown."));
}

void writeWing(ExplanationWriter& out, const EnneagramScoring& scoring, const EnneagramTexts& texts)
{
    const WingDecision& wing = scoring.wing;
    out.heading(QCoreApplication::translate("EnneagramExplanation", "The wing"));
    const QString neighbours = QCoreApplication::translate("EnneagramExplanation",
        "The wing is the neighbour of your type on the circle of nine that scored higher. Your type's "
        "neighbours are %1, with %2, and %3, with %4.")
                                   .arg(typeCalled(texts, wing.before), number(wing.beforeScore),
                                       typeCalled(texts, wing.after), number(wing.afterScore));
    // When both neighbours score the same, there is no margin to report, so the paragraph ends
    // with the balanced sentence instead.
    if (wing.balanced) {
        out.paragraph(neighbours + QLatin1Char(' ')
            + QCoreApplication::translate("EnneagramExplanation",
                "They scored the same, so neither leans more: the wing is balanced between them."));
        return;
    }
    out.paragraph(neighbours + QLatin1Char(' ')
        + QCoreApplication::translate("EnneagramExplanation", "%1 scored %2 more, so it is the wing.")
              .arg(typeCalled(texts, wing.wing), number(wing.margin())));
}

} // namespace

void writeEnneagramExplanation(
    ExplanationWriter& out, const EnneagramScoring& scoring, const EnneagramTexts& texts)
{
    out.heading(
        QCoreApplication::translate("EnneagramExplanation", "How your enneagram result was worked out"));
    out.paragraph(QCoreApplication::translate("EnneagramExplanation",
        "Each of the 54 questions counts for one of the nine types, six questions each. An answer that fits "
        "the type adds a point, \u201cMay Be\u201d adds half a point, and the other answer adds nothing, so "
        "every type scores from 0 to 6. The chart shows each score as a share of 6."));

    out.heading(QCoreApplication::translate("EnneagramExplanation", "Your nine scores"));
    for (int type = 1; type <= 9; ++type) {
        const double score = scoring.scores[type - 1];
        // The arg calls fill %1 with the type, %2 and %3 with the name and score, and %4 with the
        // percent; the final argument is true only on the line of the decided type.
        out.paragraph(QCoreApplication::translate("EnneagramExplanation", "Type %1, %2: %3 of 6 (%4%)")
                          .arg(type)
                          .arg(texts.types.at(type - 1).name, number(score))
                          .arg(percentOfMaximum(score)),
            type == scoring.decision.type);
    }

    const int shown = scoring.decision.type;
    out.heading(QCoreApplication::translate("EnneagramExplanation", "The six questions of %1")
                    .arg(typeCalled(texts, shown)));
    // contributions is indexed from 0 by type, so the shown type's questions sit at shown - 1.
    for (const QuestionContribution& item : scoring.contributions[shown - 1]) {
        out.subheading(texts.questions.at(item.question).text);
        QString how;
        // Three wordings: a full point says the answer fits; half a point names only the answer;
        // no points also names the answer that would have fit.
        if (item.points == 1.0)
            how = QCoreApplication::translate(
                "EnneagramExplanation", "You answered %1, which fits this type: %2.")
                      .arg(answerText(item.answer), pointsText(item.points));
        else if (item.points == 0.5)
            how = QCoreApplication::translate("EnneagramExplanation", "You answered %1: %2.")
                      .arg(answerText(item.answer), pointsText(item.points));
        else
            how = QCoreApplication::translate(
                "EnneagramExplanation", "You answered %1; %2 fits this type: %3.")
                      .arg(answerText(item.answer), answerText(item.expected), pointsText(item.points));
        out.paragraph(how);
    }

    writeDecision(out, scoring, texts);
    writeWing(out, scoring, texts);
}

void showEnneagramExplanation(
    Shell& shell, std::span<const qint16, 54> questionOrder, std::span<const QString, 54> answers)
{
    const EnneagramTexts& texts = enneagramTexts();
    std::array<QString, 54> key;
    // key[q] is the expected answer of question q, taken from the texts in question-number order.
    for (int question = 0; question < EnneagramModule::QuestionCount; ++question)
        key[question] = texts.questions.at(question).expected;
    const EnneagramScoring scoring = scoreEnneagram(questionOrder, answers, key);
    // scoring is a local held by reference in the callback, so the callback is valid only while
    // this function is running.
    ExplainWindow::showExplanation(shell,
        QCoreApplication::translate("EnneagramExplanation", "How Your Enneagram Result Was Worked Out"),
        [&](ExplanationWriter& out) { writeEnneagramExplanation(out, scoring, texts); });
}

void showEnneagramExplanation(Shell& shell, const EnneagramRun& run)
{
    // Reads the question order and the answers from the run and takes the same scoring path as a
    // direct call.
    showEnneagramExplanation(shell, run.order(), run.answers());
}
