#include "ResultsExchange.h"

#include "ResultStore.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

const QLatin1String FormatName("vell-results");

// The entry read, or the reason it cannot be.
QString readEntry(const QJsonValue& value, KeptResult& kept)
{
    if (!value.isObject())
        return QCoreApplication::translate("ResultsExchange", "it is not an object");
    const QJsonObject entry = value.toObject();
    for (const char* key : { "test", "started", "finished", "programVersion", "headline", "report" }) {
        if (!entry.value(QLatin1String(key)).isString())
            return QCoreApplication::translate("ResultsExchange", "\"%1\" is missing or not a text")
                .arg(QLatin1String(key));
    }
    for (const char* key : { "inputs", "result" }) {
        if (!entry.value(QLatin1String(key)).isObject())
            return QCoreApplication::translate("ResultsExchange", "\"%1\" is missing or not an object")
                .arg(QLatin1String(key));
    }
    kept.test = entry.value(QLatin1String("test")).toString();
    if (kept.test.isEmpty())
        return QCoreApplication::translate("ResultsExchange", "\"test\" is empty");
    kept.started = ResultStore::readTime(entry.value(QLatin1String("started")).toString());
    kept.finished = ResultStore::readTime(entry.value(QLatin1String("finished")).toString());
    if (!kept.started.isValid() || !kept.finished.isValid())
        return QCoreApplication::translate("ResultsExchange", "a time is not an ISO 8601 date and time");
    kept.programVersion = entry.value(QLatin1String("programVersion")).toString();
    kept.inputs = entry.value(QLatin1String("inputs")).toObject();
    kept.result = entry.value(QLatin1String("result")).toObject();
    kept.headline = entry.value(QLatin1String("headline")).toString();
    kept.report = entry.value(QLatin1String("report")).toString();
    return {};
}

} // namespace

namespace ResultsExchange {

QByteArray write(const QList<KeptResult>& results, const QDateTime& exported)
{
    QJsonArray entries;
    for (const KeptResult& kept : results) {
        entries.append(QJsonObject {
            { QStringLiteral("test"), kept.test },
            { QStringLiteral("started"), ResultStore::timeText(kept.started) },
            { QStringLiteral("finished"), ResultStore::timeText(kept.finished) },
            { QStringLiteral("programVersion"), kept.programVersion },
            { QStringLiteral("inputs"), kept.inputs },
            { QStringLiteral("result"), kept.result },
            { QStringLiteral("headline"), kept.headline },
            { QStringLiteral("report"), kept.report },
        });
    }
    const QJsonObject file {
        { QStringLiteral("format"), FormatName },
        { QStringLiteral("version"), FormatVersion },
        { QStringLiteral("exported"), ResultStore::timeText(exported) },
        { QStringLiteral("results"), entries },
    };
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

ReadOutcome read(const QByteArray& content)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return { {},
            QCoreApplication::translate("ResultsExchange", "It is not a JSON file (%1 at byte %2).")
                .arg(parseError.errorString())
                .arg(parseError.offset) };
    const QJsonObject file = document.object();
    if (!document.isObject() || file.value(QLatin1String("format")).toString() != FormatName)
        return { {},
            QCoreApplication::translate(
                "ResultsExchange", "It is not a file of exported results of this program.") };
    const QJsonValue version = file.value(QLatin1String("version"));
    if (!version.isDouble() || version.toDouble() != version.toInt() || version.toInt() < 1)
        return { {},
            QCoreApplication::translate(
                "ResultsExchange", "Its format version is missing or not a whole number.") };
    if (version.toInt() > FormatVersion)
        return { {},
            QCoreApplication::translate("ResultsExchange",
                "It was written in format version %1 by a newer version of this program; this one "
                "reads version %2.")
                .arg(version.toInt())
                .arg(FormatVersion) };
    if (!file.value(QLatin1String("results")).isArray())
        return { {}, QCoreApplication::translate("ResultsExchange", "It has no list of results.") };
    const QJsonArray entries = file.value(QLatin1String("results")).toArray();
    ReadOutcome outcome;
    outcome.results.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        KeptResult kept;
        if (const QString reason = readEntry(entries.at(i), kept); !reason.isEmpty())
            return { {},
                QCoreApplication::translate("ResultsExchange", "Result %1 of %2 cannot be read: %3.")
                    .arg(i + 1)
                    .arg(entries.size())
                    .arg(reason) };
        outcome.results.append(kept);
    }
    return outcome;
}

} // namespace ResultsExchange
