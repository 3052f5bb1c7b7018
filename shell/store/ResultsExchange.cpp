/*
 * Turns kept results into an indented JSON file and back. write wraps each result's fields in an
 * object under "results", beside the format name, format version and export time. read checks the
 * document as a whole, then hands each entry to readEntry, which checks every field's type and
 * size and walks inputs and result through outOfBounds before copying anything into a KeptResult.
 * The first entry that fails ends the read with no results, so a file is taken whole or not at
 * all. Times pass through ResultStore's timeText and readTime both ways.
 */
#include "ResultsExchange.h"

#include "Languages.h"
#include "ReportMarkup.h"
#include "ResultStore.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

namespace {

// The mark of an exported file: read refuses any document whose "format" text differs from it.
const QLatin1String FormatName("vell-results");

// Longest texts a kept result holds: far above anything the program writes
// (its longest report is under 200,000 characters as rich text), far below
// what makes a list or a report box slow.
constexpr qsizetype MaxShortText = 64; // test, program version
constexpr qsizetype MaxHeadline = 300;
constexpr qsizetype MaxInputText = 1000; // a name, a caption
constexpr qsizetype MaxListSize = 1000;
// Depth is 0 at the inputs or result object itself. In {a:{b:{c:{d:{e:1}}}}} the outer object is
// depth 0 and W={e:1} is depth 4, so the 1 inside it sits at depth 5 and is refused.
constexpr int MaxNesting = 4;

// Why a value of the inputs or the result is out of bounds; empty if it is not.
QString outOfBounds(const QJsonValue& value, int depth)
{
    // Checked before the value's type, so even a plain number or null nested too deeply is
    // refused.
    if (depth > MaxNesting)
        return QCoreApplication::translate("ResultsExchange", "it is nested too deeply");
    // Only texts are measured, in UTF-16 code units as QString::size counts them; numbers,
    // booleans and null pass at any allowed depth.
    if (value.isString() && value.toString().size() > MaxInputText)
        return QCoreApplication::translate("ResultsExchange", "a text in it is longer than %1 characters")
            .arg(MaxInputText);
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        // Lists and objects share the same size limit, and each is measured before its items are
        // walked, so the walk stops at the first reason found.
        if (array.size() > MaxListSize)
            return QCoreApplication::translate("ResultsExchange", "a list in it is too long");
        for (const QJsonValue item : array) {
            if (const QString reason = outOfBounds(item, depth + 1); !reason.isEmpty())
                return reason;
        }
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.size() > MaxListSize)
            return QCoreApplication::translate("ResultsExchange", "it has too many entries");
        for (auto it = object.begin(); it != object.end(); ++it) {
            // Entry names in objects get the short limit of 64, not the longer one for values.
            if (it.key().size() > MaxShortText)
                return QCoreApplication::translate("ResultsExchange", "a name in it is too long");
            if (const QString reason = outOfBounds(it.value(), depth + 1); !reason.isEmpty())
                return reason;
        }
    }
    return {};
}

} // namespace

