#include "ReportPdf.h"

#include <QBuffer>
#include <QDateTime>
#include <QFontInfo>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <memory>

namespace {

// Where Letter is the usual paper although the metric system is used.
constexpr std::array letterTerritories { QLocale::UnitedStates, QLocale::Canada, QLocale::Mexico,
    QLocale::Philippines, QLocale::Chile, QLocale::Colombia, QLocale::Venezuela, QLocale::CostaRica,
    QLocale::Guatemala, QLocale::Panama, QLocale::PuertoRico, QLocale::DominicanRepublic, QLocale::ElSalvador,
    QLocale::Nicaragua };

// A text string of the document information: UTF-16 with its byte order
// mark, written in hex so that no character needs escaping.
QByteArray pdfText(const QString& text)
{
    QByteArray bytes("\xfe\xff", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

QByteArray pdfDate(const QDateTime& when)
{
    const QDateTime utc = when.toUTC();
    return "(D:" + utc.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
}

// The heading lines above the report: the first bold and larger, the others
// in the report's face, a blank line after them.
void addHeading(QTextDocument& document, const QStringList& heading)
{
    if (heading.isEmpty())
        return;
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::Start);
    const QFont font = document.defaultFont();
    for (qsizetype i = 0; i < heading.size(); ++i) {
        QTextCharFormat format;
        format.setFont(font);
        format.setForeground(Qt::black);
        if (i == 0) {
            format.setFontWeight(QFont::Bold);
            format.setFontPointSize(QFontInfo(font).pointSizeF() * 1.4);
        }
        cursor.insertText(heading.at(i), format);
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

} // namespace

QPageSize paperFor(const QLocale& locale)
{
    const bool letter = locale.measurementSystem() == QLocale::ImperialUSSystem
        || std::find(letterTerritories.begin(), letterTerritories.end(), locale.territory())
            != letterTerritories.end();
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QByteArray toPdf(const QTextEdit& box, const PdfDetails& details)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(paperFor(details.locale));
        writer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        writer.setTitle(details.title);
        writer.setCreator(details.creator);
        // A document without a page size of its own is laid out anew on the
        // page, inside margins of two centimetres, with a number at the
        // foot of each page; the box's own layout is not touched.
        std::unique_ptr<QTextDocument> document(box.document()->clone());
        addHeading(*document, details.heading);
        document->print(&writer);
    }
    return withInformation(pdf, details);
}

QByteArray withInformation(const QByteArray& pdf, const PdfDetails& details)
{
    // The tail as Qt's writer ends a file: the trailer, then where the
    // table of objects starts.
    static const QRegularExpression tail(
        QStringLiteral(R"(trailer\s*<<(.*?)>>\s*startxref\s*(\d+)\s*%%EOF\s*$)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString end = QString::fromLatin1(pdf.right(512));
    const QRegularExpressionMatch match = tail.match(end);
    if (!match.hasMatch())
        return pdf;
    static const QRegularExpression sizeEntry(QStringLiteral(R"(/Size\s+(\d+))"));
    static const QRegularExpression rootEntry(QStringLiteral(R"(/Root\s+(\d+\s+\d+)\s+R)"));
    const QRegularExpressionMatch size = sizeEntry.match(match.captured(1));
    const QRegularExpressionMatch root = rootEntry.match(match.captured(1));
    if (!size.hasMatch() || !root.hasMatch())
        return pdf;
    const QByteArray object = size.captured(1).toLatin1();
    const QByteArray previous = match.captured(2).toLatin1();

    QByteArray update = pdf;
    if (!update.endsWith('\n'))
        update.append('\n');
    const qsizetype infoAt = update.size();
    const QDateTime created = details.created.isValid() ? details.created : QDateTime::currentDateTime();
    update += object + " 0 obj\n<<\n/Title " + pdfText(details.title) + "\n/Creator "
        + pdfText(details.creator) + "\n/Producer " + pdfText(QStringLiteral("Qt %1").arg(qVersion()))
        + "\n/CreationDate " + pdfDate(created) + "\n>>\nendobj\n";
    const qsizetype tableAt = update.size();
    update += "xref\n" + object + " 1\n" + QByteArray::number(infoAt).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer\n<<\n/Size " + QByteArray::number(object.toLongLong() + 1) + "\n/Root "
        + root.captured(1).toLatin1() + " R\n/Info " + object + " 0 R\n/Prev " + previous
        + "\n>>\nstartxref\n" + QByteArray::number(tableAt) + "\n%%EOF\n";
    return update;
}
