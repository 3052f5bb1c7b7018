#pragma once

#include <QString>

// Report text that comes from elsewhere (an imported file) reduced to the
// markup the program's own reports use: paragraphs of text, each run bold or
// not and in one colour. Everything else goes: tables, lists, images, links,
// styles, scripts. The result is flat (no element inside another but a run
// in its paragraph), no word is longer than MaxWord characters, and its
// length is bounded by the input's, so laying it out takes time in
// proportion to its length whatever the input was.
namespace ReportMarkup {

inline constexpr int MaxWord = 80;
// Inline elements followed for bold and colour; deeper ones take their
// parent's look.
inline constexpr int MaxDepth = 32;

QString flatten(const QString& html);

} // namespace ReportMarkup
