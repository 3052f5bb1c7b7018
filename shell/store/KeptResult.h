#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

// One finished test as the results store keeps it: enough to rebuild the
// result (inputs), the result itself, a one-line headline for lists, and the
// report's rich text exactly as it was shown, so that it reopens unchanged
// whatever later versions do to their texts.
struct KeptResult
{
    qint64 id = 0; // given by the store; 0 before it is kept
    QString test; // the test's key, e.g. "enneagram"
    QDateTime started; // UTC
    QDateTime finished; // UTC
    QString programVersion;
    QJsonObject inputs;
    QJsonObject result;
    QString headline;
    QString report; // rich text (HTML)
    // The code of the language the result was taken in ("en", "de",
    // "pt_BR"): the language of its headline and report as kept. Results
    // kept before languages were recorded are English.
    QString language = QStringLiteral("en");
};

// An unfinished test as kept after every answer: the test's own state.
struct KeptDraft
{
    QString test;
    QDateTime saved; // UTC
    QJsonObject state;
};
