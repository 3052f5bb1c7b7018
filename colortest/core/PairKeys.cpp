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

QStringList calculatePairKeys(const ChosenColors& chosen)
{
    const auto code
        = [&chosen](int position) { return QString::number(Palette::analysisCode(chosen.at(position))); };
    QStringList keys;
    for (const PairRule& rule : Rules) {
        for (const int offset : { 0, ChosenColors::FirstOfSecondRanking - 1 }) {
            keys.append(QChar::fromLatin1(rule.firstSign) + code(offset + rule.firstPlace)
                + QChar::fromLatin1(rule.secondSign) + code(offset + rule.secondPlace));
        }
    }
    return keys;
}
