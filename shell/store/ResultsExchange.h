#pragma once

#include "KeptResult.h"

#include <QByteArray>
#include <QList>

// Kept results as one JSON file, to take them to another computer or keep a
// copy. The file is an object:
//   { "format": "vell-results", "version": 1, "exported": <UTC time>,
//     "results": [ { "test", "started", "finished", "programVersion",
//                    "inputs", "result", "headline", "report", "language" },
//                  ... ] }
// Times are ISO 8601 in UTC with milliseconds; inputs and result are objects
// as each test writes them; report is the rich text as it was shown, in the
// language whose code is "language" ("en", "de", "pt_BR"; an entry without
// one was written before results carried it, in English).
namespace ResultsExchange {

constexpr int FormatVersion = 1;
// The longest report text read, in characters, and the largest file.
constexpr qsizetype MaxReport = 1'000'000;
constexpr qint64 MaxFileSize = 256LL * 1024 * 1024;

QByteArray write(const QList<KeptResult>& results, const QDateTime& exported);

struct ReadOutcome
{
    QList<KeptResult> results;
    QString error; // what is wrong with the file; empty when it was read
};

// Reads all of the file or nothing: one wrong entry refuses the whole file.
// Every text is bounded; headlines are one line; reports are reduced to flat
// markup (ReportMarkup). Whether an entry fits its test's rules is for the
// test to check (ResultKeeping::checkResults).
ReadOutcome read(const QByteArray& content);

// A text for one line of a list: control characters and line ends as spaces.
QString oneLine(const QString& text);

} // namespace ResultsExchange
