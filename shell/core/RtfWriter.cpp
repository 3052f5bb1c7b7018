/*
 * Turns runs into one RTF document as bytes. write escapes every run into m_body, writing bold and
 * colour control words only when they change and numbering each colour as it is first met. header
 * is built afterwards because its colour table must list exactly the colours met. appendEscaped
 * serves both the body text and the font name in the header.
 */
#include "RtfWriter.h"

#include <algorithm>
#include <cmath>

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the rest of 0xA0 to 0xFF is Latin-1.
constexpr char16_t cp1252High[32] = { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };

// Picks the byte a reader without Unicode shows instead: 0xA0 to 0xFF stand for themselves, a unit
// found in the table gives 0x80 plus its index, and anything else gives '?'. Zero entries in the
// table must never match.
unsigned char fallbackByte(char16_t unit)
{
    if (unit >= 0xA0 && unit <= 0xFF)
        return static_cast<unsigned char>(unit);
    for (int i = 0; i < 32; ++i) {
        if (cp1252High[i] == unit && unit != 0)
            return static_cast<unsigned char>(0x80 + i);
    }
    return '?';
}

void appendHexByte(QByteArray& out, unsigned char byte)
{
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\'";
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
}

void appendNumber(QByteArray& out, int number)
{
    out += QByteArray::number(number);
}

} // namespace

RtfWriter::RtfWriter(const QString& fontFamily, qreal pointSize, Direction direction)
    : m_fontFamily(fontFamily)
    , m_pointSize(pointSize)
    , m_direction(direction)
{ }

void RtfWriter::appendEscaped(QByteArray& out, QStringView text)
{
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit >= 0x20 && unit < 0x7F) {
            if (unit == '\\' || unit == '{' || unit == '}')
                out += '\\';
            out += static_cast<char>(unit);
        } else if (unit == '\t') {
            out += "\\tab ";
        } else if (unit == QChar::LineSeparator || unit == '\n' || unit == '\r') {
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

int RtfWriter::colorIndex(Rgb color)
{
    // Index 0 of the colour table is the reader's automatic colour, so kept colours are numbered
    // from 1: red, blue, red get 1, 2, 1.
    if (const qsizetype i = m_colors.indexOf(color); i >= 0)
        return static_cast<int>(i + 1);
    m_colors.append(color);
    return static_cast<int>(m_colors.size());
}

void RtfWriter::setFormat(bool bold, int color)
{
    bool changed = false;
    if (bold != m_bold) {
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
    // The space ends the last control word so that the text after it is not read as part of it.
    if (changed)
        m_body += ' ';
}

QByteArray RtfWriter::write(const Runs& runs)
{
    m_colors.clear();
    m_body.clear();
    qsizetype characters = 0;
    for (const Run& run : runs)
        characters += run.text.size();
    m_body.reserve(characters * 2 + 256);
    // These match \plain in the header, so a first run that is not bold writes no \b0. Any colour,
    // black included, still writes \cf once, since indices start at 1.
    m_bold = false;
    m_color = 0;
    const QLatin1String paragraphBreak("\r\n");
    for (const Run& run : runs) {
        // A run's format is written only before text of its own, so that a
        // break ends the paragraph in the format of the text before it.
        const QStringView text(run.text);
        qsizetype start = 0;
        // Text "a\r\nb" writes a, a paragraph break, then b. "\r\n" alone writes only the break,
        // and an empty run writes nothing and sets no format.
        while (start <= text.size()) {
            qsizetype end = text.indexOf(paragraphBreak, start);
            if (end < 0)
                end = text.size();
            if (end > start) {
                setFormat(run.bold, colorIndex(run.color));
                appendEscaped(m_body, text.sliced(start, end - start));
            }
            if (end == text.size())
                break;
            m_body += "\\par\r\n";
            start = end + paragraphBreak.size();
        }
    }
    QByteArray out = header();
    out += m_body;
    out += "\\par\r\n}\r\n";
    return out;
}

QByteArray RtfWriter::header() const
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 ";
    appendEscaped(out, m_fontFamily);
    out += ";}}\r\n{\\colortbl ;";
    for (const Rgb color : m_colors) {
        out += "\\red";
        appendNumber(out, static_cast<int>((color >> 16) & 0xFF));
        out += "\\green";
        appendNumber(out, static_cast<int>((color >> 8) & 0xFF));
        out += "\\blue";
        appendNumber(out, static_cast<int>(color & 0xFF));
        out += ';';
    }
    out += "}\r\n\\viewkind4";
    // The paragraph properties set here hold for every paragraph: a
    // paragraph break keeps them.
    if (m_direction == Direction::RightToLeft)
        out += "\\rtldoc\\pard\\rtlpar\\qr";
    else
        out += "\\pard";
    out += "\\plain\\f0\\fs";
    // \fs takes half-points: 10.5 points gives 21, and anything under 1 point still gives the
    // smallest size, 2.
    appendNumber(out, std::max(2, static_cast<int>(std::lround(m_pointSize * 2))));
    out += ' ';
    return out;
}
