/*
 * Compares two kept enneagram results. Both are put in time order, each is evaluated again from
 * its nine scores with the given type names and descriptions, and one translated sentence says
 * what changed. The sentence follows the first difference found, checked in this order: type, then
 * wing name, then the score that moved most. When that score's percent is the same in both
 * results, the sentence says nothing changed. The second overload fills the name tables from the
 * program's own texts and calls the first.
 */
#include "EnneagramComparison.h"

#include "EnneagramTexts.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// Names a type in the sentences as its number followed by its name in brackets.
QString typeCalled(const EnneagramResult& result)
{
    return QCoreApplication::translate("EnneagramComparison", "%1 (%2)")
        .arg(result.typeNumber)
        .arg(result.typeName);
}

QString changeSentence(const EnneagramResult& earlier, const EnneagramResult& later)
{
    if (earlier.typeNumber != later.typeNumber)
        return QCoreApplication::translate("EnneagramComparison", "Your type changed from %1 to %2.")
            .arg(typeCalled(earlier), typeCalled(later));
    if (earlier.wingName != later.wingName) {
        return QCoreApplication::translate(
            "EnneagramComparison", "Your type stayed %1; its wing changed from %2 to %3.")
            .arg(typeCalled(later), earlier.wingName, later.wingName);
    }
    // The score that moved furthest; of equal moves, the lowest type.
    int moved = 0;
    // Strict > keeps the lower index on a tie. For example, moves of 0, 2 and -2 at indices 0, 1
    // and 2 leave moved at 1, which is reported as type 2. Index 0 is type 1, hence moved + 1
    // below.
    for (int type = 1; type < 9; ++type) {
        if (std::abs(later.scores[type] - earlier.scores[type])
            > std::abs(later.scores[moved] - earlier.scores[moved]))
            moved = type;
    }
    // Only the percent of the most-moved type is compared here; equal percents there give the
    // no-change sentence.
    if (earlier.percent[moved] == later.percent[moved])
        return QCoreApplication::translate(
            "EnneagramComparison", "Nothing changed: your type, its wing and all nine scores are as before.");
    return QCoreApplication::translate("EnneagramComparison",
        "Your type and its wing stayed the same; the score of type %1 moved most, from %2% to %3%.")
        .arg(moved + 1)
        .arg(earlier.percent[moved])
        .arg(later.percent[moved]);
}

} // namespace

EnneagramComparison compareEnneagramResults(const ComparedResult& a, const ComparedResult& b,
    const TypeTextTable& names, const TypeTextTable& descriptions)
{
    // Whichever of a and b is earlier becomes first, so earlier and later do not depend on the
    // order of the arguments.
    const auto [first, second] = inTimeOrder(a, b);
    EnneagramComparison comparison;
    comparison.earlier = evaluateScores(first.scores, names, descriptions);
    comparison.later = evaluateScores(second.scores, names, descriptions);
    comparison.change = changeSentence(comparison.earlier, comparison.later);
    return comparison;
}

EnneagramComparison compareEnneagramResults(const ComparedResult& a, const ComparedResult& b)
{
    TypeTextTable names;
    TypeTextTable descriptions;
    const EnneagramTexts& texts = enneagramTexts();
    // Types are indexed from 0 here, with type 1 at index 0, as the first overload expects.
    for (std::size_t type = 0; type < names.size(); ++type) {
        names[type] = texts.types.at(static_cast<qsizetype>(type)).name;
        descriptions[type] = texts.types.at(static_cast<qsizetype>(type)).description;
    }
    return compareEnneagramResults(a, b, names, descriptions);
}
