#include "PanelLayout.h"

#include "RandomSource.h"

#include <algorithm>

namespace {

// A real generator finds a free slot within a few dozen draws; a source that
// keeps repeating taken slots must not hang the window.
constexpr int MaxDrawsPerEntry = 10000;

} // namespace

PanelLayout drawPanelLayout(RandomSource& random)
{
    PanelLayout layout {};
    const auto taken = [&layout](std::size_t filled, int slot) {
        return std::find(layout.begin(), layout.begin() + static_cast<std::ptrdiff_t>(filled), slot)
            != layout.begin() + static_cast<std::ptrdiff_t>(filled);
    };
    for (std::size_t i = 0; i < layout.size(); ++i) {
        random.seedFromClock();
        int slot = random.below(static_cast<int>(layout.size()));
        for (int draws = 1; taken(i, slot); ++draws) {
            if (draws < MaxDrawsPerEntry) {
                slot = random.below(static_cast<int>(layout.size()));
                continue;
            }
            slot = 0;
            while (taken(i, slot))
                ++slot;
        }
        layout.at(i) = slot;
    }
    return layout;
}
