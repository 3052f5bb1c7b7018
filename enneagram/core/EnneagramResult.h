#pragma once

#include <QString>
#include <array>

// The outcome of one scored test: the nine scores, the personality type and
// its wing, as the result window and the report read them.
struct TypeEntry
{
    QString name;
    QString description;

    friend bool operator==(const TypeEntry&, const TypeEntry&) = default;
};

using TypeScoreTable = std::array<double, 9>;
using TypeTextTable = std::array<QString, 9>;

struct EnneagramResult
{
    TypeScoreTable scores {};
    std::array<int, 9> percent {}; // of the maximum score 6, whole numbers
    int typeNumber = 0; // 1 to 9
    QString typeName;
    QString typeDescription;
    // "Balanced" when both neighbours on the circle scored the same; the
    // wing description is then unused and balancedPair holds the type before
    // and the type after the personality type, in that order.
    QString wingName;
    QString wingDescription;
    bool balanced = false;
    std::array<TypeEntry, 2> balancedPair;
};

inline constexpr double MaximumTypeScore = 6.0;

struct TypeDecision;
struct WingDecision;

// The result as shown, from the scores and the decisions taken on them.
EnneagramResult resultOf(const TypeScoreTable& scores, const TypeDecision& decision, const WingDecision& wing,
    const TypeTextTable& names, const TypeTextTable& descriptions);

// Picks the type (ties go to the higher number) and its wing.
EnneagramResult evaluateScores(
    const TypeScoreTable& scores, const TypeTextTable& names, const TypeTextTable& descriptions);

// A score as a whole percentage of the maximum.
int percentOfMaximum(double score);

// The bar chart, in twips: every bar stands on one bottom edge, full height
// for 100 percent.
inline constexpr int BarFullHeight = 1995;
inline constexpr int BarBottom = 1650 + BarFullHeight;
int barHeightTwips(int percent);
inline int barTopTwips(int percent)
{
    return BarBottom - barHeightTwips(percent);
}
