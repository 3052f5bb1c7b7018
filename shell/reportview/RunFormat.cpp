#include "RunFormat.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

void appendMerged(Runs& runs, const Run& run)
{
    if (!runs.isEmpty() && runs.last().bold == run.bold && runs.last().color == run.color)
        runs.last().text += run.text;
    else
        runs.append(run);
}

Runs mergedRuns(const Runs& runs)
{
    Runs merged;
    for (const Run& run : runs)
        appendMerged(merged, run);
    return merged;
}

namespace RunFormat {

QTextCharFormat formatOf(bool bold, const QColor& color)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setForeground(color);
    return format;
}

bool isBold(const QTextCharFormat& format)
{
    return format.fontWeight() >= QFont::DemiBold;
}

QColor colorOf(const QTextCharFormat& format)
{
    const QBrush brush = format.foreground();
    return brush.style() == Qt::NoBrush ? QColor(Qt::black) : brush.color();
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
    const auto append = [&runs](bool bold, const QColor& color, const QString& text) {
        appendMerged(runs, Run { bold, color, text });
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A paragraph break carries the format it was inserted with, the
        // format of the block it starts.
        if (block != document.begin())
            append(isBold(block.charFormat()), colorOf(block.charFormat()), QStringLiteral("\r\n"));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                append(isBold(fragment.charFormat()), colorOf(fragment.charFormat()), fragment.text());
        }
    }
    return runs;
}

} // namespace RunFormat
