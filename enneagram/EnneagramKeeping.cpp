#include "EnneagramKeeping.h"

#include "AppInfo.h"
#include "ComparedResult.h"
#include "ComparisonWindow.h"
#include "EnneagramComparisonView.h"
#include "EnneagramModule.h"
#include "EnneagramReportWindow.h"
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

KeptResult keptResult(const EnneagramModule& module, const QString& reportHtml, const QDateTime& finished)
{
    QJsonArray order;
    QJsonArray answers;
    for (int position = 0; position < EnneagramModule::QuestionCount; ++position) {
        order.append(module.QuestionOrder.at(position));
        answers.append(module.GivenAnswers.at(position));
    }
    QJsonArray scores;
    for (double score : module.Result.scores)
        scores.append(score);
    const EnneagramResult& result = module.Result;
    KeptResult kept;
    kept.test = TestKey;
    kept.finished = finished.toUTC();
    kept.started = module.Started.isValid() ? module.Started.toUTC() : kept.finished;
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

void registerTest(ResultKeeping& keeping, EnneagramModule& module)
{
    keeping.registerTest({ TestKey, QCoreApplication::translate("EnneagramKeeping", "Enneagram"),
        [&module](Shell& shell, const KeptResult& kept) {
            EnneagramReportWindow* window = shell.testWindow<EnneagramReportWindow>();
            if (!window) {
                window = new EnneagramReportWindow(shell, module);
                window->placeAndShow();
            }
            window->showKeptReport(kept.report, kept.finished);
            window->bringToFront();
        },
        [](Shell& shell, const KeptResult& a, const KeptResult& b) {
            ComparisonWindow::showComparison(shell,
                QCoreApplication::translate("EnneagramKeeping", "Compare Enneagram Results"),
                new EnneagramComparisonView(compared(a), compared(b)));
        } });
}

} // namespace EnneagramKeeping
