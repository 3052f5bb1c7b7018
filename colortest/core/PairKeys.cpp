/*
 * Turns a result's chosen colours into the ten lookup keys. Each of the five place pairs in Rules
 * is read once from the first ranking and once from the second. Each colour is written as its
 * palette analysis code behind the rule's sign. calculatePairKeys keeps only the key strings of
 * pairKeyOrigins, so both return the keys in the same order.
 */
#include "PairKeys.h"

#include "ChosenColors.h"
#include "Palette.h"

namespace {

struct PairRule
{
    char firstSign;
    int firstPlace; // 1-8 within a ranking
    char secondSign;
    int secondPlace;
};

constexpr PairRule Rules[] = {
    { '+', 1, '+', 2 },
    { '*', 3, '*', 4 },
    { '=', 5, '=', 6 },
    { '-', 7, '-', 8 },
    { '+', 1, '-', 8 },
};

} // namespace

QList<PairKeyOrigin> pairKeyOrigins(const ChosenColors& chosen)
{
    const auto code = [](int color) { return QString::number(Palette::analysisCode(color)); };
    QList<PairKeyOrigin> origins;
    int section = 0;
    for (const PairRule& rule : Rules) {
        ++section;
        for (const int ranking : { 0, 1 }) {
            // The second ranking's places are shifted by FirstOfSecondRanking - 1, so place p
            // reads chosen.at(offset + p); the first ranking has offset 0.
            const int offset = ranking * (ChosenColors::FirstOfSecondRanking - 1);
            PairKeyOrigin origin { static_cast<int>(origins.size()), section, ranking, rule.firstPlace,
                rule.secondPlace, chosen.at(offset + rule.firstPlace), chosen.at(offset + rule.secondPlace),
                QString() };
            // For the rule { '+', 1, '-', 8 } with analysis codes 4 and 3 this gives "+4-3". A
            // colour missing from the palette has code -1, so its part reads "-1".
            origin.key = QChar::fromLatin1(rule.firstSign) + code(origin.firstColor)
                + QChar::fromLatin1(rule.secondSign) + code(origin.secondColor);
            origins.append(origin);
        }
    }
    return origins;
}

QStringList calculatePairKeys(const ChosenColors& chosen)
{
    QStringList keys;
    for (const PairKeyOrigin& origin : pairKeyOrigins(chosen))
        keys.append(origin.key);
    return keys;
}
