/*
 * Finds web addresses with one regular expression. It then trims trailing punctuation from each
 * match and drops any match with nothing after its scheme. linkAddress turns the text that is kept
 * into an address to open.
 */
#include "LinkFinder.h"

#include <QRegularExpression>

QList<FoundLink> findLinks(QStringView text)
{
    static const QRegularExpression pattern(QStringLiteral(R"((?<![\w.@/])(?:https?://|www\.)[^\s<>"]+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QList<FoundLink> links;
    auto matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const auto match = matches.next();
        qsizetype start = match.capturedStart();
        qsizetype length = match.capturedLength();
        const QStringView word = text.mid(start, length);
        // Punctuation that closes a sentence or a bracket is not part of the
        // address, unless the bracket opened inside it.
        while (length > 0) {
            const QChar last = word.at(length - 1);
            if (QStringLiteral(".,;:!?'").contains(last)) {
                --length;
            } else if (last == QLatin1Char(')')
                && word.left(length).count(QLatin1Char('(')) < word.left(length).count(QLatin1Char(')'))) {
                --length;
            } else {
                break;
            }
        }
        const qsizetype prefix = word.startsWith(QLatin1String("www."), Qt::CaseInsensitive)
            ? 4
            : word.indexOf(QLatin1String("://")) + 3;
        if (length > prefix)
            links.append(FoundLink { start, length });
    }
    return links;
}

QString linkAddress(QStringView linkText)
{
    if (linkText.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QStringLiteral("http://") + linkText.toString();
    return linkText.toString();
}
