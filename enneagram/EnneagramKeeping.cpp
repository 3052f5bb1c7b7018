#include "EnneagramKeeping.h"

#include "AppInfo.h"
#include "EnneagramModule.h"
#include "EnneagramReportWindow.h"
#include "ResultKeeping.h"
#include "Shell.h"

#include <QJsonArray>

namespace EnneagramKeeping {

KeptResult keptResult(const EnneagramModule& module, const QString& reportHtml)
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
    kept.started = module.Started.isValid() ? module.Started.toUTC() : QDateTime::currentDateTimeUtc();
    kept.finished = QDateTime::currentDateTimeUtc();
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

void registerTest(ResultKeeping& keeping)
{
    keeping.registerTest({ TestKey, QCoreApplication::translate("EnneagramKeeping", "Enneagram"),
        [](Shell& shell, const KeptResult& kept) {
            EnneagramReportWindow* window = shell.testWindow<EnneagramReportWindow>();
            if (!window) {
                window = new EnneagramReportWindow(shell, EnneagramModule::program());
                window->placeAndShow();
            }
            window->showKeptReport(kept.report);
            window->bringToFront();
        },
        {} });
}

} // namespace EnneagramKeeping
