/*
 * Turns a colour test run into a kept record and reads it back. keptResult stores both rankings as
 * inputs and the pair keys as the result. checkKept validates a record from elsewhere and rebuilds
 * its headline. registerTest gives the results window callbacks that show, compare, check, explain
 * and re-headline kept colour results, each reading the rankings or the pair keys back out of the
 * record.
 */
#include "ColorKeeping.h"

#include "AppInfo.h"
#include "ChosenColors.h"
#include "ColorComparison.h"
#include "ColorComparisonView.h"
#include "ColorExplanationView.h"
#include "ColorReportWindow.h"
#include "ColorTestModule.h"
#include "ComparedResult.h"
#include "ComparisonWindow.h"
#include "PairKeys.h"
#include "Palette.h"
#include "ResultKeeping.h"
#include "ResultSections.h"
#include "Shell.h"
#include "Translation.h"

#include <QJsonArray>
#include <QSet>
#include <cmath>

namespace {

// The sixteen colours as kept, the first ranking then the second.
ComparedResult compared(const KeptResult& kept)
{
    ComparedResult result;
    result.finished = kept.finished;
    std::size_t position = 0;
    for (const char* ranking : { "firstRanking", "secondRanking" }) {
        for (const QJsonValue value : kept.inputs.value(QLatin1String(ranking)).toArray()) {
            // Colours fill result.colors in order, first ranking then second. Values past its size
            // are dropped, and missing ones leave what ComparedResult starts with.
            if (position < result.colors.size())
                result.colors[position++] = value.toInt();
        }
    }
    return result;
}

// The favourite is the first colour of the second ranking, and the rejected colour is the last, at
// position Positions.
QString headline(const ChosenColors& chosen)
{
    return QCoreApplication::translate("ColorKeeping", "Favourite %1, rejected %2")
        .arg(Palette::appearance(chosen.at(ChosenColors::FirstOfSecondRanking)),
            Palette::appearance(chosen.at(ChosenColors::Positions)));
}

// A whole number of a kept record, or -1 when the value is none.
int wholeNumber(const QJsonValue& value)
{
    const double number = value.toDouble(-1);
    // Anything that is not a JSON number, is negative, is above 0xFFFFFF or has a fraction gives
    // -1, so callers need test only for a negative value. For example, 3.0 passes as 3 and 3.5
    // fails.
    if (!value.isDouble() || number < 0 || number > 0xFFFFFF || number != std::floor(number))
        return -1;
    return int(number);
}

} // namespace

namespace ColorKeeping {

QString checkKept(KeptResult& kept)
{
    ChosenColors chosen;
    // Positions run from 1: the first ranking fills 1 to ColorCount, and the second carries on
    // after it.
    int position = 1;
    for (const char* ranking : { "firstRanking", "secondRanking" }) {
        const QJsonValue value = kept.inputs.value(QLatin1String(ranking));
        if (!value.isArray() || value.toArray().size() != Palette::ColorCount)
            return QCoreApplication::translate("ColorKeeping", "\"%1\" is not a ranking of the %2 colours")
                .arg(QLatin1String(ranking))
                .arg(Palette::ColorCount);
        QSet<int> seen;
        for (const QJsonValue color : value.toArray()) {
            const int stored = wholeNumber(color);
            // Each value must be a whole number that Palette knows and must not appear earlier in
            // this ranking. seen starts empty for each ranking, so the same colour appears once in
            // each.
            if (stored < 0 || Palette::analysisCode(stored) < 0 || seen.contains(stored))
                return QCoreApplication::translate(
                    "ColorKeeping", "\"%1\" holds a value that is not one of the eight colours, or one twice")
                    .arg(QLatin1String(ranking));
            seen.insert(stored);
            chosen.set(position++, stored);
        }
    }
    // The stored keys must equal the ones the rankings give now. On a match, the result is cut
    // down to the pair keys alone, dropping any other fields.
    const QJsonArray pairKeys = QJsonArray::fromStringList(calculatePairKeys(chosen));
    if (kept.result.value(QLatin1String("pairKeys")) != pairKeys)
        return QCoreApplication::translate("ColorKeeping", "its pair keys are not those its rankings give");
    kept.result = { { QStringLiteral("pairKeys"), pairKeys } };
    kept.headline = headline(chosen);
    return {};
}

KeptResult keptResult(const ChosenColors& chosen, const QStringList& pairKeys, const QString& reportHtml,
    const QDateTime& started, const QDateTime& finished)
{
    QJsonArray first;
    QJsonArray second;
    // Positions before FirstOfSecondRanking belong to the first ranking; the rest belong to the
    // second.
    for (int position = 1; position <= ChosenColors::Positions; ++position)
        (position < ChosenColors::FirstOfSecondRanking ? first : second).append(chosen.at(position));
    KeptResult kept;
    kept.test = TestKey;
    // Both times are kept in UTC.
    kept.started = started.toUTC();
    kept.finished = finished.toUTC();
    kept.programVersion = QLatin1String(Identity::Version);
    kept.inputs = { { QStringLiteral("firstRanking"), first }, { QStringLiteral("secondRanking"), second } };
    kept.result = { { QStringLiteral("pairKeys"), QJsonArray::fromStringList(pairKeys) } };
    kept.headline = headline(chosen);
    kept.report = reportHtml;
    // The report was written in the language the suite speaks now.
    kept.language = Translation::current();
    return kept;
}

void registerTest(ResultKeeping& keeping, const ColorTestModule& module)
{
    keeping.registerTest({ TestKey, QCoreApplication::translate("ColorKeeping", "Color Test"),
        [&module](Shell& shell, const KeptResult& kept) {
            // An open report window is reused; otherwise an empty one is made and placed.
            ColorReportWindow* window = shell.testWindow<ColorReportWindow>();
            if (!window) {
                window = new ColorReportWindow(shell, {});
                window->placeTestWindow();
            }
            // Rebuilt from its pair keys, the report reads in today's
            // language; a result checked when it was kept or imported has
            // the keys of its rankings.
            QStringList texts;
            QStringList keys;
            for (const QJsonValue key : kept.result.value(QLatin1String("pairKeys")).toArray())
                keys.append(key.toString());
            // Each section has two keys, one from each ranking. Any other count leaves texts
            // empty, and the report then shows as kept.
            if (keys.size() == 2 * ResultSections::SectionCount)
                texts = module.lookupColorTexts(keys);
            window->showKeptResult(kept.report, kept.finished, texts);
            window->showWindow();
        },
        [&module](Shell& shell, const KeptResult& a, const KeptResult& b) {
            // Each kept record becomes a ComparedResult, and the view puts the two in time order
            // itself.
            ComparisonWindow::showComparison(shell,
                QCoreApplication::translate("ColorKeeping", "Compare Color Test Results"),
                new ColorComparisonView(module, compared(a), compared(b)));
        },
        &checkKept,
        [](Shell& shell, const KeptResult& kept) {
            // The explanation is worked out again from the kept rankings, not from the stored
            // report.
            const ComparedResult result = compared(kept);
            showColorExplanation(shell, rankingColors(result, 0), rankingColors(result, 1));
        },
        [](const KeptResult& kept) {
            // The colours named again from the rankings, in today's words.
            KeptResult rebuilt = kept;
            // checkKept works on a copy, so the kept record is left untouched. A record that fails
            // the check gives an empty headline.
            return checkKept(rebuilt).isEmpty() ? rebuilt.headline : QString();
        } });
}

} // namespace ColorKeeping
