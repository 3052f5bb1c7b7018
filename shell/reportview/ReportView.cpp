/*
 * Defines the read-only box "RTB" and its insertion of runs, each written at the caret in its bold
 * and colour.
 */
#include "ReportView.h"

#include <QTextCursor>

RichTextBox::RichTextBox(QWidget* parent)
    : QTextEdit(parent)
{
    setObjectName(QStringLiteral("RTB"));
    setReadOnly(true);
}

void RichTextBox::insertRuns(const Runs& runs)
{
    for (const Run& run : runs)
        insertRun(run);
}

void RichTextBox::insertRun(const Run& run)
{
    QTextCharFormat format;
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setForeground(run.color);
    QTextCursor cursor = textCursor();
    QString text = run.text;
    // QTextCursor::insertText turns a paragraph separator into a new block.
    text.replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator));
    cursor.insertText(text, format);
    setTextCursor(cursor);
}
