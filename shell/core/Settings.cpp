/*
 * Keeps a few values in one INI file, opening a fresh QSettings on it for each read or write, so
 * nothing is cached between calls. Every access first asks usable, so once the path is not fit,
 * reads give an empty QVariant and writes give false.
 */
#include "Settings.h"

#include "RegularFile.h"

#include <QSettings>

namespace {

// Section [General] of an INI file is QSettings' top level.
const QString LanguageKey = QStringLiteral("Language");
const QString ResultsGroup = QStringLiteral("Results");
const QString KeepKey = QStringLiteral("Results/Keep");
const QString ReminderGroup = QStringLiteral("Settings");

} // namespace

Settings::Settings(QString file)
    : m_file(std::move(file))
{ }

bool Settings::usable() const
{
    return !m_file.isEmpty() && isUsableRegularFile(m_file);
}

QVariant Settings::read(const QString& key) const
{
    if (!usable())
        return {};
    return QSettings(m_file, QSettings::IniFormat).value(key);
}

bool Settings::write(const std::function<void(QSettings&)>& change)
{
    if (!usable())
        return false;
    QSettings settings(m_file, QSettings::IniFormat);
    change(settings);
    settings.sync();
    // sync writes the file at once, so the status tells whether this change reached it.
    return settings.status() == QSettings::NoError;
}

QString Settings::language() const
{
    return read(LanguageKey).toString();
}

bool Settings::setLanguage(const QString& code)
{
    return write([&code](QSettings& settings) { settings.setValue(LanguageKey, code); });
}

bool Settings::keepsResults() const
{
    return read(KeepKey).toBool();
}

bool Settings::setKeepsResults(bool on)
{
    return write([on](QSettings& settings) {
        // Keep lives under Results, so removing the whole group drops the section together with
        // any other key in it.
        if (on)
            settings.setValue(KeepKey, true);
        else
            settings.remove(ResultsGroup);
    });
}

QString Settings::reminderValue(const QString& name) const
{
    // A key with a slash goes into the INI section named before the slash: name x is stored as x=
    // under [Settings].
    return read(ReminderGroup + QLatin1Char('/') + name).toString();
}

bool Settings::setReminderValue(const QString& name, const QString& value)
{
    return write(
        [&](QSettings& settings) { settings.setValue(ReminderGroup + QLatin1Char('/') + name, value); });
}
