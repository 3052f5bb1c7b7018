#pragma once

#include "ColorTables.h"

#include <QStringList>

// The colour test's lookup of result texts.
namespace ColorTestModule {

// The table that serves a result slot: 0 and 1 desired objectives, 2 and 3
// existing situation, 4 and 5 under restraint, 6 and 7 rejected, 8 and 9
// actual problem.
ColorTableId tableForSlot(int slot);

// Replaces each of the ten keys in pairKeys by its text, looked up in the
// table of its slot by the first entry whose key equals it as text, case
// ignored. A key that no entry holds stays as it is. Returns a copy of the
// list once all slots are done.
QStringList LookupColorTexts(QStringList& pairKeys);

} // namespace ColorTestModule
