#include "ColorKeeping.h"

#include "AppInfo.h"
#include "ChosenColors.h"
#include "ColorComparisonView.h"
#include "ColorReportWindow.h"
#include "ComparedResult.h"
#include "ComparisonWindow.h"
#include "Palette.h"
#include "ResultKeeping.h"
#include "Shell.h"

#include <QJsonArray>

namespace {

// The sixteen colours as kept, the first ranking then the second.
ComparedResult compared(const KeptResult& kept)
{
    ComparedResult result;
    result.finished = kept.finished;
    std::size_t position = 0;
    for (const char* ranking : { "firstRanking", "secondRanking" }) {
        for (const QJsonValue value : kept.inputs.value(QLatin1String(ranking)).toArray()) {
            if (position < result.colors.size())
                result.colors[position++] = value.toInt();
        }
    }
    return result;
}

} // namespace

namespace ColorKeeping {

KeptResult keptResult(const ChosenColors& chosen, const QStringList& pairKeys, const QString& reportHtml,
    const QDateTime& started, const QDateTime& finished)
{
    QJsonArray first;
    QJsonArray second;
    for (int position = 1; position <= ChosenColors::Positions; ++position)
        (position < ChosenColors::FirstOfSecondRanking ? first : second).append(chosen.at(position));
    KeptResult kept;
    kept.test = TestKey;
    kept.started = started.toUTC();
    kept.finished = finished.toUTC();
    kept.programVersion = QLatin1String(Identity::Version);
    kept.inputs = { { QStringLiteral("firstRanking"), first }, { QStringLiteral("secondRanking"), second } };
    kept.result = { { QStringLiteral("pairKeys"), QJsonArray::fromStringList(pairKeys) } };
    kept.headline = QCoreApplication::translate("ColorKeeping", "Favourite %1, rejected %2")
                        .arg(Palette::appearance(chosen.at(ChosenColors::FirstOfSecondRanking)),
                            Palette::appearance(chosen.at(ChosenColors::Positions)));
    kept.report = reportHtml;
    return kept;
}

void registerTest(ResultKeeping& keeping, const ColorTestModule& module)
{
    keeping.registerTest({ TestKey, QCoreApplication::translate("ColorKeeping", "Color Test"),
        [](Shell& shell, const KeptResult& kept) {
            ColorReportWindow* window = shell.testWindow<ColorReportWindow>();
            if (!window) {
                window = new ColorReportWindow(shell, {});
                window->placeTestWindow();
            }
            window->showKeptReport(kept.report, kept.finished);
            window->showWindow();
        },
        [&module](Shell& shell, const KeptResult& a, const KeptResult& b) {
            ComparisonWindow::showComparison(shell,
                QCoreApplication::translate("ColorKeeping", "Compare Color Test Results"),
                new ColorComparisonView(module, compared(a), compared(b)));
        } });
}

} // namespace ColorKeeping
