/*
 * Compares two kept colour results by rebuilding each one's pair keys from its sixteen stored
 * colours, noting which key slots differ, and gathering the earlier and later texts of every
 * section that holds a changed slot. The keys become texts through the module's lookup, which
 * rewrites the list it is given, so copies are passed. colorComparisonRuns lays a comparison out
 * as runs of text for display, and rankingColors cuts one ranking's eight colours out of a result.
 */
#include "ColorComparison.h"

#include "ChosenColors.h"
#include "ColorTestModule.h"
#include "PairKeys.h"
#include "ResultSections.h"

#include <QCoreApplication>

namespace {

QStringList pairKeysOf(const ComparedResult& result)
{
    ChosenColors chosen;
    // Position p takes result.colors[p - 1], so both rankings go in: indexes 0-7 are the first
    // ranking and 8-15 the second.
    for (int position = 1; position <= ChosenColors::Positions; ++position)
        chosen.set(position, result.colors.at(static_cast<std::size_t>(position - 1)));
    return calculatePairKeys(chosen);
}

} // namespace

ColorComparison compareColorResults(
    const ColorTestModule& module, const ComparedResult& a, const ComparedResult& b)
{
    const auto [earlier, later] = inTimeOrder(a, b);
    ColorComparison comparison;
    comparison.earlierKeys = pairKeysOf(earlier);
    comparison.laterKeys = pairKeysOf(later);
    // Both key lists come from the same calculation, so their slot indexes line up one to one.
    for (int slot = 0; slot < comparison.earlierKeys.size(); ++slot) {
        if (comparison.earlierKeys.at(slot) != comparison.laterKeys.at(slot))
            comparison.changedKeys.append(slot);
    }
    // lookupColorTexts replaces the keys in the list it is given, so it works on copies and the
    // comparison keeps the keys themselves.
    QStringList earlierKeys = comparison.earlierKeys;
    QStringList laterKeys = comparison.laterKeys;
    const QStringList earlierTexts = module.lookupColorTexts(earlierKeys);
    const QStringList laterTexts = module.lookupColorTexts(laterKeys);
    // Slots 2s - 2 and 2s - 1 are section s.
    for (int section = 1; section <= ResultSections::SectionCount; ++section) {
        const int first = 2 * section - 2;
        // Example: section 3 covers slots 4 and 5; it is listed when either changed, and mid(4, 2)
        // takes both of its texts.
        if (!comparison.changedKeys.contains(first) && !comparison.changedKeys.contains(first + 1))
            continue;
        comparison.changedSections.append({ section, ResultSections::reportTitle(section),
            earlierTexts.mid(first, 2), laterTexts.mid(first, 2) });
    }
    return comparison;
}

QList<int> rankingColors(const ComparedResult& result, int ranking)
{
    QList<int> colors;
    // Ranking 0 reads indexes 0-7, ranking 1 indexes 8-15.
    for (int place = 0; place < 8; ++place)
        colors.append(result.colors.at(static_cast<std::size_t>(8 * ranking + place)));
    return colors;
}

Runs colorComparisonRuns(const ColorComparison& comparison)
{
    const QString lineBreak = QStringLiteral("\r\n");
    Runs runs;
    // With no changed key the runs hold a single line and no section follows.
    if (comparison.changedKeys.isEmpty()) {
        runs.append({ true, ResultSections::Magenta,
            QCoreApplication::translate(
                "ColorComparison", "No pair key changed: both results read the same.") });
        return runs;
    }
    runs.append({ true, ResultSections::Magenta,
        QCoreApplication::translate("ColorComparison", "Pair keys that changed:") + lineBreak });
    for (const int slot : comparison.changedKeys) {
        // Even slots come from the first ranking, odd ones from the second.
        const QString ranking = slot % 2 == 0
            ? QCoreApplication::translate("ColorComparison", "first choice")
            : QCoreApplication::translate("ColorComparison", "second choice");
        runs.append({ false, Rgb(0x000000),
            QCoreApplication::translate("ColorComparison", "%1: %2 became %3")
                    .arg(ranking, comparison.earlierKeys.at(slot), comparison.laterKeys.at(slot))
                + lineBreak });
    }
    for (const ColorSectionChange& change : comparison.changedSections) {
        // Each section block: its title, then a Before and a Now heading, each over that result's
        // two texts with an empty line between them.
        runs.append({ true, ResultSections::Magenta, lineBreak + change.title + lineBreak });
        runs.append(
            { true, Rgb(0x000000), QCoreApplication::translate("ColorComparison", "Before:") + lineBreak });
        runs.append({ false, Rgb(0x000000), change.earlierTexts.join(lineBreak + lineBreak) + lineBreak });
        runs.append(
            { true, Rgb(0x000000), QCoreApplication::translate("ColorComparison", "Now:") + lineBreak });
        runs.append({ false, Rgb(0x000000), change.laterTexts.join(lineBreak + lineBreak) + lineBreak });
    }
    return runs;
}
