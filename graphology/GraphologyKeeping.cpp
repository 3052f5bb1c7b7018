#include "GraphologyKeeping.h"

#include "AppInfo.h"
#include "ChoiceStore.h"
#include "ComparedResult.h"
#include "ComparisonWindow.h"
#include "GraphologyComparisonView.h"
#include "GraphologyModule.h"
#include "GraphologyReportWindow.h"
#include "ResultKeeping.h"
#include "Shell.h"

#include <QJsonArray>

namespace {

// The options chosen at each step, by index, as kept.
ComparedResult compared(const KeptResult& kept)
{
    ComparedResult result;
    result.finished = kept.finished;
    for (const QJsonValue step : kept.inputs.value(QLatin1String("choices")).toArray()) {
        QList<int> options;
        for (const QJsonValue option : step.toArray())
            options.append(option.toInt());
        result.options.append(options);
    }
    return result;
}

} // namespace

namespace GraphologyKeeping {

KeptResult keptResult(const GraphologySubject& subject, const QList<QList<bool>>& selections,
    const ChoiceStore& choices, const QString& reportHtml, const QDateTime& started,
    const QDateTime& finished)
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
    kept.finished = finished.toUTC();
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

void registerTest(ResultKeeping& keeping, GraphologyModule& module)
{
    keeping.registerTest({ TestKey, QCoreApplication::translate("GraphologyKeeping", "Graphology"),
        [](Shell& shell, const KeptResult& kept) {
            GraphologyReportWindow* window = shell.testWindow<GraphologyReportWindow>();
            if (!window) {
                window = new GraphologyReportWindow(shell);
                window->placeAndShow();
            }
            window->showKeptReport(kept.report, kept.finished,
                QStringLiteral("%1 %2").arg(kept.inputs.value(QStringLiteral("firstName")).toString(),
                    kept.inputs.value(QStringLiteral("lastName")).toString()));
            window->bringToFront();
        },
        [&module](Shell& shell, const KeptResult& a, const KeptResult& b) {
            // The readings come from the catalogue, which the wizard loads
            // when it opens; results may be compared before it ever did.
            if (module.catalogue().isEmpty() && !module.loadInterpretations())
                return;
            ComparisonWindow::showComparison(shell,
                QCoreApplication::translate("GraphologyKeeping", "Compare Graphology Results"),
                new GraphologyComparisonView(compared(a), compared(b), module.catalogue()));
        } });
}

} // namespace GraphologyKeeping
