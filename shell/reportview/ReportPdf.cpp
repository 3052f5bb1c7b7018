#include "ReportPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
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

// The chart's longest bar, in the pixels of the screen that the document's
// layout scales to the page.
constexpr int FullBarWidth = 220;
constexpr int BarHeight = 12;
// A paragraph of at most this many lines moves to the next page whole.
constexpr int ShortParagraphLines = 6;
// How many bold lines in a row a heading may pull to the next page.
constexpr int LongestKeptRun = 3;

// The heading lines above the report, the first bold and larger, the others
// in the report's face; then the chart; a blank line after them.
void addFront(QTextDocument& document, const QStringList& heading, const QList<ChartBar>& chart)
{
    if (heading.isEmpty() && chart.isEmpty())
        return;
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::Start);
    const QFont font = document.defaultFont();
    QTextCharFormat plain;
    plain.setFont(font);
    plain.setForeground(Qt::black);
    for (qsizetype i = 0; i < heading.size(); ++i) {
        QTextCharFormat format = plain;
        if (i == 0) {
            format.setFontWeight(QFont::Bold);
            format.setFontPointSize(QFontInfo(font).pointSizeF() * 1.4);
        }
        cursor.insertText(heading.at(i), format);
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    if (chart.isEmpty())
        return;
    cursor.movePosition(QTextCursor::PreviousBlock);
    QTextTableFormat frame;
    frame.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    frame.setCellPadding(2);
    frame.setCellSpacing(0);
    QTextTable* table = cursor.insertTable(int(chart.size()), 3, frame);
    for (int row = 0; row < chart.size(); ++row) {
        const ChartBar& bar = chart.at(row);
        table->cellAt(row, 0).firstCursorPosition().insertText(bar.label, plain);
        const int width = qRound(std::clamp(bar.fraction, qreal(0), qreal(1)) * FullBarWidth);
        if (width > 0) {
            QImage fill(4, 4, QImage::Format_RGB32);
            fill.fill(bar.colour);
            const QString name = QStringLiteral("chart-bar-%1").arg(row);
            document.addResource(QTextDocument::ImageResource, QUrl(name), fill);
            QTextImageFormat image;
            image.setName(name);
            image.setWidth(width);
            image.setHeight(BarHeight);
            table->cellAt(row, 1).firstCursorPosition().insertImage(image);
        }
        table->cellAt(row, 2).firstCursorPosition().insertText(bar.value, plain);
    }
}

// Leaves the line only in its last paragraph, with nothing else removed.
void keepOnlyLast(QTextDocument& document, const QString& line)
{
    if (line.isEmpty())
        return;
    QList<QTextBlock> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text() == line)
            found.append(block);
    }
    // From the end, so that the positions of the earlier ones still hold.
    for (qsizetype i = found.size() - 2; i >= 0; --i) {
        QTextCursor cursor(found.at(i));
        cursor.select(QTextCursor::BlockUnderCursor);
        // The block and the break before it; the first block takes the one
        // after it instead.
        if (found.at(i).position() == 0) {
            cursor.movePosition(QTextCursor::StartOfBlock);
            cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        }
        cursor.removeSelectedText();
    }
}

bool inBody(const QTextDocument& document, const QTextBlock& block)
{
    return QTextCursor(block).currentFrame() == document.rootFrame();
}

// A line of its own written in bold: a heading, or a question whose answer
// follows.
bool leadsOn(const QTextBlock& block)
{
    if (block.text().trimmed().isEmpty())
        return false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.text().trimmed().isEmpty() && fragment.charFormat().fontWeight() < QFont::Bold)
            return false;
    }
    return block.layout() && block.layout()->lineCount() <= 2;
}

QTextBlock nextWithText(const QTextDocument& document, QTextBlock block)
{
    for (block = block.next(); block.isValid(); block = block.next()) {
        if (inBody(document, block) && !block.text().trimmed().isEmpty())
            return block;
    }
    return {};
}

