#pragma once

#include "GraphologyContext.h"
#include "KeptResult.h"

#include <QList>

class GraphologyModule;
class GraphologyRun;
class ResultKeeping;

// What the graphology test keeps of a finished run: the subject and the
// options chosen at each of the 21 steps (inputs), the readings recorded per
// step (result), the subject's name and first reading as the headline, and
// the report as the result page shows it.
namespace GraphologyKeeping {

inline constexpr QLatin1String TestKey { "graphology" };

KeptResult keptResult(const GraphologyRun& run, const QString& reportHtml, const QDateTime& finished);

// Tells the results window the test's name and how to show a kept report.
void registerTest(ResultKeeping& keeping, GraphologyModule& module);

} // namespace GraphologyKeeping
