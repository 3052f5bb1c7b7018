#pragma once

#include "Runs.h"

#include <QStringList>

class LanguageTexts;

// What the result page and the reports say around the ten result texts:
// texts 2s - 2 (first ranking) and 2s - 1 (second ranking) belong to
// section s, 1-5.
namespace ResultSections {

constexpr int SectionCount = 5;

// Section 2 is headed a little differently when the page steps back to it.
enum class Reached { ByCalculateOrNext, ByBack };

// The caption of the result frame while the section shows.
QString caption(int section);
QString heading(int section, Reached reached);
// The short title of the section in the reports, ending in ": ".
QString reportTitle(int section);

// The section as the result page shows it: the heading bold, two line
// breaks, then the two texts with an empty line between them, all magenta.
Runs sectionRuns(const QStringList& resultTexts, int section, Reached reached);

// All five sections under their short titles in the title colour, the texts
// black: green on the result page, magenta in the report window.
Runs reportRuns(const QStringList& resultTexts, Rgb titleColor);
// The same with the titles in the language of texts (the result texts are
// the caller's, in that language too).
Runs reportRuns(const QStringList& resultTexts, Rgb titleColor, const LanguageTexts& texts);

constexpr Rgb Magenta = 0x800080;
constexpr Rgb Green = 0x008000;

} // namespace ResultSections
