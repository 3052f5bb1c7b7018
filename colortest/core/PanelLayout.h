#pragma once

#include <array>

class RandomSource;

// Which palette slot each of the eight panels shows in one ranking.
using PanelLayout = std::array<int, 8>;

// Draws a fresh random permutation of the slots, entry by entry: the source
// is reseeded from the clock for each entry, then a slot is drawn, and drawn
// again (without reseeding) as long as an earlier entry holds it.
PanelLayout drawPanelLayout(RandomSource& random);
