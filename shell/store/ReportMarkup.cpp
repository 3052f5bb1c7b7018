/*
 * Reduces arbitrary HTML to flat paragraphs of styled text in one left-to-right pass. flatten
 * reads tags, entities and text pieces in turn. It keeps a stack of open inline elements, each
 * holding the Look (bold, colour) it got from its parent and its own tag and style, and hands
 * every text piece to Writer with the innermost look. Writer gathers characters of one look into a
 * run, closes runs into escaped text or spans of a paragraph, and closes paragraphs into the
 * output. Elements named in isHidden are counted while open, so that nothing inside them is read.
 */
#include "ReportMarkup.h"

#include <QList>
#include <QRegularExpression>

namespace {

// The style a run of text carries; neighbouring characters share a span only while their Looks
// compare equal.
struct Look
{
    bool bold = false;
    // Packed as one integer, e.g. #FF8000 is 16744448; -1 adds no colour to the span.
    int color = -1; // 0xRRGGBB; -1 for the box's own
    friend bool operator==(const Look&, const Look&) = default;
};

// An inline element still open and the look its content gets; closing it by name gives the content
// after it the look of the element below.
struct Open
{
    QString tag;
    Look look;
};

// Tags that end the paragraph in progress, whether they open or close.
bool isBlock(const QString& tag)
{
    static const QStringList blocks { QStringLiteral("p"), QStringLiteral("div"), QStringLiteral("h1"),
        QStringLiteral("h2"), QStringLiteral("h3"), QStringLiteral("h4"), QStringLiteral("h5"),
        QStringLiteral("h6"), QStringLiteral("tr"), QStringLiteral("li"), QStringLiteral("table"),
        QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("blockquote"), QStringLiteral("pre"),
        QStringLiteral("hr"), QStringLiteral("body"), QStringLiteral("dt"), QStringLiteral("dd") };
    return blocks.contains(tag);
}

// Elements whose content is no text of the report.
bool isHidden(const QString& tag)
{
    return tag == QLatin1String("head") || tag == QLatin1String("style") || tag == QLatin1String("script")
        || tag == QLatin1String("title");
}

// Only "#" with six hex digits is read, e.g. " #ff8000;" gives 0xFF8000; named colours, rgb() and
// three-digit forms give -1, and the parent's colour stays.
int parseColor(const QString& text)
{
    static const QRegularExpression hex(QStringLiteral("^\\s*#([0-9a-fA-F]{6})\\b"));
    const auto match = hex.match(text);
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toInt(nullptr, 16);
}

// name=value in double quotes, single quotes or none, one capture group each; the name must follow
// whitespace, so "color" is not found inside "bgcolor".
QString attributePattern(const QString& name)
{
    return QStringLiteral("(?:^|\\s)%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(name);
}

// The value of an attribute in a tag's text, unquoted; empty when absent.
QString attribute(const QString& tagText, const QRegularExpression& pattern)
{
    const auto match = pattern.match(tagText);
    if (!match.hasMatch())
        return {};
    // Only one of the three groups takes part; an empty quoted value such as color="" reads as
    // absent.
    for (int i = 1; i <= 3; ++i) {
        if (match.capturedLength(i) > 0)
            return match.captured(i);
    }
    return {};
}

// Starts from the parent's look and changes only what this tag sets. A tag named b or strong, or
// any name beginning with h, turns bold on. A font's color attribute is applied before the style,
// so a colour in the style wins.
Look lookOf(const QString& tag, const QString& tagText, Look look)
{
    if (tag == QLatin1String("b") || tag == QLatin1String("strong") || tag.startsWith(QLatin1Char('h')))
        look.bold = true;
    static const QRegularExpression colorAttribute(
        attributePattern(QStringLiteral("color")), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression styleAttribute(
        attributePattern(QStringLiteral("style")), QRegularExpression::CaseInsensitiveOption);
    if (tag == QLatin1String("font")) {
        if (const int color = parseColor(attribute(tagText, colorAttribute)); color >= 0)
            look.color = color;
    }
    const QString style = attribute(tagText, styleAttribute);
    if (style.isEmpty())
        return look;
    static const QRegularExpression weight(QStringLiteral("font-weight\\s*:\\s*(\\w+)"));
    if (const auto match = weight.match(style); match.hasMatch()) {
        const QString value = match.captured(1);
        // A value of bold, or a number of 600 or more, sets bold; any other, such as normal or
        // 400, turns it off even under a bold parent.
        look.bold = value == QLatin1String("bold") || value.toInt() >= 600;
    }
    // The property must start the style or follow ";" or whitespace, so "background-color:" is
    // passed over.
    static const QRegularExpression color(QStringLiteral("(?:^|[;\\s])color\\s*:\\s*([^;]*)"));
    if (const auto match = color.match(style); match.hasMatch()) {
        if (const int value = parseColor(match.captured(1)); value >= 0)
            look.color = value;
    }
    return look;
}

// Gives the text of a known named entity or of a numeric reference, else empty, and flatten then
// reads the "&" as plain text. "#x41" gives "A"; "#10" is below 0x20 and is refused, as are
// surrogates and numbers beyond 0x10FFFF.
QString decodeEntity(QStringView name)
{
    if (name == QLatin1String("amp"))
        return QStringLiteral("&");
    if (name == QLatin1String("lt"))
        return QStringLiteral("<");
    if (name == QLatin1String("gt"))
        return QStringLiteral(">");
    if (name == QLatin1String("quot"))
        return QStringLiteral("\"");
    if (name == QLatin1String("apos"))
        return QStringLiteral("'");
    if (name == QLatin1String("nbsp"))
        return QStringLiteral(" ");
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code
            = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'))
            ? name.mid(2).toUInt(&ok, 16)
            : name.mid(1).toUInt(&ok, 10);
        if (ok && code >= 0x20 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF))
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    }
    return {};
}

// Builds the output on three levels: m_run holds characters of one look, closeRun moves it into
// m_paragraph as escaped text or a span, and endParagraph wraps m_paragraph in a p element
// appended to m_out.
class Writer
{
public:
    void text(QStringView piece, const Look& look)
    {
        for (QChar c : piece) {
            // Control characters and line ends are spaces in running text.
            if (c.unicode() < 0x20 || c.category() == QChar::Other_Control || c == QChar::LineSeparator
                || c == QChar::ParagraphSeparator)
                c = QLatin1Char(' ');
            // Whitespace inside a paragraph is kept; it is not collapsed, but it ends the word
            // being counted.
            if (c.isSpace()) {
                // Line ends and indents between the tags are not text.
                if (paragraphIsEmpty())
                    continue;
                m_word = 0;
            } else if (++m_word > ReportMarkup::MaxWord) {
                // A word longer than a line is broken, so that no line of
                // the box has to be laid out over an unbounded length.
                append(QStringLiteral(" "), look);
                // The character after the inserted space starts the new word; with MaxWord 80, the
                // 81st character of a word gets a space before it.
                m_word = 1;
            }
            append(QString(c), look);
        }
    }

