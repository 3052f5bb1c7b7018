#pragma once

#include <QList>

class Shell;
class ExplanationWriter;
struct ColorExplanation;

// How a colour test result was worked out, laid out for a person: both
// rankings as swatches, the two colours behind each section, and how far the
// second ranking moved from the first.
void writeColorExplanation(ExplanationWriter& out, const ColorExplanation& explanation);

// Opens the explanation window on the result of these two rankings (eight
// stored colour values each, most liked first).
void showColorExplanation(Shell& shell, const QList<int>& firstRanking, const QList<int>& secondRanking);