QTextBlock previousWithText(const QTextDocument& document, QTextBlock block)
{
    for (block = block.previous(); block.isValid(); block = block.previous()) {
        if (inBody(document, block) && !block.text().trimmed().isEmpty())
            return block;
    }
    return {};
}

// Where a block's lines begin and end on the laid-out pages.
struct Extent
{
    qreal top = 0;
    qreal bottom = 0;
};

Extent extentOf(const QTextDocument& document, const QTextBlock& block)
{
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return { box.top(), box.top() };
    const QTextLine first = layout->lineAt(0);
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    return { box.top() + first.y(), box.top() + last.y() + last.height() };
}

// Page breaks where a reader expects them: each break is put before the
// paragraph that would otherwise be split or left apart from what it
// leads to, and the document is laid out anew from there.
void breakPagesForReading(QTextDocument& document, qreal pageHeight, qreal topMargin)
{
    const auto pageOf = [&](qreal y) { return int(y / pageHeight); };
    const auto startsPage
        = [&](const Extent& extent) { return extent.top - pageOf(extent.top) * pageHeight <= topMargin + 1; };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!inBody(document, block) || block.text().trimmed().isEmpty())
            continue;
        document.pageCount(); // lays out what changed
        const Extent extent = extentOf(document, block);
        const QTextBlock next = nextWithText(document, block);
        const bool split = pageOf(extent.bottom - 1) > pageOf(extent.top) && block.layout()
            && block.layout()->lineCount() <= ShortParagraphLines;
        const bool leftApart = leadsOn(block) && next.isValid()
            && pageOf(extentOf(document, next).top) > pageOf(extent.bottom - 1);
        if (!split && !leftApart)
            continue;
        // The bold lines just above go with it.
        QTextBlock target = block;
        for (int kept = 0; kept < LongestKeptRun; ++kept) {
            const QTextBlock before = previousWithText(document, target);
            if (!before.isValid() || !leadsOn(before)
                || pageOf(extentOf(document, before).top) != pageOf(extent.top))
                break;
            target = before;
        }
        if (startsPage(extentOf(document, target))
            || target.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            continue;
        QTextBlockFormat format = target.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(target).setBlockFormat(format);
    }
}

// Draws the laid-out document page by page with its number at the foot,
// as QTextDocument::print() does, on pages whose breaks were chosen above.
void paint(QTextDocument& document, QPdfWriter& writer)
{
    const qreal screenDpi
        = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInchY() : 96;
    // Two centimetres, which the layout scales from the screen to the page.
    const qreal margin = 2 / 2.54 * screenDpi;
    const qreal scale = writer.logicalDpiY() / screenDpi;
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(0);
    frame.setLeftMargin(margin);
    frame.setRightMargin(margin);
    frame.setTopMargin(margin);
    frame.setBottomMargin(margin);
    document.rootFrame()->setFrameFormat(frame);
    document.documentLayout()->setPaintDevice(&writer);
    const QRectF body(0, 0, writer.width(), writer.height());
    document.setPageSize(body.size());
    breakPagesForReading(document, body.height(), margin * scale);

    QPainter painter(&writer);
    const QFont numberFont(document.defaultFont(), &writer);
    const QPointF numberAt(body.width() - margin * scale,
        body.height() - margin * scale + QFontMetricsF(numberFont).ascent()
            + 5 * writer.logicalDpiY() / 72.0);
    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        const QRectF view(0, page * body.height(), body.width(), body.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.setClipping(false);
        painter.setFont(numberFont);
        const QString number = QString::number(page + 1);
        painter.drawText(QPointF(numberAt.x() - painter.fontMetrics().horizontalAdvance(number),
                             numberAt.y() + view.top()),
            number);
        painter.restore();
    }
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
        // The document is laid out anew on the page, inside margins of two
        // centimetres, with a number at the foot of each page; the box's own
        // layout is not touched.
        std::unique_ptr<QTextDocument> document(box.document()->clone());
        keepOnlyLast(*document, details.extras.onceAtEnd);
        addFront(*document, details.heading, details.extras.chart);
        paint(*document, writer);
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
