#pragma once

// Writes a text document as RTF: the document's default font, a colour
// table of the colours used, bold and colour runs, paragraph breaks. Any
// character survives: what is not plain ASCII goes out as a Unicode escape
// with a one-byte Windows-1252 fallback for readers that know no Unicode.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>

class QTextDocument;

class RtfWriter
{
public:
    explicit RtfWriter(const QFont& font);

    QByteArray write(const QTextDocument& document);

    // The escaped form of text in the body of an RTF document.
    static void appendEscaped(QByteArray& out, QStringView text);

private:
    int colorIndex(const QColor& color);
    void setFormat(bool bold, int color);
    QByteArray header() const;

    QFont m_font;
    QList<QColor> m_colors;
    QByteArray m_body;
    bool m_bold = false;
    int m_color = 0;
};
