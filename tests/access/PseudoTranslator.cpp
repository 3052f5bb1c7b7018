#include "PseudoTranslator.h"

#include <QRegularExpression>
#include <cmath>

namespace {

QChar accented(QChar letter)
{
    static const QString plain = QStringLiteral("aeiouycnszAEIOUYCNSZ");
    static const QString marked = QStringLiteral("áéíóúýçñšžÁÉÍÓÚÝÇÑŠŽ");
    const qsizetype at = plain.indexOf(letter);
    return at < 0 ? letter : marked.at(at);
}

// A piece of a text: either what must stay as it is (a tag, an entity, a
// place marker, an access key with its letter) or a run of words and spaces.
struct Piece
{
    QString text;
    bool kept;
};

QList<Piece> split(const QString& text)
{
    // Tags only where the text is markup; "a < b" in plain text is words.
    static const QRegularExpression kept(QStringLiteral(
        "<[a-zA-Z/!][^>]*>|&(#[0-9]+|#x[0-9a-fA-F]+|[a-zA-Z]+);|%L?[0-9]{1,2}|%L?n|&&|&[^\\s&]"));
    QList<Piece> pieces;
    qsizetype from = 0;
    for (auto it = kept.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() > from)
            pieces.append({ text.mid(from, match.capturedStart() - from), false });
        pieces.append({ match.captured(), true });
        from = match.capturedEnd();
    }
    if (from < text.size())
        pieces.append({ text.mid(from), false });
    return pieces;
}

} // namespace

QString PseudoTranslator::translate(
    const char* context, const char* sourceText, const char* disambiguation, int n) const
{
    Q_UNUSED(context);
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    if (!sourceText || !*sourceText)
        return {};
    return lengthen(QString::fromUtf8(sourceText));
}

QString PseudoTranslator::lengthen(const QString& english)
{
    const QList<Piece> pieces = split(english);
    // What a reader sees: an entity or an access key is one character.
    qsizetype shown = 0;
    qsizetype letters = 0;
    for (const Piece& piece : pieces) {
        if (piece.kept) {
            shown += piece.text.startsWith(QLatin1Char('<')) ? 0 : (piece.text.startsWith('&') ? 1 : 2);
            continue;
        }
        shown += piece.text.size();
        letters
            += std::count_if(piece.text.cbegin(), piece.text.cend(), [](QChar c) { return c.isLetter(); });
    }
    if (letters == 0)
        return english;
    const qsizetype extra = shown <= 10 ? shown : qsizetype(std::ceil(shown * 0.4));

    // Each word grows by its share of the extra length, as translated words
    // do, so that wrapping meets longer words, not a tail of filler.
    QString result;
    qsizetype given = 0;
    qsizetype lettersSeen = 0;
    for (const Piece& piece : pieces) {
        if (piece.kept) {
            result += piece.text;
            continue;
        }
        QString word;
        const auto endWord = [&] {
            if (word.isEmpty())
                return;
            lettersSeen += word.size();
            const qsizetype due = extra * lettersSeen / letters - given;
            given += due;
            QString grown;
            for (qsizetype i = 0; i < word.size(); ++i)
                grown += accented(word.at(i));
            for (qsizetype i = 0; i < due; ++i)
                grown += accented(word.at(i % word.size()).toLower());
            result += grown;
            word.clear();
        };
        for (QChar c : piece.text) {
            if (c.isLetter()) {
                word += c;
            } else {
                endWord();
                result += c;
            }
        }
        endWord();
    }
    return result;
}
