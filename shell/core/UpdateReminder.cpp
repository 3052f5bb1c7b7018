#include "UpdateReminder.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace {

constexpr int ScrambleOffset = 7;
constexpr int ReminderDays = 14;

QString shifted(const QString& text, int offset)
{
    QString result;
    result.reserve(text.size());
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
    return scrambleSetting(QStringLiteral("Duration"));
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

// The form written where the locale's own does not read back, for instance
// where dropping a letter leaves a stray quote in the format.
QString fallbackDateFormat()
{
    return QStringLiteral("yyyy-MM-dd");
}

// Two-digit years parse into the 1900s: take the century nearest to today.
QDate nearestCentury(const QDate& date, const QDate& today)
{
    QDate best = date;
    for (int centuries = 1; centuries <= 2; ++centuries) {
        const QDate candidate = date.addYears(100 * centuries);
        if (std::abs(candidate.daysTo(today)) < std::abs(best.daysTo(today)))
            best = candidate;
    }
    return best;
}

QDate readWithFormat(const QString& text, const QString& format, const QDate& today)
{
    const QDate date = QLocale::c().toDate(text.trimmed(), format);
    if (!date.isValid() || format.contains(QLatin1String("yyyy")))
        return date;
    return nearestCentury(date, today);
}

// The digit groups of the text taken as the format's day, month and year in
// their order. This reads dates written by earlier versions in a form that
// the format itself cannot parse back.
QDate readDigitsInFieldOrder(const QString& text, const QString& format, const QDate& today)
{
    static const QRegularExpression fields(QStringLiteral("d+|M+|y+"));
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    QList<QString> order;
    for (auto it = fields.globalMatch(format); it.hasNext();)
        order.append(it.next().captured());
    QList<int> numbers;
    for (auto it = digits.globalMatch(text); it.hasNext();)
        numbers.append(it.next().captured().toInt());
    if (order.size() != 3 || numbers.size() != 3)
        return {};
    int day = 0;
    int month = 0;
    int year = 0;
    bool shortYear = false;
    for (int i = 0; i < 3; ++i) {
        const QString& field = order.at(i);
        if (field.size() > 2 && !field.startsWith(QLatin1Char('y')))
            return {}; // a name of a day or month
        if (field.startsWith(QLatin1Char('d')))
            day = numbers.at(i);
        else if (field.startsWith(QLatin1Char('M')))
            month = numbers.at(i);
        else {
            year = numbers.at(i);
            shortYear = field.size() < 4;
        }
    }
    const QDate date(shortYear ? 1900 + year : year, month, day);
    if (!date.isValid() || !shortYear)
        return date;
    return nearestCentury(date, today);
}

} // namespace

QString scrambleSetting(const QString& text)
{
    return shifted(text, ScrambleOffset);
}

QString unscrambleSetting(const QString& text)
{
    return shifted(text, -ScrambleOffset);
}

QDate readShortDate(const QString& text, const QLocale& locale, const QDate& today)
{
    const QString format = storedDateFormat(locale);
    QDate date = readWithFormat(text, format, today);
    if (!date.isValid())
        date = readWithFormat(text, fallbackDateFormat(), today);
    if (!date.isValid())
        date = readDigitsInFieldOrder(text, format, today);
    return date;
}

QString writeShortDate(const QDate& date, const QLocale& locale)
{
    const QString format = storedDateFormat(locale);
    const QString text = QLocale::c().toString(date, format);
    if (readWithFormat(unscrambleSetting(scrambleSetting(text)), format, date) == date)
        return text;
    return QLocale::c().toString(date, fallbackDateFormat());
}

ReminderSettings::ReminderSettings(const QString& settingsFile, const QDate& today)
    : m_today(today)
    , m_settings(settingsFile)
{ }

bool ReminderSettings::questionDue()
{
    if (!m_settings.usable())
        return false;
    const QLocale locale;
    const QString stored = unscrambleSetting(m_settings.reminderValue(storedDateName()));
    if (stored.isEmpty()) {
        m_settings.setReminderValue(storedDateName(), scrambleSetting(writeShortDate(m_today, locale)));
        return false;
    }

    const QDate last = readShortDate(stored, locale, m_today);
    if (!last.isValid())
        return false;
    const qint64 days = m_today.daysTo(last);
    return days < -ReminderDays || days > ReminderDays;
}

void ReminderSettings::recordQuestion()
{
    m_settings.setReminderValue(storedDateName(), scrambleSetting(writeShortDate(m_today, QLocale())));
}