    // The open run is closed first, so that its text lands in the paragraph being ended.
    void endParagraph()
    {
        closeRun();
        if (m_paragraph.isEmpty()) {
            // A few blank lines space a report; more only make it long.
            if (++m_blankLines <= MaxBlankLines)
                m_out += QLatin1String("<p style=\"margin:0px; -qt-paragraph-type:empty;\"><br /></p>\n");
        } else {
            // Any paragraph with text restarts the count, so at most three empty paragraphs follow
            // one another.
            m_blankLines = 0;
            m_out += QLatin1String("<p style=\"margin:0px;\">") + m_paragraph + QLatin1String("</p>\n");
        }
        m_paragraph.clear();
        m_word = 0;
        m_hasParagraphs = true;
    }

    // Text still in the open run counts, so a paragraph whose only text is not yet in a span is
    // not empty.
    bool paragraphIsEmpty() const { return m_paragraph.isEmpty() && m_run.isEmpty(); }

    // For input without any text, one empty paragraph is still written, so the body is never
    // empty.
    QString finish()
    {
        if (!paragraphIsEmpty() || !m_hasParagraphs)
            endParagraph();
        return QLatin1String("<html><body>\n") + m_out + QLatin1String("</body></html>");
    }

private:
    // A change of look closes the run first, so each span holds a single look.
    void append(const QString& c, const Look& look)
    {
        if (!(look == m_look))
            closeRun();
        m_look = look;
        m_run += c;
    }

    void closeRun()
    {
        if (m_run.isEmpty())
            return;
        // Escaping is done here, per run, so a "<" that came from "&lt;" is escaped again.
        const QString escaped = m_run.toHtmlEscaped();
        if (!m_look.bold && m_look.color < 0) {
            m_paragraph += escaped;
        } else {
            QString style;
            if (m_look.bold)
                style += QLatin1String("font-weight:700;");
            if (m_look.color >= 0)
                style += QStringLiteral(" color:#%1;").arg(m_look.color, 6, 16, QLatin1Char('0'));
            m_paragraph += QLatin1String("<span style=\"") + style + QLatin1String("\">") + escaped
                + QLatin1String("</span>");
        }
        m_run.clear();
    }

    QString m_out;
    QString m_paragraph;
    QString m_run;
    Look m_look;
    int m_word = 0;
    int m_blankLines = 0;
    bool m_hasParagraphs = false;
    static constexpr int MaxBlankLines = 3;
};

} // namespace

