#pragma once

#include "GraphologyContext.h"
#include "KeptResult.h"

#include <QList>
#include <memory>

class GraphologyModule;
class GraphologyRun;
class SamplePictures;
class ResultKeeping;

// What the graphology test keeps of a finished run: the subject and the
// options chosen at each of the 21 steps (inputs), the readings recorded per
// step (result), the subject's name and first reading as the headline, and
// the report as the result page shows it.
namespace GraphologyKeeping {

inline constexpr QLatin1String TestKey { "graphology" };

KeptResult keptResult(const GraphologyRun& run, const QString& reportHtml, const QDateTime& finished);

// Checks a handwriting result from elsewhere: the subject, and at each of the
// 21 steps options of that step (one where the step takes one), as the
// wizard records them. Empty when it fits, else why not; the headline is
// made anew.
QString checkKept(KeptResult& kept);

// Tells the results window the test's name, how to show a kept report and
// how to explain it (with the sample pictures beside the readings).
void registerTest(ResultKeeping& keeping, GraphologyModule& module, std::shared_ptr<SamplePictures> pictures);

} // namespace GraphologyKeeping
