#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class QSettings;

// The per-user settings file (~/.config/vell.conf) and every value the suite
// keeps in it:
//   [General]  Language=<code>             the language chosen in the suite
//   [Settings] <name>=<date>               the day of the last update question,
//                                          both scrambled by the reminder
//   [Results]  Keep=true                   results are kept on this computer
// The file is read and written only while it is a regular file, a link to
// one, or not there yet: anything else at its path (a named pipe, a device,
// a folder) is never opened, reads give nothing and writes report failure,
// so that a choice made meanwhile lasts only while the program runs.
class Settings
{
public:
    explicit Settings(QString file);

    const QString& file() const { return m_file; }
    // Whether the file may be read and written now.
    bool usable() const;

    // The kept code as written, or empty; whether it names a language the
    // suite speaks is the caller's concern.
    QString language() const;
    bool setLanguage(const QString& code);

    bool keepsResults() const;
    // Turning keeping off removes its section, leaving no trace of it.
    bool setKeepsResults(bool on);

    // A value of the update reminder's section, as stored.
    QString reminderValue(const QString& name) const;
    bool setReminderValue(const QString& name, const QString& value);

private:
    QVariant read(const QString& key) const;
    // Applies the change and writes the file; false when the file may not be
    // written or the write failed.
    bool write(const std::function<void(QSettings&)>& change);

    QString m_file;
};
