#include "GraphologyKeeping.h"

#include "AppInfo.h"
#include "ChoiceStore.h"
#include "GraphologyReportWindow.h"
#include "ResultKeeping.h"
#include "Shell.h"

#include <QJsonArray>

namespace GraphologyKeeping {

KeptResult keptResult(const GraphologySubject& subject, const QList<QList<bool>>& selections,
    const ChoiceStore& choices, const QString& reportHtml, const QDateTime& started)
{
    QJsonArray steps;
    QJsonArray readings;
    QString firstReading;
    for (int feature = 0; feature < selections.size(); ++feature) {
        QJsonArray chosen;
        for (int option = 0; option < selections.at(feature).size(); ++option) {
            if (selections.at(feature).at(option))
                chosen.append(option);
        }
        steps.append(chosen);
        QJsonArray captions;
        for (const ChoicePair& pair : choices.pairs(feature)) {
            if (pair.isEmpty())
                continue;
            captions.append(pair.caption);
            if (firstReading.isEmpty())
                firstReading = pair.caption;
        }
        readings.append(captions);
    }
    KeptResult kept;
    kept.test = TestKey;
    kept.started = started.toUTC();
    kept.finished = QDateTime::currentDateTimeUtc();
    kept.programVersion = QLatin1String(Identity::Version);
    kept.inputs = { { QStringLiteral("firstName"), subject.firstName },
        { QStringLiteral("lastName"), subject.lastName }, { QStringLiteral("sex"), subject.sex },
        { QStringLiteral("choices"), steps } };
    kept.result = { { QStringLiteral("readings"), readings } };
    kept.headline = QStringLiteral("%1 %2: %3")
                        .arg(subject.firstName.simplified(), subject.lastName.simplified(), firstReading);
    kept.report = reportHtml;
    return kept;
}

void registerTest(ResultKeeping& keeping)
{
    keeping.registerTest({ TestKey, QCoreApplication::translate("GraphologyKeeping", "Graphology"),
        [](Shell& shell, const KeptResult& kept) {
            GraphologyReportWindow* window = shell.testWindow<GraphologyReportWindow>();
            if (!window) {
                window = new GraphologyReportWindow(shell);
                window->placeAndShow();
            }
            window->showKeptReport(kept.report);
            window->bringToFront();
        },
        {} });
}

} // namespace GraphologyKeeping
