#pragma once

#include <QList>

class ExplanationWriter;
class GraphologyModule;
class SamplePictures;
class Shell;
struct GraphologyExplanation;

// How a handwriting report was worked out, laid out for a person: every
// reading in the order of the report, under its step, beside the picture
// that was chosen; steps answered with their first option alone marked.
void writeGraphologyExplanation(
    ExplanationWriter& out, const GraphologyExplanation& explanation, SamplePictures& pictures);

// Opens the explanation window on the report of these choices (per step,
// the indexes of the options chosen). Nothing opens when the readings
// cannot be loaded.
void showGraphologyExplanation(
    Shell& shell, GraphologyModule& module, SamplePictures& pictures, const QList<QList<int>>& choices);
