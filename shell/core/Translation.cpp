#include "Translation.h"

#include "Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QTranslator>

namespace {

struct Installed
{
    // Reports are also written off the user-interface thread, in the
    // language in use.
    QMutex mutex;
    QString code = QString::fromLatin1(Languages::English);
    // Owned by the application object, so that they outlive every window.
    QPointer<QTranslator> ours;
    QPointer<QTranslator> qts;
};

Installed& installed()
{
    static Installed state;
    return state;
}

void drop(QPointer<QTranslator>& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator.data();
}

QTranslator* loaded(const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(file, folder))
        return nullptr;
    return translator.release();
}

// The system's own locale where it speaks the language, so that a British
// reader keeps British dates and the update reminder reads its date back in
// the form it was written; else the language's usual one.
QLocale localeFor(const QString& code)
{
    const QLocale system = QLocale::system();
    const QLocale language(code);
    // Brazilian Portuguese and Simplified Chinese name their variant.
    const bool variant = code.contains(QLatin1Char('_'));
    const bool sameLanguage = system.language() == language.language()
        && (!variant || system.territory() == language.territory());
    const bool englishOfC = code == QLatin1String(Languages::English) && system.language() == QLocale::C;
    if (sameLanguage || englishOfC)
        return system;
    return language;
}

} // namespace

bool Translation::use(const QString& code)
{
    const Language* language = Languages::find(code);
    const QString chosen = language ? code : QString::fromLatin1(Languages::English);
    Installed& state = installed();
    {
        const QMutexLocker lock(&state.mutex);
        state.code = chosen;
    }
    // The locale first: what a window writes when it is told of the new
    // language already follows it.
    QLocale::setDefault(localeFor(chosen));

    drop(state.ours);
    drop(state.qts);
    state.ours = loaded(QStringLiteral("vell_") + chosen, QStringLiteral(":/i18n"));
    if (chosen != QLatin1String(Languages::English))
        state.qts
            = loaded(QStringLiteral("qtbase_") + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (state.qts)
        QCoreApplication::installTranslator(state.qts);
    if (state.ours)
        QCoreApplication::installTranslator(state.ours);
    return state.ours != nullptr;
}

QString Translation::current()
{
    Installed& state = installed();
    const QMutexLocker lock(&state.mutex);
    return state.code;
}
