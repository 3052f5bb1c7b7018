/*
 * Holds the fixed list of languages the suite speaks and picks one of them. A code kept in the
 * settings wins when it is in the list; otherwise the first system language that maps to a listed
 * one is used; otherwise English.
 */
#include "Languages.h"

#include "Settings.h"

const QList<Language>& Languages::all()
{
    static const QList<Language> languages {
        { QStringLiteral("en"), QStringLiteral("English"), false },
        { QStringLiteral("de"), QStringLiteral("Deutsch"), false },
        { QStringLiteral("fr"), QStringLiteral("Français"), false },
        { QStringLiteral("es"), QStringLiteral("Español"), false },
        { QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)"), false },
        { QStringLiteral("ru"), QStringLiteral("Русский"), false },
        { QStringLiteral("zh_CN"), QStringLiteral("中文(简体)"), false },
        { QStringLiteral("ar"), QStringLiteral("العربية"), true },
    };
    return languages;
}

const Language* Languages::find(const QString& code)
{
    for (const Language& language : all()) {
        if (language.code == code)
            return &language;
    }
    return nullptr;
}

QString Languages::fromSystem(const QStringList& uiLanguages)
{
    for (const QString& entry : uiLanguages) {
        // QLocale writes "pt-BR"; LANG-style names may reach us as "pt_BR.UTF-8".
        QString name = entry;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        // For example, 'pt_BR.UTF-8' becomes 'pt_BR', and a modifier after '@' is removed as well.
        name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        // Only the part before the first underscore is compared, so 'de_AT' is matched as 'de'.
        const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("pt"))
            return QStringLiteral("pt_BR");
        if (language == QLatin1String("zh"))
            return QStringLiteral("zh_CN");
        // find needs an exact code, so the regional entries pt_BR and zh_CN are reached only
        // through the two rules above.
        if (find(language))
            return language;
    }
    return QString::fromLatin1(English);
}

QString Languages::kept(const QString& settingsFile)
{
    const QString code = Settings(settingsFile).language();
    // A code that is not in the list counts as no choice, so chosen falls back to the system's
    // languages.
    return find(code) ? code : QString();
}

bool Languages::keep(const QString& settingsFile, const QString& code)
{
    // An unknown code is refused before the settings file is opened.
    return find(code) && Settings(settingsFile).setLanguage(code);
}

QString Languages::chosen(const QString& settingsFile, const QStringList& uiLanguages)
{
    const QString choice = kept(settingsFile);
    return choice.isEmpty() ? fromSystem(uiLanguages) : choice;
}
