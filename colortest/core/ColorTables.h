#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

// The five interpretation tables of the colour test. Each holds one text for
// every ordered pair (a, b) of analysis codes 0-7, under a four-character key
// of sign, a, sign, b. Entry 8a + r holds the pair, where r is 0 for b = a and
// otherwise 1 + the number of codes other than a below b: each block of eight
// starts with its doubled key.
//
// The texts are data (resources/colortest/*.json, one file per table, one
// entry per key in entry order) so that they can be edited and translated
// key by key; they are loaded once and checked to hold every key in order.
// Each actual-problem text ends by turning towards what may help; its entry
// marks where that turn begins, so that the wording of the turn stays free.
enum class ColorTableId {
    DesiredObjectives,
    ExistingSituation,
    UnderRestraint,
    Rejected,
    ActualProblem,
};

struct ColorTable
{
    static constexpr int EntryCount = 64;

    QStringList keys;
    QStringList texts;
    // The opening words of the sentence in which each text turns towards
    // what may help; empty in the tables whose texts do not turn.
    QStringList turns;
};

namespace ColorTables {

constexpr int TableCount = 5;
constexpr std::array<ColorTableId, TableCount> AllTables { ColorTableId::DesiredObjectives,
    ColorTableId::ExistingSituation, ColorTableId::UnderRestraint, ColorTableId::Rejected,
    ColorTableId::ActualProblem };

// The table's name as its data file states it ("DesiredObjectivesTable").
QString tableName(ColorTableId table);
// The resource that holds the table in a language: the English
// ":/colortest/desired_objectives.json", a translation
// ":/i18n/de/colortest/desired_objectives.json".
QString resourcePath(ColorTableId table, const QString& language = QStringLiteral("en"));

// The key of a pair in that table, and where the pair stands in it.
QString key(ColorTableId table, int a, int b);
int entryIndex(int a, int b);
// The key at an entry index (0-63).
QString keyAt(ColorTableId table, int index);

// Reads one table from its data file's content and checks it: the right
// table name, and all 64 keys in entry order, each with a text, and in the
// actual-problem table each with its turn, which opens a sentence of the
// text. On failure
// returns an empty table and says why in *error.
ColorTable parse(ColorTableId table, const QByteArray& json, QString* error);

// The table, read from the resources. Data that fails the check stops the
// program with the reason: the texts are part of it.
ColorTable load(ColorTableId table);

// The table in a language. A translation that is missing or fails the check
// gives the English table, with a warning: translations arrive one by one,
// and a text in English is better than none. Keys stay those of the English
// table in every language.
ColorTable load(ColorTableId table, const QString& language);

} // namespace ColorTables