namespace ReportMarkup {

// The look of each text piece is read from the top of open at the moment the text is met.
QString flatten(const QString& html)
{
    Writer writer;
    QList<Open> open;
    int overflow = 0; // inline elements opened beyond MaxDepth and not yet closed
    int hidden = 0;
    bool afterBreak = false;
    const qsizetype size = html.size();
    qsizetype at = 0;
    // The look of the innermost tracked element, or the default look when none is open.
    const auto look = [&open] { return open.isEmpty() ? Look() : open.last().look; };
    while (at < size) {
        const QChar c = html.at(at);
        if (c == QLatin1Char('<')) {
            // A comment is skipped whole; one without "-->" drops the rest of the input.
            if (html.mid(at, 4) == QLatin1String("<!--")) {
                const qsizetype end = html.indexOf(QLatin1String("-->"), at + 4);
                at = end < 0 ? size : end + 3;
                continue;
            }
            const qsizetype end = html.indexOf(QLatin1Char('>'), at + 1);
            if (end < 0)
                break; // an unclosed tag: the rest is no text
            const QString tagText = html.mid(at + 1, end - at - 1);
            at = end + 1;
            const bool closing = tagText.startsWith(QLatin1Char('/'));
            static const QRegularExpression namePattern(QStringLiteral("^/?\\s*([A-Za-z][A-Za-z0-9]*)"));
            const auto nameMatch = namePattern.match(tagText);
            // Text after "<" that starts with no letter, such as "<!DOCTYPE", is dropped up to its
            // ">".
            if (!nameMatch.hasMatch())
                continue;
            // Lowercased, so tag names match whatever their case.
            const QString tag = nameMatch.captured(1).toLower();
            if (isHidden(tag)) {
                // Nesting depth of hidden elements: a self-closing one adds nothing, and a stray
                // closing tag never takes it below zero.
                hidden = closing ? std::max(0, hidden - 1)
                                 : hidden + (tagText.endsWith(QLatin1Char('/')) ? 0 : 1);
                continue;
            }
            // Inside a hidden element every tag is skipped too, so none changes the open stack.
            if (hidden > 0)
                continue;
            if (tag == QLatin1String("br")) {
                // afterBreak marks that the block's own closing tag must not end a second, empty
                // paragraph.
                writer.endParagraph();
                afterBreak = true;
                continue;
            }
            // Cells are no blocks: a space separates the texts of neighbouring cells, so a table
            // row reads as one paragraph.
            if (tag == QLatin1String("td") || tag == QLatin1String("th")) {
                if (!closing && !writer.paragraphIsEmpty())
                    writer.text(QStringLiteral(" "), look());
                continue;
            }
            if (isBlock(tag)) {
                // A paragraph that held only a line break ("<p><br /></p>",
                // a blank line) has ended with the break.
                if (!writer.paragraphIsEmpty() || (closing && !afterBreak))
                    writer.endParagraph();
                afterBreak = false;
                // hr and body only end paragraphs; they never go on the open stack.
                if (tag == QLatin1String("hr") || tag == QLatin1String("body"))
                    continue;
            }
            if (closing) {
                // Closing tags go first to elements counted beyond MaxDepth, whatever their name.
                if (overflow > 0) {
                    --overflow;
                    continue;
                }
                // Drops the innermost open element of that name and all above it; "<b><i>x</b>y"
                // leaves y with neither's look. A closing tag with no match changes nothing.
                for (qsizetype i = open.size() - 1; i >= 0; --i) {
                    if (open.at(i).tag == tag) {
                        open.resize(i);
                        break;
                    }
                }
                continue;
            }
            if (tagText.endsWith(QLatin1Char('/')))
                continue; // an empty element: an image, a rule
            // Beyond MaxDepth (32) elements, deeper ones are only counted, and their content keeps
            // the look of the 32nd.
            if (open.size() >= MaxDepth)
                ++overflow;
            else
                open.append({ tag, lookOf(tag, tagText, look()) });
            continue;
        }
        if (c == QLatin1Char('&')) {
            const qsizetype end = html.indexOf(QLatin1Char(';'), at + 1);
            // The ";" must come at most 10 characters after "&", allowing names of up to nine;
            // otherwise "&" falls through as text.
            if (end > at && end - at <= 10) {
                const QString decoded = decodeEntity(QStringView(html).mid(at + 1, end - at - 1));
                if (!decoded.isEmpty()) {
                    if (hidden == 0) {
                        writer.text(decoded, look());
                        afterBreak = false;
                    }
                    at = end + 1;
                    continue;
                }
            }
        }
        // A piece runs to the next "<" or "&"; an "&" that was no entity is the first character of
        // the piece.
        qsizetype next = at + 1;
        while (next < size && html.at(next) != QLatin1Char('<') && html.at(next) != QLatin1Char('&'))
            ++next;
        if (hidden == 0) {
            const QStringView piece = QStringView(html).mid(at, next - at);
            writer.text(piece, look());
            // Line ends between tags are no text of the report.
            if (!piece.trimmed().isEmpty())
                afterBreak = false;
        }
        at = next;
    }
    return writer.finish();
}

} // namespace ReportMarkup
