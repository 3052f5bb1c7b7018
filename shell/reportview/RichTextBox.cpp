#include "ReportView.h"
#include "RunFormat.h"

#include <QEvent>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QUrl>
#include <QVariant>

RichTextBox::RichTextBox(QWidget* parent)
    : QTextEdit(parent)
{
    setObjectName(QStringLiteral("RTB"));
    setReadOnly(true);
    // The caret shows where the keyboard reads and scrolls from, as in a
    // text box that can be written in; the text still cannot be changed.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    followLayoutDirection();
}

void RichTextBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        followLayoutDirection();
    QTextEdit::changeEvent(event);
}

void RichTextBox::followLayoutDirection()
{
    // A report in a right-to-left language reads from the right on screen
    // and in the PDF made from this document, whatever script a paragraph
    // starts with.
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(layoutDirection());
    option.setAlignment(Qt::AlignLeading);
    document()->setDefaultTextOption(option);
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

QVariant RichTextBox::loadResource(int type, const QUrl& name)
{
    // The program's own resources only: a report from elsewhere naming a
    // file (a pipe would block for good) or a web address loads nothing.
    if (name.scheme() == QLatin1String("qrc"))
        return QTextEdit::loadResource(type, name);
    // Never a null value or a null image: the document, and then its image
    // handler, would read the file themselves.
    if (type == QTextDocument::ImageResource) {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    return QVariant(QByteArray());
}

Runs RichTextBox::runs() const
{
    return RunFormat::runsOf(*document());
}
