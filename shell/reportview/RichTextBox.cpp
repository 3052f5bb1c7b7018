#include "ReportView.h"
#include "RunFormat.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

RichTextBox::RichTextBox(QWidget* parent)
    : QTextEdit(parent)
{
    setObjectName(QStringLiteral("RTB"));
    setReadOnly(true);
    // The caret shows where the keyboard reads and scrolls from, as in a
    // text box that can be written in; the text still cannot be changed.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

void RichTextBox::insertRuns(const Runs& runs)
{
    // One cursor for the whole batch: moving the widget's caret after every
    // run would lay out and scroll the document once per run.
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    for (const Run& run : runs)
        RunFormat::insert(cursor, run);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void RichTextBox::insertRun(const Run& run)
{
    QTextCursor cursor = textCursor();
    RunFormat::insert(cursor, run);
    setTextCursor(cursor);
}

Runs RichTextBox::runs() const
{
    return RunFormat::runsOf(*document());
}
