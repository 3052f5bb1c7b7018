#pragma once

// Writes report runs as RTF: one font, a colour table of the colours used,
// bold and colour runs, a paragraph break for each "\r\n". Any
// character survives: what is not plain ASCII goes out as a Unicode escape
// with a one-byte Windows-1252 fallback for readers that know no Unicode.

#include "Runs.h"

#include <QByteArray>
#include <QList>
#include <QString>

class RtfWriter
{
public:
    // A report in a right-to-left language is written as right-to-left
    // paragraphs, aligned right.
    enum class Direction { LeftToRight, RightToLeft };

    // The font's family and its size in points.
    RtfWriter(const QString& fontFamily, qreal pointSize, Direction direction = Direction::LeftToRight);

    QByteArray write(const Runs& runs);

    // The escaped form of text in the body of an RTF document.
    static void appendEscaped(QByteArray& out, QStringView text);

private:
    int colorIndex(Rgb color);
    void setFormat(bool bold, int color);
    QByteArray header() const;

    QString m_fontFamily;
    qreal m_pointSize;
    Direction m_direction;
    QList<Rgb> m_colors;
    QByteArray m_body;
    bool m_bold = false;
    int m_color = 0;
};
