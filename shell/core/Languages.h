#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The languages the suite speaks, and which one it speaks. A language is
// named in its own words, so that a reader finds it whatever language the
// suite shows at the moment. The choice made in the suite is kept as
// Language=<code> in section [General] of the per-user settings file, under
// the same rule as the file's other values: only while the file is a regular
// file (or a link to one) or not there yet. Without a kept choice the
// system's languages decide, in their order of preference.
struct Language
{
    QString code; // "de", "pt_BR": the suffix of vell_<code>.qm and of translations/<code>/
    QString name; // in the language itself
    bool rightToLeft = false;
};

class Languages
{
public:
    static constexpr auto English = "en";

    static const QList<Language>& all();
    // The language of that code, or none.
    static const Language* find(const QString& code);

    // The first of the system's languages (as QLocale::uiLanguages() lists
    // them, "de-AT", "pt-PT", "zh-Hant-TW") that the suite speaks: a regional
    // variant falls back to its language, any Portuguese is Brazilian, any
    // Chinese is Simplified; English where none fits.
    static QString fromSystem(const QStringList& uiLanguages);

    // The kept choice, or empty where none is kept or the code is unknown.
    static QString kept(const QString& settingsFile);
    // Keeps the choice; false when the settings file may not be written.
    static bool keep(const QString& settingsFile, const QString& code);

    // The kept choice, else the system's.
    static QString chosen(const QString& settingsFile, const QStringList& uiLanguages);
};
