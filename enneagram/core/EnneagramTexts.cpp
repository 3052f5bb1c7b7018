#include "EnneagramTexts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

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

const EnneagramTexts& enneagramTexts()
{
    static const EnneagramTexts texts = [] {
        const QString path = QStringLiteral(":/enneagram/enneagram.json");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("Cannot read %s", qPrintable(path));
        QString problem;
        std::optional<EnneagramTexts> parsed = parseEnneagramTexts(file.readAll(), &problem);
        if (!parsed)
            qFatal("%s is incomplete: %s", qPrintable(path), qPrintable(problem));
        return *std::move(parsed);
    }();
    return texts;
}
