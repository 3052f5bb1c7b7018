#pragma once

#include <QByteArray>
#include <QLocale>
#include <QPageSize>
#include <QString>

class QTextEdit;

#include <QDateTime>
#include <QStringList>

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
};

// The paper a user of the locale prints on.
QPageSize paperFor(const QLocale& locale);

// The whole content of the box as a PDF document made by Qt's own writer:
// the box's fonts, colours and bold as text that can be selected and
// searched, on the locale's paper with margins and a number on each page.
QByteArray toPdf(const QTextEdit& box, const PdfDetails& details);

// The PDF with the details' document information: title, creator, producer
// and creation date. The information is written anew as an update appended
// to the file, the way PDF files are amended: every byte before it stays
// where it was. A content that does not end as Qt's writer ends it is
// returned unchanged.
QByteArray withInformation(const QByteArray& pdf, const PdfDetails& details);
