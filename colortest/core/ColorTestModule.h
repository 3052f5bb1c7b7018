#pragma once

#include "ColorTables.h"

#include <QMutex>
#include <QStringList>
#include <array>
#include <map>

// The colour test's result texts: the five interpretation tables, read once
// when the module is made and kept for as long as it lives, and the lookup
// of the ten texts of a result. The English tables are read at once; those of
// another language when first asked for, and kept beside them, so that a
// change of language back and forth reads nothing twice.
class ColorTestModule
{
public:
    using Tables = std::array<ColorTable, ColorTables::TableCount>;

    ColorTestModule();

    // The table that serves a result slot: 0 and 1 desired objectives, 2 and 3
    // existing situation, 4 and 5 under restraint, 6 and 7 rejected, 8 and 9
    // actual problem.
    static ColorTableId tableForSlot(int slot);

    // The table in the language in use (Translation::current()), or in the
    // one given.
    const ColorTable& table(ColorTableId id) const;
    const ColorTable& table(ColorTableId id, const QString& language) const;

    // Replaces each of the ten keys in pairKeys by its text, looked up in the
    // table of its slot by the first entry whose key equals it as text, case
    // ignored. A key that no entry holds stays as it is. Returns a copy of the
    // list once all slots are done. The texts are those of the language in
    // use, or of the one given; the keys are the same in every language.
    QStringList lookupColorTexts(QStringList& pairKeys) const;
    QStringList lookupColorTexts(QStringList& pairKeys, const QString& language) const;

private:
    const Tables& tables(const QString& language) const;

    // The report and explanation are also written off the user-interface
    // thread; the first of them to ask for a language reads it.
    mutable QMutex m_mutex;
    // A map, so that a table handed out stays where it is when another
    // language is added.
    mutable std::map<QString, Tables> m_tables;
};
