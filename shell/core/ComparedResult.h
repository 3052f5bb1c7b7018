#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <array>
#include <utility>

// A finished result as two of them are compared: when it was finished and
// what it came to, enough for the comparison of two results of one test to
// work out the rest again (pair keys and texts, type and wing, readings).
// Only the part of its own test is filled. Whoever holds the kept results
// fills one of these from each of the two chosen; the comparisons and their
// views need nothing else.
struct ComparedResult
{
    QDateTime finished; // UTC

    // Colour test: the sixteen stored colour values in the order picked,
    // the first ranking then the second.
    std::array<int, 16> colors {};
    // Enneagram: the nine type scores, type 1 first.
    std::array<double, 9> scores {};
    // Handwriting: for each step, the indexes of the options chosen.
    QList<QList<int>> options;
};

// The two results, the earlier first.
inline std::pair<const ComparedResult&, const ComparedResult&> inTimeOrder(
    const ComparedResult& a, const ComparedResult& b)
{
    if (b.finished < a.finished)
        return { b, a };
    return { a, b };
}

// How a result is named where two stand side by side: its date in the
// user's locale, with the time too when both are of one day.
inline QString resultLabel(const ComparedResult& result, const ComparedResult& other)
{
    const QDateTime local = result.finished.toLocalTime();
    const QLocale locale;
    if (local.date() == other.finished.toLocalTime().date())
        return locale.toString(local, QLocale::ShortFormat);
    return locale.toString(local.date(), QLocale::ShortFormat);
}
