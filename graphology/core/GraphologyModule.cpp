/*
 * Holds the graphology interpretation texts and hands out a catalogue per language.
 * loadInterpretations fills the English catalogue from the bytes held. Any other language is read
 * from the resources the first time it is asked for and kept in a map guarded by a mutex; if it
 * cannot be read, a copy of the English catalogue takes its place.
 */
#include "GraphologyModule.h"

#include "Translation.h"

#include <QFile>
#include <QMutexLocker>

GraphologyModule::GraphologyModule()
    : GraphologyModule(interpretationsResource())
{
    // Only the carried texts have translations; a module built from given bytes answers every
    // language with its own catalogue.
    m_carried = true;
}

GraphologyModule::GraphologyModule(const QByteArray& interpretations)
    : m_interpretations(interpretations)
{ }

bool GraphologyModule::loadInterpretations(QString* error)
{
    return m_catalogue.load(m_interpretations, error);
}

const InterpretationCatalogue& GraphologyModule::catalogue() const
{
    return catalogue(Translation::current());
}

const InterpretationCatalogue& GraphologyModule::catalogue(const QString& language) const
{
    // English, a module with texts of its own, and a catalogue not yet loaded all return the
    // English catalogue without taking the lock.
    if (language == QLatin1String("en") || !m_carried || m_catalogue.isEmpty())
        return m_catalogue;
    const QMutexLocker lock(&m_mutex);
    auto found = m_translated.find(language);
    if (found == m_translated.end()) {
        const QString path = QStringLiteral(":/i18n/%1/graphology/interpretations.json").arg(language);
        QFile file(path);
        InterpretationCatalogue translated;
        QString problem = QStringLiteral("cannot be read");
        if (!file.open(QIODevice::ReadOnly) || !translated.load(file.readAll(), &problem)) {
            qWarning("%s: %s; the English texts stand in", qPrintable(path), qPrintable(problem));
            // A missing or bad file still fills the map, with a copy of the English catalogue, so
            // each language's file is tried only once.
            translated = m_catalogue;
        }
        found = m_translated.emplace(language, std::move(translated)).first;
    }
    return found->second;
}
