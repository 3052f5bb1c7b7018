#pragma once

#include "Runs.h"

#include <QString>
#include <array>

// The eight colours of the test. A slot only orders the colours for the
// random arrangement of the panels; the analysis code is how the
// interpretation tables know a colour, and the two orders differ. A choice is
// recorded as the colour's stored value (red + 256 green + 65536 blue).
namespace Palette {

constexpr int ColorCount = 8;

struct Entry
{
    int slot;
    int red;
    int green;
    int blue;
    const char* appearance; // marked for translation in the table
    int analysisCode;
};

// The stored value of the colour in that slot.
int storedValue(int slot);

// The analysis code of a stored value; -1 for a value that is no colour of
// the palette.
int analysisCode(int storedValue);

// The colour of a stored value as 0xRRGGBB.
Rgb rgbOf(int storedValue);

// How the colour of a stored value looks, in words ("dark blue"), translated.
QString appearance(int storedValue);

} // namespace Palette