// Each code unit below 0x20 (tab, newline, carriage return), each control character and the
// Unicode line and paragraph separators become spaces. simplified then trims both ends and folds
// runs of spaces: "a\n\n b" becomes "a   b", then "a b".
QString ResultsExchange::oneLine(const QString& text)
{
    QString line = text;
    for (QChar& c : line) {
        if (c.unicode() < 0x20 || c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return line.simplified();
}

namespace {

// The entry read, or the reason it cannot be.
QString readEntry(const QJsonValue& value, KeptResult& kept)
{
    // On failure kept may be partly filled (the test is copied early), but read drops it along
    // with the whole file.
    if (!value.isObject())
        return QCoreApplication::translate("ResultsExchange", "it is not an object");
    const QJsonObject entry = value.toObject();
    // Every type is checked before any length, so the length checks below can call toString on
    // each of these keys. "language" is optional and so is checked apart.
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
    for (const char* key : { "test", "programVersion" }) {
        if (entry.value(QLatin1String(key)).toString().size() > MaxShortText)
            return QCoreApplication::translate("ResultsExchange", "\"%1\" is longer than %2 characters")
                .arg(QLatin1String(key))
                .arg(MaxShortText);
    }
    // The headline is measured before oneLine, so control characters that would later become
    // spaces count toward the 300.
    if (entry.value(QLatin1String("headline")).toString().size() > MaxHeadline)
        return QCoreApplication::translate("ResultsExchange", "\"headline\" is longer than %1 characters")
            .arg(MaxHeadline);
    if (entry.value(QLatin1String("report")).toString().size() > ResultsExchange::MaxReport)
        return QCoreApplication::translate("ResultsExchange", "\"report\" is longer than %1 characters")
            .arg(ResultsExchange::MaxReport);
    for (const char* key : { "inputs", "result" }) {
        if (const QString reason = outOfBounds(entry.value(QLatin1String(key)), 0); !reason.isEmpty())
            return QCoreApplication::translate("ResultsExchange", "\"%1\" is out of bounds: %2")
                .arg(QLatin1String(key), reason);
    }
    kept.test = entry.value(QLatin1String("test")).toString();
    // Only a missing or non-text test was refused above; an empty text passes those checks and is
    // caught here.
    if (kept.test.isEmpty())
        return QCoreApplication::translate("ResultsExchange", "\"test\" is empty");
    // A date and a time of day, with its offset from UTC: a date alone or a
    // local time would be read as some other moment.
    static const QRegularExpression moment(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(?:\\.\\d{1,3})?(?:Z|[+-]\\d{2}:\\d{2})$"));
    // Fractional seconds may carry one to three digits, and the time must end in Z or an offset
    // such as +02:00, so a local time with no offset fails here.
    for (const char* key : { "started", "finished" }) {
        if (!moment.match(entry.value(QLatin1String(key)).toString()).hasMatch())
            return QCoreApplication::translate(
                "ResultsExchange", "\"%1\" is not a date and time of day in UTC (ISO 8601)")
                .arg(QLatin1String(key));
    }
    kept.started = ResultStore::readTime(entry.value(QLatin1String("started")).toString());
    kept.finished = ResultStore::readTime(entry.value(QLatin1String("finished")).toString());
    // The expression checks only the shape, not that the month or the hour is in range; whether
    // readTime's result is valid is the second test.
    if (!kept.started.isValid() || !kept.finished.isValid())
        return QCoreApplication::translate("ResultsExchange", "a time is not an ISO 8601 date and time");
    kept.programVersion = entry.value(QLatin1String("programVersion")).toString();
    kept.inputs = entry.value(QLatin1String("inputs")).toObject();
    kept.result = entry.value(QLatin1String("result")).toObject();
    kept.headline = ResultsExchange::oneLine(entry.value(QLatin1String("headline")).toString());
    // Report text from elsewhere is shown only as the flat markup of the
    // program's own reports: nothing in it can load, link or nest.
    kept.report = ReportMarkup::flatten(entry.value(QLatin1String("report")).toString());
    // Files written before results carried their language hold English ones.
    const QJsonValue language = entry.value(QLatin1String("language"));
    // A missing key means English; a key that is present but not a text, or not a language
    // Languages::find knows, refuses the entry.
    if (language.isUndefined())
        kept.language = QString::fromLatin1(Languages::English);
    else if (!language.isString() || !Languages::find(language.toString()))
        return QCoreApplication::translate(
            "ResultsExchange", "\"language\" is not one of the program's languages");
    else
        kept.language = language.toString();
    return {};
}

} // namespace

namespace ResultsExchange {

// No bounds are applied on the way out. Each entry carries all nine keys, language included, so a
// file this writes reads back with its languages and not the English default.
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
            { QStringLiteral("language"), kept.language },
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
    // A parse failure is reported with Qt's reason and the byte offset where it was met.
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return { {},
            QCoreApplication::translate("ResultsExchange", "It is not a JSON file (%1 at byte %2).")
                .arg(parseError.errorString())
                .arg(parseError.offset) };
    // For a document that is an array, object() gives an empty object, so the isObject test in the
    // condition below is what refuses it.
    const QJsonObject file = document.object();
    if (!document.isObject() || file.value(QLatin1String("format")).toString() != FormatName)
        return { {},
            QCoreApplication::translate(
                "ResultsExchange", "It is not a file of exported results of this program.") };
    const QJsonValue version = file.value(QLatin1String("version"));
    // The version must be a JSON number holding a whole number of at least 1. The text "1" fails
    // isDouble, 2.5 fails the equality because toInt does not give 2.5 back, and 0 fails the last
    // test.
    if (!version.isDouble() || version.toDouble() != version.toInt() || version.toInt() < 1)
        return { {},
            QCoreApplication::translate(
                "ResultsExchange", "Its format version is missing or not a whole number.") };
    // Any version from 1 up to FormatVersion is read by the same entry rules.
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
    // The message counts from 1, so a failure in the second of five entries reads "Result 2 of 5".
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
