#include "EnneagramKeeping.h"

#include "AppInfo.h"
#include "ComparedResult.h"
#include "ComparisonWindow.h"
#include "EnneagramComparisonView.h"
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

} // namespace

namespace EnneagramKeeping {

KeptResult keptResult(const EnneagramRun& run, const QString& reportHtml, const QDateTime& finished)
{
    QJsonArray order;
    QJsonArray answers;
    for (int position = 0; position < EnneagramRun::QuestionCount; ++position) {
        order.append(run.order().at(position));
        answers.append(run.answers().at(position));
    }
    const EnneagramResult& result = run.result();
    QJsonArray scores;
    for (double score : result.scores)
        scores.append(score);
    KeptResult kept;
    kept.test = TestKey;
    kept.finished = finished.toUTC();
    kept.started = run.started().isValid() ? run.started().toUTC() : kept.finished;
    kept.programVersion = QLatin1String(Identity::Version);
    kept.inputs = { { QStringLiteral("questionOrder"), order }, { QStringLiteral("answers"), answers } };
    kept.result = { { QStringLiteral("scores"), scores }, { QStringLiteral("type"), result.typeNumber },
        { QStringLiteral("typeName"), result.typeName }, { QStringLiteral("wing"), result.wingName } };
    kept.headline = QCoreApplication::translate("EnneagramKeeping", "Type %1, %2; wing: %3")
                        .arg(result.typeNumber)
                        .arg(result.typeName, result.wingName);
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
            window->showKeptReport(kept.report);
            window->bringToFront();
        },
        [](Shell& shell, const KeptResult& a, const KeptResult& b) {
            ComparisonWindow::showComparison(shell,
                QCoreApplication::translate("EnneagramKeeping", "Compare Enneagram Results"),
                new EnneagramComparisonView(compared(a), compared(b)));
        } });
}

} // namespace EnneagramKeeping
