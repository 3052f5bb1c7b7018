#include "LanguageTexts.h"

#include "Languages.h"

#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QTranslator>
#include <map>
#include <memory>

namespace {

// One translator per language, made on first use and kept: a report in a
// language asked for once is likely asked for again (saved, printed).
const QTranslator* translatorFor(const QString& code)
{
    static QMutex mutex;
    static std::map<QString, std::unique_ptr<QTranslator>> translators;
    const QMutexLocker lock(&mutex);
    auto found = translators.find(code);
    if (found == translators.end()) {
        auto translator = std::make_unique<QTranslator>();
        // A language without its file (English carries plural forms only,
        // and may be left out) reads the source texts.
        if (!translator->load(QStringLiteral("vell_") + code, QStringLiteral(":/i18n")))
            translator.reset();
        found = translators.emplace(code, std::move(translator)).first;
    }
    return found->second.get();
}

} // namespace

LanguageTexts::LanguageTexts(const QString& code)
    : m_code(Languages::find(code) ? code : QString::fromLatin1(Languages::English))
    , m_translator(translatorFor(m_code))
{ }

QString LanguageTexts::translate(
    const char* context, const char* source, const char* disambiguation, int n) const
{
    QString text;
    if (m_translator)
        text = m_translator->translate(context, source, disambiguation, n);
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    if (n >= 0)
        text.replace(QLatin1String("%n"), QLocale(m_code).toString(n));
    return text;
}
