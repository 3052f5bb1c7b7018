#pragma once

#include "Settings.h"

#include <QDate>
#include <QString>

class QLocale;

// The update reminder asks, at most every fifteen days, whether to look for a
// newer version. It keeps the date of its last question between runs: one
// entry in section "Settings" of the per-user settings, whose name and
// content pass through the scrambler below.

// Reverses the text and raises each character code by a fixed offset.
// Characters whose code falls outside 0 to 255 are dropped.
QString scrambleSetting(const QString& text);
QString unscrambleSetting(const QString& text);

// The date as the reminder stores it (before scrambling): in the locale's
// short format, with the digits 0 to 9 and without characters beyond a
// single byte; where that form would not read back, as yyyy-MM-dd.
QString writeShortDate(const QDate& date, const QLocale& locale);

// Reads a date stored by writeShortDate, or by an earlier version in a form
// of the locale's format that does not parse back. Where the format has a
// two-digit year, the century nearest to today is taken, so that a stored
// "12/13/26" reads as 2026, not 1926.
QDate readShortDate(const QString& text, const QLocale& locale, const QDate& today);

// The reminder's entry in the settings file, for one day. The settings are
// read and written only when the settings file is a regular file (or a link
// to one) or is not there yet; anything else (a pipe, a device, a folder)
// leaves the reminder silent.
class ReminderSettings
{
public:
    ReminderSettings(const QString& settingsFile, const QDate& today);

    // Whether the question is to be asked today: the last one was asked more
    // than fourteen days before or after today. Where no date is kept yet,
    // today is kept and nothing is asked; a date that does not read back
    // asks nothing.
    bool questionDue();

    // Keeps today as the day of the last question.
    void recordQuestion();

private:
    QDate m_today;
    Settings m_settings;
};
