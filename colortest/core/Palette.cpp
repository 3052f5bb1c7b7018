/*
 * Holds the eight colours in a fixed table and converts between a slot, a stored value, an
 * analysis code and a translated appearance. The stored value packs red, green and blue into one
 * int. Lookups by stored value scan the table for the entry whose packed value matches. A value
 * outside the palette therefore yields -1 or an empty string.
 */
#include "Palette.h"

#include <QCoreApplication>

namespace {

constexpr int valueOf(int red, int green, int blue)
{
    // Red takes the low place, green the middle and blue the top. Dark blue (36, 30, 115) gives 36
    // + 7680 + 7536640 = 7544356.
    return red + 256 * green + 65536 * blue;
}

// clang-format off
constexpr std::array<Palette::Entry, Palette::ColorCount> Table { {
    { 0,  36,  30, 115, QT_TRANSLATE_NOOP("Palette", "dark blue"),      0 },
    { 1,  11,  77,  17, QT_TRANSLATE_NOOP("Palette", "dark green"),     2 },
    { 2, 205,  75,  27, QT_TRANSLATE_NOOP("Palette", "orange-red"),     5 },
    { 3, 239, 226,  73, QT_TRANSLATE_NOOP("Palette", "yellow"),         4 },
    { 4, 119,  75, 201, QT_TRANSLATE_NOOP("Palette", "violet"),         1 },
    { 5, 141,  56,  78, QT_TRANSLATE_NOOP("Palette", "dark red-brown"), 7 },
    { 6,   0,   0,   0, QT_TRANSLATE_NOOP("Palette", "black"),          3 },
    { 7, 107, 112, 101, QT_TRANSLATE_NOOP("Palette", "grey"),           6 },
} };
// clang-format on

const Palette::Entry* entryOf(int storedValue)
{
    for (const Palette::Entry& entry : Table) {
        if (valueOf(entry.red, entry.green, entry.blue) == storedValue)
            return &entry;
    }
    return nullptr;
}

} // namespace

namespace Palette {

int storedValue(int slot)
{
    // at() throws std::out_of_range for a slot outside 0-7.
    const Entry& entry = Table.at(static_cast<std::size_t>(slot));
    return valueOf(entry.red, entry.green, entry.blue);
}

int analysisCode(int storedValue)
{
    const Entry* entry = entryOf(storedValue);
    return entry ? entry->analysisCode : -1;
}

Rgb rgbOf(int storedValue)
{
    // Splits the low three bytes back into red, green and blue. It needs no table entry, so it
    // works for any stored value.
    return rgb(storedValue & 0xFF, (storedValue >> 8) & 0xFF, (storedValue >> 16) & 0xFF);
}

QString appearance(int storedValue)
{
    const Entry* entry = entryOf(storedValue);
    // The text was marked under the context "Palette", so it has to be translated under that same
    // context to be found.
    return entry ? QCoreApplication::translate("Palette", entry->appearance) : QString();
}

} // namespace Palette
