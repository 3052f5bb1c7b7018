/*
 * Appends a formatted explanation to a QTextEdit through one cursor kept at the document's end.
 * Heading, subheading and paragraph open a new paragraph through newBlock, while write, swatch and
 * picture add to the current one. The m_empty flag lets the first paragraph reuse the block that
 * the cleared box already holds.
 */
#include "ExplanationWriter.h"

#include "RunFormat.h"

#include <QImage>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QUrl>

ExplanationWriter::ExplanationWriter(QTextEdit& box)
    : m_box(box)
{
    m_box.clear();
    m_cursor = QTextCursor(m_box.document());
    m_cursor.movePosition(QTextCursor::End);
}

void ExplanationWriter::newBlock()
{
    // The first paragraph is the box's own empty block.
    if (!m_empty)
        m_cursor.insertBlock();
    m_empty = false;
}

void ExplanationWriter::heading(const QString& text)
{
    // A blank line before every heading but the first.
    if (!m_empty) {
        newBlock();
    }
    newBlock();
    write(text, true, HeadingColor);
}

void ExplanationWriter::subheading(const QString& text)
{
    newBlock();
    write(text, true, TextColor);
}

void ExplanationWriter::paragraph(const QString& text, bool bold)
{
    newBlock();
    if (!text.isEmpty())
        write(text, bold);
}

void ExplanationWriter::write(const QString& text, bool bold, Rgb color)
{
    // Each run takes its whole format from RunFormat, so bold or colour never carries over from
    // the run before it.
    m_cursor.insertText(text, RunFormat::formatOf(bold, color));
}

void ExplanationWriter::swatch(Rgb color)
{
    // Two full blocks: a square in most fonts.
    write(QStringLiteral("\u2588\u2588"), false, color);
}

void ExplanationWriter::picture(const QImage& image, const QString& name)
{
    // A null image adds nothing, and the paragraph stays as it was.
    if (image.isNull())
        return;
    const QUrl url(QStringLiteral("explanation:%1").arg(name));
    m_box.document()->addResource(QTextDocument::ImageResource, url, image);
    QTextImageFormat format;
    format.setName(url.toString());
    // Sizes are divided by the device pixel ratio. For example, a 200 by 100 pixel image at ratio
    // 2 is laid out as 100 by 50.
    format.setWidth(image.width() / image.devicePixelRatio());
    format.setHeight(image.height() / image.devicePixelRatio());
    m_cursor.insertImage(format);
}
