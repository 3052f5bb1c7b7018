#pragma once

#include "ColorTables.h"

#include <QStringList>
#include <array>

// The colour test's result texts: the five interpretation tables, read once
// when the module is made and kept for as long as it lives, and the lookup
// of the ten texts of a result.
class ColorTestModule
{
public:
    ColorTestModule();

    // The table that serves a result slot: 0 and 1 desired objectives, 2 and 3
    // existing situation, 4 and 5 under restraint, 6 and 7 rejected, 8 and 9
    // actual problem.
    static ColorTableId tableForSlot(int slot);

    const ColorTable& table(ColorTableId id) const;

    // Replaces each of the ten keys in pairKeys by its text, looked up in the
    // table of its slot by the first entry whose key equals it as text, case
    // ignored. A key that no entry holds stays as it is. Returns a copy of the
    // list once all slots are done.
    QStringList lookupColorTexts(QStringList& pairKeys) const;

private:
    std::array<ColorTable, ColorTables::TableCount> m_tables;
};
