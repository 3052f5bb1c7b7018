#pragma once

#include <QByteArray>
#include <QLocale>
#include <QPageSize>
#include <QString>

class QTextEdit;

// What a PDF of a report says of itself besides its text.
struct PdfDetails
{
    QString title;
    QString author;
    QString creator;
    // Decides the paper: Letter where it is the usual paper, else A4.
    QLocale locale;
};

// The paper a user of the locale prints on.
QPageSize paperFor(const QLocale& locale);

// The whole content of the box as a PDF document made by Qt's own writer:
// the box's fonts, colours and bold as text that can be selected and
// searched, on the locale's paper with margins and a number on each page.
QByteArray toPdf(const QTextEdit& box, const PdfDetails& details);

// The PDF with an author in its document information. Qt's writer sets the
// title and the creator but no author, so the information is written anew
// as an update appended to the file, the way PDF files are amended: every
// byte before it stays where it was. A content that does not end as Qt's
// writer ends it is returned unchanged.
QByteArray withAuthor(const QByteArray& pdf, const PdfDetails& details);
