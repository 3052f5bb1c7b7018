#include "RtfWriter.h"

#include "RunFormat.h"

#include <QFontInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the rest of 0xA0 to 0xFF is Latin-1.
constexpr char16_t cp1252High[32] = { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };

unsigned char fallbackByte(char16_t unit)
{
    // Units 0xA0 to 0xFF map to the byte of the same value.
    if (unit >= 0xA0 && unit <= 0xFF)
        return static_cast<unsigned char>(unit);
    // The table's entry i stands for byte 0x80 + i; zero entries match nothing.
    for (int i = 0; i < 32; ++i) {
        if (cp1252High[i] == unit && unit != 0)
            return static_cast<unsigned char>(0x80 + i);
    }
    // Anything else falls back to '?'.
    return '?';
}

void appendHexByte(QByteArray& out, unsigned char byte)
{
    static constexpr char digits[] = "0123456789abcdef";
    // The \'hh form writes one byte as two lowercase hex digits.
    out += "\\'";
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
}

void appendNumber(QByteArray& out, int number)
{
    out += QByteArray::number(number);
}

} // namespace

RtfWriter::RtfWriter(const QFont& font)
    : m_font(font)
{ }

void RtfWriter::appendEscaped(QByteArray& out, QStringView text)
{
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        // Printable ASCII goes out as itself, with a backslash before the three characters RTF
        // reserves.
        if (unit >= 0x20 && unit < 0x7F) {
            if (unit == '\\' || unit == '{' || unit == '}')
                out += '\\';
            out += static_cast<char>(unit);
        } else if (unit == '\t') {
            out += "\\tab ";
        } else if (unit == QChar::LineSeparator || unit == '\n' || unit == '\r') {
            // A line break inside a paragraph; paragraph breaks come from write() as \par.
            out += "\\line ";
        } else if (unit < 0x20) {
            // Other control characters have no place in a report.
        } else {
            // \uN takes a signed 16-bit number; characters beyond 16 bits
            // arrive here as their two surrogate halves, each escaped.
            out += "\\u";
            appendNumber(out, static_cast<int16_t>(unit));
            appendHexByte(out, fallbackByte(unit));
        }
    }
}

int RtfWriter::colorIndex(const QColor& color)
{
    const QRgb rgb = color.rgb();
    // Colours are matched by rgb(), so a colour already in the table reuses its entry.
    for (int i = 0; i < m_colors.size(); ++i) {
        if (m_colors.at(i).rgb() == rgb)
            return i + 1;
    }
    // Index 0 is the empty default entry that header() writes first, so the first colour added
    // gets 1.
    m_colors.append(color);
    return static_cast<int>(m_colors.size());
}

void RtfWriter::setFormat(bool bold, int color)
{
    bool changed = false;
    if (bold != m_bold) {
        // Keeps m_bold and m_color in step with what the body has written so far, so repeated
        // formats add nothing.
        m_body += bold ? "\\b" : "\\b0";
        m_bold = bold;
        changed = true;
    }
    if (color != m_color) {
        m_body += "\\cf";
        appendNumber(m_body, color);
        m_color = color;
        changed = true;
    }
    // The space ends the control word, so text that starts with a letter or digit is not read as
    // part of it.
    if (changed)
        m_body += ' ';
}

QByteArray RtfWriter::write(const QTextDocument& document)
{
    // The state is reset, so one writer can write several documents in turn.
    m_colors.clear();
    m_body.clear();
    m_body.reserve(document.characterCount() * 2 + 256);
    m_bold = false;
    m_color = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // \par separates blocks; the last block's \par is added when the body ends.
        if (block != document.begin())
            m_body += "\\par\r\n";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            setFormat(RunFormat::isBold(format), colorIndex(RunFormat::colorOf(format)));
            appendEscaped(m_body, fragment.text());
        }
    }
    // The header is built last, because the colour table is only complete once the body has been
    // written.
    QByteArray out = header();
    out += m_body;
    out += "\\par\r\n}\r\n";
    return out;
}

QByteArray RtfWriter::header() const
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 ";
    appendEscaped(out, m_font.family());
    out += ";}}\r\n{\\colortbl ;";
    for (const QColor& color : m_colors) {
        out += "\\red";
        appendNumber(out, color.red());
        out += "\\green";
        appendNumber(out, color.green());
        out += "\\blue";
        appendNumber(out, color.blue());
        out += ';';
    }
    out += "}\r\n\\viewkind4\\pard\\plain\\f0\\fs";
    const qreal points = QFontInfo(m_font).pointSizeF();
    // \fs counts half-points, so 10.5 pt gives \fs21; the value is at least 2.
    appendNumber(out, std::max(2, static_cast<int>(std::lround(points * 2))));
    out += ' ';
    return out;
}
