#pragma once

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <QStringList>

class QTextEdit;

// One bar of a chart drawn in a report's document: the bar in its colour,
// as long as its fraction of the longest possible bar, between its label
// and its value in words.
struct ChartBar
{
    QString label;
    QString value;
    qreal fraction = 0;
    QColor colour;
};

// What a report's document shows besides the box's text: a chart under the
// heading, and a line that the report repeats after each of its sections
// and that a document reads once, at its end.
struct DocumentExtras
{
    QList<ChartBar> chart;
    QString onceAtEnd;
};

// What a PDF of a report says of itself besides its text. No author: the
// document is the user's, and names no one the user did not name.
struct PdfDetails
{
    QString title;
    QString creator;
    // Decides the paper: Letter where it is the usual paper, else A4.
    QLocale locale;
    // Lines above the report on its first page, the first as its heading:
    // which test, the date, for whom.
    QStringList heading;
    // When the document was made; now, where not given.
    QDateTime created;
    DocumentExtras extras = {};
};

// The paper a user of the locale prints on.
QPageSize paperFor(const QLocale& locale);

// The whole content of the box as a PDF document made by Qt's own writer:
// the box's fonts, colours and bold as text that can be selected and
// searched, on the locale's paper with margins and a number on each page.
// Pages break where a reader expects them: a heading or a bold line such
// as a question stays with what follows it, and a short paragraph is not
// split.
QByteArray toPdf(const QTextEdit& box, const PdfDetails& details);

// The PDF with the details' document information: title, creator, producer
// and creation date. The information is written anew as an update appended
// to the file, the way PDF files are amended: every byte before it stays
// where it was. A content that does not end as Qt's writer ends it is
// returned unchanged.
QByteArray withInformation(const QByteArray& pdf, const PdfDetails& details);
