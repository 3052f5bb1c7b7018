#pragma once

#include "KeptResult.h"

#include <QStringList>

class ChosenColors;
class ColorTestModule;
class ResultKeeping;

// What the colour test keeps of a finished run: both rankings (inputs), the
// ten pair keys (result), the favourite and the rejected colour of the second
// ranking (headline) and the report as the report window shows it.
namespace ColorKeeping {

inline constexpr QLatin1String TestKey { "color" };

KeptResult keptResult(const ChosenColors& chosen, const QStringList& pairKeys, const QString& reportHtml,
    const QDateTime& started, const QDateTime& finished);

// Checks a colour result from elsewhere: two rankings of the eight palette
// colours, each colour once, and the pair keys they give. Empty when it
// fits, else why not; the headline is made anew.
QString checkKept(KeptResult& kept);

// Tells the results window the test's name and how to show a kept report.
// The module holds the texts that a comparison shows; it outlives the
// main window.
void registerTest(ResultKeeping& keeping, const ColorTestModule& module);

} // namespace ColorKeeping
