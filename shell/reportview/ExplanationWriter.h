#pragma once

#include "Runs.h"

#include <QString>
#include <QTextCursor>

class QImage;
class QTextEdit;

// Lays out an explanation in a rich-text box: headings, paragraphs, colour
// swatches and pictures, appended at the end of the box. Headings and text
// are runs of bold and colour, so that the explanation saves as rich text
// like a report; a swatch is a run of solid blocks in its colour, which
// survives saving where a picture would not.
class ExplanationWriter
{
public:
    // Empties the box first.
    explicit ExplanationWriter(QTextEdit& box);

    void heading(const QString& text);
    void subheading(const QString& text);
    // A paragraph, or the start of one that write(), swatch() and picture()
    // continue until the next paragraph or heading.
    void paragraph(const QString& text = QString(), bool bold = false);
    void write(const QString& text, bool bold = false, Rgb color = TextColor);
    void swatch(Rgb color);
    // The picture at its size in pixels, kept in the box's document under
    // its name.
    void picture(const QImage& image, const QString& name);

    static constexpr Rgb TextColor = 0x000000;
    static constexpr Rgb HeadingColor = 0x800080;

private:
    void newBlock();

    QTextEdit& m_box;
    QTextCursor m_cursor;
    bool m_empty = true;
};
