#include "RunFormat.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace RunFormat {

QTextCharFormat formatOf(bool bold, Rgb color)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setForeground(QColor(QRgb(color)));
    return format;
}

bool isBold(const QTextCharFormat& format)
{
    return format.fontWeight() >= QFont::DemiBold;
}

Rgb colorOf(const QTextCharFormat& format)
{
    const QBrush brush = format.foreground();
    return brush.style() == Qt::NoBrush ? Rgb(0x000000) : Rgb(brush.color().rgb() & 0xFFFFFF);
}

void insert(QTextCursor& cursor, const Run& run)
{
    QString text = run.text;
    text.replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator));
    cursor.insertText(text, formatOf(run.bold, run.color));
}

Runs runsOf(const QTextDocument& document)
{
    Runs runs;
    const auto append = [&runs](bool bold, Rgb color, const QString& text) {
        appendMerged(runs, Run { bold, color, text });
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A paragraph break carries the format it was inserted with, the
        // format of the block it starts.
        if (block != document.begin())
            append(isBold(block.charFormat()), colorOf(block.charFormat()), QStringLiteral("\r\n"));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A picture stands in the text as one object character; runs
            // carry text only, so it is left out.
            if (fragment.isValid() && !fragment.charFormat().isImageFormat())
                append(isBold(fragment.charFormat()), colorOf(fragment.charFormat()), fragment.text());
        }
    }
    return runs;
}

} // namespace RunFormat
