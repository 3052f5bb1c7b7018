#include "EnneagramKeeping.h"

#include "AppInfo.h"
#include "ComparedResult.h"
#include "ComparisonWindow.h"
#include "EnneagramComparisonView.h"
#include "EnneagramExplanationView.h"
#include "EnneagramModule.h"
#include "EnneagramReportWindow.h"
#include "EnneagramRun.h"
#include "ResultKeeping.h"
#include "Shell.h"

#include <QJsonArray>

namespace {

ComparedResult compared(const KeptResult& kept)
{
    ComparedResult result;
    result.finished = kept.finished;
    const QJsonArray scores = kept.result.value(QLatin1String("scores")).toArray();
    for (std::size_t type = 0; type < result.scores.size() && type < std::size_t(scores.size()); ++type)
        result.scores[type] = scores.at(qsizetype(type)).toDouble();
    return result;
}

QString headline(const EnneagramResult& result)
{
    return QCoreApplication::translate("EnneagramKeeping", "Type %1, %2; wing: %3")
        .arg(result.typeNumber)
        .arg(result.typeName, result.wingName);
}

QJsonObject resultObject(const EnneagramResult& result)
{
    QJsonArray scores;
    for (double score : result.scores)
        scores.append(score);
    return { { QStringLiteral("scores"), scores }, { QStringLiteral("type"), result.typeNumber },
        { QStringLiteral("typeName"), result.typeName }, { QStringLiteral("wing"), result.wingName } };
}

std::optional<EnneagramRun> finishedRun(const EnneagramModule& tables, const KeptResult& kept)
{
    // The kept inputs are a finished draft: order and answers.
    QJsonObject state = kept.inputs;
    state.insert(QStringLiteral("position"), EnneagramRun::QuestionCount);
    return EnneagramRun::fromDraft(tables, state);
}

} // namespace

namespace EnneagramKeeping {

QString checkKept(KeptResult& kept)
{
    const EnneagramModule tables;
    const auto run = finishedRun(tables, kept);
    if (!run)
        return QCoreApplication::translate("EnneagramKeeping",
            "it does not hold %1 answers (yes, no or may be) to the %1 questions, each question once")
            .arg(EnneagramRun::QuestionCount);
    const QJsonObject given = resultObject(run->result());
    for (const char* key : { "scores", "type", "wing" }) {
        if (kept.result.value(QLatin1String(key)) != given.value(QLatin1String(key)))
            return QCoreApplication::translate("EnneagramKeeping", "its \"%1\" is not what its answers give")
                .arg(QLatin1String(key));
    }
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
    kept.started = run.started().isValid() ? run.started().toUTC() : kept.finished;
    kept.programVersion = QLatin1String(Identity::Version);
    kept.inputs = { { QStringLiteral("questionOrder"), order }, { QStringLiteral("answers"), answers } };
    kept.result = resultObject(result);
    kept.headline = headline(result);
    kept.report = reportHtml;
    return kept;
}

void registerTest(ResultKeeping& keeping, EnneagramModule&)
{
    keeping.registerTest({ TestKey, QCoreApplication::translate("EnneagramKeeping", "Enneagram"),
        [](Shell& shell, const KeptResult& kept) {
            EnneagramReportWindow* window = shell.testWindow<EnneagramReportWindow>();
            if (!window) {
                window = new EnneagramReportWindow(shell, nullptr);
                window->placeAndShow();
            }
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
            if (const auto run = finishedRun(tables, kept))
                showEnneagramExplanation(shell, *run);
        } });
}

} // namespace EnneagramKeeping
