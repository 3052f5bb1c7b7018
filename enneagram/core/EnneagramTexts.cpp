/*
 * Loads and checks the test's texts from JSON resources. parseEnneagramTexts requires 54
 * questions, each with text and a "Yes" or "No" key, and 9 types, each with a name and a
 * description. englishTexts reads the built-in English file once and stops the program if it
 * fails. enneagramTexts(language) caches each other language behind a mutex and keeps a copy of
 * the English texts for a translation that cannot be read, is incomplete or disagrees on the
 * answer key.
 */
#include "EnneagramTexts.h"

#include "Translation.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <map>

namespace {

// Writes the reason only when the caller gave somewhere to put it, and always yields nothing, so
// callers can return it directly.
std::optional<EnneagramTexts> reject(QString* problem, const QString& reason)
{
    if (problem)
        *problem = reason;
    return std::nullopt;
}

} // namespace

std::optional<EnneagramTexts> parseEnneagramTexts(const QByteArray& json, QString* problem)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return reject(problem, error.errorString());
    // A root that is not an object reads as an empty object and fails the question count next.
    const QJsonObject root = document.object();

    EnneagramTexts texts;
    const QJsonArray questions = root.value(QLatin1String("questions")).toArray();
    if (questions.size() != EnneagramTexts::QuestionCount)
        return reject(problem, QStringLiteral("%1 questions instead of 54").arg(questions.size()));
    for (int i = 0; i < questions.size(); ++i) {
        const QJsonObject entry = questions.at(i).toObject();
        const QuestionText question { entry.value(QLatin1String("text")).toString(),
            entry.value(QLatin1String("expected")).toString() };
        if (question.text.isEmpty())
            return reject(problem, QStringLiteral("question %1 has no text").arg(i));
        // The match is literal and case-sensitive, so translations must keep "Yes" and "No"
        // untranslated.
        if (question.expected != QLatin1String("Yes") && question.expected != QLatin1String("No"))
            return reject(problem, QStringLiteral("question %1 expects neither Yes nor No").arg(i));
        texts.questions.append(question);
    }

    const QJsonArray types = root.value(QLatin1String("types")).toArray();
    if (types.size() != EnneagramTexts::TypeCount)
        return reject(problem, QStringLiteral("%1 types instead of 9").arg(types.size()));
    for (int i = 0; i < types.size(); ++i) {
        const QJsonObject entry = types.at(i).toObject();
        const TypeText type { entry.value(QLatin1String("name")).toString(),
            entry.value(QLatin1String("description")).toString() };
        if (type.name.isEmpty() || type.description.isEmpty())
            return reject(problem, QStringLiteral("type %1 lacks its name or description").arg(i + 1));
        texts.types.append(type);
    }
    return texts;
}

namespace {

std::optional<EnneagramTexts> readTexts(const QString& path, QString* problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return reject(problem, QStringLiteral("cannot be read"));
    return parseEnneagramTexts(file.readAll(), problem);
}

const EnneagramTexts& englishTexts()
{
    // The lambda runs once, on first use; C++ makes that initialisation of a static local
    // thread-safe.
    static const EnneagramTexts texts = [] {
        const QString path = QStringLiteral(":/enneagram/enneagram.json");
        QString problem;
        std::optional<EnneagramTexts> parsed = readTexts(path, &problem);
        if (!parsed)
            qFatal("%s is incomplete: %s", qPrintable(path), qPrintable(problem));
        return *std::move(parsed);
    }();
    return texts;
}

// A translation agrees with the English on what each answer counts for.
bool sameAnswerKey(const EnneagramTexts& texts, QString* problem)
{
    const EnneagramTexts& english = englishTexts();
    for (int i = 0; i < EnneagramTexts::QuestionCount; ++i) {
        // Both sets passed the parser, so each holds 54 questions and at(i) stays in range.
        if (texts.questions.at(i).expected != english.questions.at(i).expected) {
            *problem = QStringLiteral("question %1 expects another answer than the English").arg(i);
            return false;
        }
    }
    return true;
}

} // namespace

const EnneagramTexts& enneagramTexts()
{
    return enneagramTexts(Translation::current());
}

const EnneagramTexts& enneagramTexts(const QString& language)
{
    if (language == QLatin1String("en"))
        return englishTexts();
    // Results are also written off the user-interface thread.
    static QMutex mutex;
    // Entries are never erased and std::map does not move nodes on insert, so a reference returned
    // here stays valid after the lock is released.
    static std::map<QString, EnneagramTexts> translated;
    const QMutexLocker lock(&mutex);
    auto found = translated.find(language);
    if (found == translated.end()) {
        const QString path = QStringLiteral(":/i18n/%1/enneagram/enneagram.json").arg(language);
        QString problem;
        std::optional<EnneagramTexts> parsed = readTexts(path, &problem);
        if (parsed && !sameAnswerKey(*parsed, &problem))
            parsed.reset();
        if (!parsed)
            qWarning("%s: %s; the English texts stand in", qPrintable(path), qPrintable(problem));
        // The English copy is cached under the failing language too, so its file is read and
        // warned about only once.
        found = translated.emplace(language, parsed ? *std::move(parsed) : englishTexts()).first;
    }
    return found->second;
}
