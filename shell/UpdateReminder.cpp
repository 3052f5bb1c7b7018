/*
 * Asks whether to look for an update when the date kept in the settings lies fifteen or more days
 * from today. The date and the name of its setting are both kept scrambled by shifted. The date is
 * written in the locale's short format with C-locale digits and read back by readShortDate. A
 * first run only stores today. After the question, today is stored whatever the answer, so the
 * next question comes fifteen days later at the earliest.
 */
#include "UpdateReminder.h"

#include "Services.h"
#include "WebPages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <algorithm>

namespace {

constexpr int ScrambleOffset = 7;
constexpr int ReminderDays = 14;

QString shifted(const QString& text, int offset)
{
    QString result;
    result.reserve(text.size());
    // Reads the text back to front and moves each code by the offset: with 7, 'A' (65) becomes 'H'
    // (72). A character above 255, or one whose moved code would leave 0 to 255, is dropped, so
    // only text made of such characters survives the round trip.
    for (auto it = text.crbegin(); it != text.crend(); ++it) {
        const int code = it->unicode();
        const int moved = code + offset;
        if (code > 255 || moved < 0 || moved > 255)
            continue;
        result.append(QChar(moved));
    }
    return result;
}

QString storedDateName()
{
    return ScrambleSetting(QStringLiteral("Duration"));
}

// The locale's short date format, kept to single-byte characters and written
// with the digits 0 to 9: the scrambler drops every other character, so a
// locale's own digits or a right-to-left mark would leave a date that never
// reads back, and the reminder would fall silent for good.
QString storedDateFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.removeIf([](QChar c) { return c.unicode() > 255; });
    return format;
}

} // namespace

QString ScrambleSetting(const QString& text)
{
    return shifted(text, ScrambleOffset);
}

QString UnscrambleSetting(const QString& text)
{
    return shifted(text, -ScrambleOffset);
}

QDate readShortDate(const QString& text, const QLocale& locale, const QDate& today)
{
    const QString format = storedDateFormat(locale);
    QDate date = QLocale::c().toDate(text.trimmed(), format);
    // A failed parse, or a format with a four-digit year, needs no correction.
    if (!date.isValid() || format.contains(QLatin1String("yyyy")))
        return date;

    // Two-digit year: the parser puts it in the 1900s.
    QDate best = date;
    // A year the parser took as 1900 + y is also tried as 2000 + y and 2100 + y, and the candidate
    // fewest days from today is kept.
    for (int centuries = 1; centuries <= 2; ++centuries) {
        const QDate candidate = date.addYears(100 * centuries);
        if (std::abs(candidate.daysTo(today)) < std::abs(best.daysTo(today)))
            best = candidate;
    }
    return best;
}

void UpdateReminder(const Services& services, QWidget* parent)
{
    QSettings settings(services.settingsFile, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Settings"));

    const QLocale locale;
    const QDate today = services.today();
    const QString todayText = ScrambleSetting(QLocale::c().toString(today, storedDateFormat(locale)));

    const QString stored = UnscrambleSetting(settings.value(storedDateName()).toString());
    // A first run, or a value that unscrambles to nothing, only starts the count from today.
    if (stored.isEmpty()) {
        settings.setValue(storedDateName(), todayText);
        return;
    }

    const QDate last = readShortDate(stored, locale, today);
    if (!last.isValid())
        return;
    const qint64 days = today.daysTo(last);
    // The distance counts both ways, so a kept date more than fourteen days in the future also
    // leads to the question.
    if (days >= -ReminderDays && days <= ReminderDays)
        return;

    const auto answer = services.showMessage(parent, QMessageBox::Information,
        QCoreApplication::translate("UpdateReminder",
            "There maybe an update to this software available\rDo you want to check for an update?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Today is stored before the web page opens, whatever the answer, and synced so that the file
    // holds it at once.
    settings.setValue(storedDateName(), todayText);
    settings.sync();
    if (answer == QMessageBox::Yes)
        services.openWebPage(WebPage::DownloadPage);
}
