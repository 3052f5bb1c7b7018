#pragma once

#include "KeptResult.h"

class EnneagramModule;
class EnneagramRun;
class ResultKeeping;

// What the enneagram test keeps of a finished run: the question order and
// the 54 answers (inputs), the nine scores, type and wing (result), type and
// wing as the headline, and the report as the report window shows it.
namespace EnneagramKeeping {

inline constexpr QLatin1String TestKey { "enneagram" };

KeptResult keptResult(const EnneagramRun& run, const QString& reportHtml, const QDateTime& finished);

// Checks an enneagram result from elsewhere: 54 answers to a permutation of
// the 54 questions, and the scores, type and wing they give. Empty when it
// fits, else why not; the result's words and the headline are made anew.
QString checkKept(KeptResult& kept);

// Tells the results window the test's name and how to show a kept report.
void registerTest(ResultKeeping& keeping, EnneagramModule& module);

} // namespace EnneagramKeeping
