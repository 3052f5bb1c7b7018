#pragma once

#include "GraphologyContext.h"
#include "KeptResult.h"

#include <QList>
#include <memory>

class ChoiceStore;
class GraphologyModule;
class SamplePictures;
class ResultKeeping;

// What the graphology test keeps of a finished run: the subject and the
// options chosen at each of the 21 steps (inputs), the readings recorded per
// step (result), the subject's name and first reading as the headline, and
// the report as the result page shows it.
namespace GraphologyKeeping {

inline constexpr QLatin1String TestKey { "graphology" };

KeptResult keptResult(const GraphologySubject& subject, const QList<QList<bool>>& selections,
    const ChoiceStore& choices, const QString& reportHtml, const QDateTime& started,
    const QDateTime& finished);

// Tells the results window the test's name, how to show a kept report and
// how to explain it (with the sample pictures beside the readings).
void registerTest(ResultKeeping& keeping, GraphologyModule& module, std::shared_ptr<SamplePictures> pictures);

} // namespace GraphologyKeeping
