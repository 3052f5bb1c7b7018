#pragma once

#include <QString>
#include <QtGlobal>
#include <span>

class EnneagramRun;
class Shell;
class ExplanationWriter;
struct EnneagramScoring;
struct EnneagramTexts;

// How an enneagram result was worked out, laid out for a person: the nine
// scores and how they are made, the six questions of the type shown with the
// answers given, why that type won and by how much, and the wing.
void writeEnneagramExplanation(
    ExplanationWriter& out, const EnneagramScoring& scoring, const EnneagramTexts& texts);

// Opens the explanation window on the result of these answers, given by
// position in the order asked.
void showEnneagramExplanation(
    Shell& shell, std::span<const qint16, 54> questionOrder, std::span<const QString, 54> answers);

// Opens the explanation window on a finished run.
void showEnneagramExplanation(Shell& shell, const EnneagramRun& run);
