/*
 * Turns finished enneagram runs into kept records and checks kept records against their answers.
 * keptResult stores the order and the answers as inputs, together with the scores, type and wing,
 * a headline, the report HTML and the current language. finishedRun rebuilds a run from kept
 * inputs by marking the draft as complete. checkKept relies on it to score the answers again and
 * to compare the result with what was stored. registerTest hands the results window callbacks that
 * show, compare, check, explain and headline a kept record, each built on these helpers.
 */
#include "EnneagramKeeping.h"

#include "AppInfo.h"
#include "ComparedResult.h"
#include "ComparisonWindow.h"
#include "EnneagramComparisonView.h"
#include "EnneagramExplanationView.h"
#include "EnneagramModule.h"
#include "EnneagramReportWindow.h"
#include "EnneagramRun.h"
#include "EnneagramScoring.h"
#include "EnneagramTexts.h"
#include "LanguageTexts.h"
#include "ResultKeeping.h"
#include "Shell.h"
#include "Translation.h"

#include <QJsonArray>

namespace {

ComparedResult compared(const KeptResult& kept)
{
    ComparedResult result;
    result.finished = kept.finished;
    // A missing or non-array "scores" gives an empty array, so no scores are copied. Entries past
    // the fixed array's size are ignored, and a non-number entry reads as 0.
    const QJsonArray scores = kept.result.value(QLatin1String("scores")).toArray();
    for (std::size_t type = 0; type < result.scores.size() && type < std::size_t(scores.size()); ++type)
        result.scores[type] = scores.at(qsizetype(type)).toDouble();
    return result;
}

QString headline(const EnneagramResult& result)
{
    // The two names are filled in one arg call, so a "%" inside a type name is not taken as a
    // placeholder.
    return QCoreApplication::translate("EnneagramKeeping", "Type %1, %2; wing: %3")
        .arg(result.typeNumber)
        .arg(result.typeName, result.wingName);
}

QJsonObject resultObject(const EnneagramResult& result)
{
    QJsonArray scores;
    for (double score : result.scores)
        scores.append(score);
    // These four keys form the kept result. checkKept compares only scores, type and wing, and it
    // remakes typeName.
    return { { QStringLiteral("scores"), scores }, { QStringLiteral("type"), result.typeNumber },
        { QStringLiteral("typeName"), result.typeName }, { QStringLiteral("wing"), result.wingName } };
}

// The result as kept in a language: the type's and the wing's names are
// those of the language the result was taken in.
QJsonObject resultObjectIn(const EnneagramResult& result, const QString& language)
{
    QJsonObject object = resultObject(result);
    const EnneagramTexts& texts = enneagramTexts(language);
    const int wing = decideWing(result.scores, result.typeNumber).wing;
    object.insert(QStringLiteral("typeName"), texts.types.value(result.typeNumber - 1).name);
    // A balanced result stores the translated word "Balanced" instead of a type name as its wing.
    object.insert(QStringLiteral("wing"),
        result.balanced ? LanguageTexts(language).translate("Enneagram", "Balanced")
                        : texts.types.value(wing - 1).name);
    return object;
}

std::optional<EnneagramRun> finishedRun(const EnneagramModule& tables, const KeptResult& kept)
{
    // The kept inputs are a finished draft: order and answers.
    QJsonObject state = kept.inputs;
    // Setting the position to the end makes fromDraft treat the inputs as a completed draft; any
    // position kept in the inputs is overwritten.
    state.insert(QStringLiteral("position"), EnneagramRun::QuestionCount);
    return EnneagramRun::fromDraft(tables, state);
}

} // namespace

namespace EnneagramKeeping {

QString checkKept(KeptResult& kept)
{
    // Tables are built locally because the check runs without the module that registerTest
    // receives.
    const EnneagramModule tables;
    const auto run = finishedRun(tables, kept);
    if (!run)
        return QCoreApplication::translate("EnneagramKeeping",
            "it does not hold %1 answers (yes, no or may be) to the %1 questions, each question once")
            .arg(EnneagramRun::QuestionCount);
    const QJsonObject given = resultObjectIn(run->result(), kept.language);
    // For example, if the kept "type" is 4 but the answers give 5, the reason names "type". The
    // first key that differs decides the message.
    for (const char* key : { "scores", "type", "wing" }) {
        if (kept.result.value(QLatin1String(key)) != given.value(QLatin1String(key)))
            return QCoreApplication::translate("EnneagramKeeping", "its \"%1\" is not what its answers give")
                .arg(QLatin1String(key));
    }
    // On success the stored result is replaced, so typeName and wing read in the kept language and
    // the headline is made anew.
    kept.result = given;
    kept.headline = headline(run->result());
    return {};
}

KeptResult keptResult(const EnneagramRun& run, const QString& reportHtml, const QDateTime& finished)
{
    QJsonArray order;
    QJsonArray answers;
    for (int position = 0; position < EnneagramRun::QuestionCount; ++position) {
        order.append(run.order().at(position));
        answers.append(run.answers().at(position));
    }
    const EnneagramResult& result = run.result();
    KeptResult kept;
    kept.test = TestKey;
    kept.finished = finished.toUTC();
    // When the run has no valid start time, the finish time is used, so started is never left
    // invalid.
    kept.started = run.started().isValid() ? run.started().toUTC() : kept.finished;
    kept.programVersion = QLatin1String(Identity::Version);
    kept.inputs = { { QStringLiteral("questionOrder"), order }, { QStringLiteral("answers"), answers } };
    kept.result = resultObject(result);
    kept.headline = headline(result);
    kept.report = reportHtml;
    // The report was written in the language the suite speaks now.
    kept.language = Translation::current();
    return kept;
}

void registerTest(ResultKeeping& keeping, EnneagramModule& module)
{
    // The module is captured by reference, so it must outlive the registration with the results
    // window.
    keeping.registerTest({ TestKey, QCoreApplication::translate("EnneagramKeeping", "Enneagram"),
        [&module](Shell& shell, const KeptResult& kept) {
            // An open report window is reused; a new one starts without a run and waits for the
            // kept report.
            EnneagramReportWindow* window = shell.testWindow<EnneagramReportWindow>();
            if (!window) {
                window = new EnneagramReportWindow(shell, nullptr);
                window->placeAndShow();
            }
            // Rebuilt from its answers, the report reads in today's language.
            if (auto rebuilt = finishedRun(module, kept))
                window->showKeptResult(
                    kept.report, kept.finished, std::make_shared<const EnneagramRun>(std::move(*rebuilt)));
            else
                window->showKeptReport(kept.report, kept.finished, compared(kept).scores);
            window->bringToFront();
        },
        [](Shell& shell, const KeptResult& a, const KeptResult& b) {
            ComparisonWindow::showComparison(shell,
                QCoreApplication::translate("EnneagramKeeping", "Compare Enneagram Results"),
                new EnneagramComparisonView(compared(a), compared(b)));
        },
        &checkKept,
        [](Shell& shell, const KeptResult& kept) {
            // Checked when it was kept or imported; a run that no longer
            // fits has nothing to explain.
            const EnneagramModule tables;
            // A record whose inputs no longer make a run opens nothing.
            if (const auto run = finishedRun(tables, kept))
                showEnneagramExplanation(shell, *run);
        },
        [](const KeptResult& kept) {
            // Scored again from the answers, in today's words.
            KeptResult rebuilt = kept;
            // The check runs on a copy, so the caller's record is left as it was; a record that
            // fails the check gets an empty headline.
            return checkKept(rebuilt).isEmpty() ? rebuilt.headline : QString();
        } });
}

} // namespace EnneagramKeeping
