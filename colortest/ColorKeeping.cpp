#include "ColorKeeping.h"

#include "AppInfo.h"
#include "ChosenColors.h"
#include "ColorReportWindow.h"
#include "Palette.h"
#include "ResultKeeping.h"
#include "Shell.h"

#include <QJsonArray>

namespace ColorKeeping {

KeptResult keptResult(const ChosenColors& chosen, const QStringList& pairKeys, const QString& reportHtml,
    const QDateTime& started)
{
    QJsonArray first;
    QJsonArray second;
    for (int position = 1; position <= ChosenColors::Positions; ++position)
        (position < ChosenColors::FirstOfSecondRanking ? first : second).append(chosen.at(position));
    KeptResult kept;
    kept.test = TestKey;
    kept.started = started.toUTC();
    kept.finished = QDateTime::currentDateTimeUtc();
    kept.programVersion = QLatin1String(Identity::Version);
    kept.inputs = { { QStringLiteral("firstRanking"), first }, { QStringLiteral("secondRanking"), second } };
    kept.result = { { QStringLiteral("pairKeys"), QJsonArray::fromStringList(pairKeys) } };
    kept.headline = QCoreApplication::translate("ColorKeeping", "Favourite %1, rejected %2")
                        .arg(Palette::appearance(chosen.at(ChosenColors::FirstOfSecondRanking)),
                            Palette::appearance(chosen.at(ChosenColors::Positions)));
    kept.report = reportHtml;
    return kept;
}

void registerTest(ResultKeeping& keeping)
{
    keeping.registerTest({ TestKey, QCoreApplication::translate("ColorKeeping", "Color Test"),
        [](Shell& shell, const KeptResult& kept) {
            ColorReportWindow* window = shell.testWindow<ColorReportWindow>();
            if (!window) {
                window = new ColorReportWindow(shell, {});
                window->placeTestWindow();
            }
            window->showKeptReport(kept.report);
            window->showWindow();
        },
        {} });
}

} // namespace ColorKeeping
