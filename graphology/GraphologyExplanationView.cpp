#include "GraphologyExplanationView.h"

#include "ExplainWindow.h"
#include "ExplanationWriter.h"
#include "Features.h"
#include "GraphologyExplanation.h"
#include "GraphologyModule.h"
#include "GraphologyReport.h"
#include "SamplePictures.h"

#include <QCoreApplication>

namespace {

// A third of the wizard's boxes: enough to know the picture again.
constexpr QSize PictureSize { 60, 66 };

} // namespace

void writeGraphologyExplanation(
    ExplanationWriter& out, const GraphologyExplanation& explanation, SamplePictures& pictures)
{
    out.heading(
        QCoreApplication::translate("GraphologyExplanation", "How your handwriting report was worked out"));
    out.paragraph(QCoreApplication::translate("GraphologyExplanation",
        "At each of the 21 steps you picked the pictures that look like your handwriting. Each picture you "
        "picked brings one fixed reading into the report, in the order of the steps; nothing else, not your "
        "name either, is used."));
    if (!explanation.stepsAtFirstOption.isEmpty()) {
        // Counted apart: the text collector misses a text whose count is a cast.
        const int steps = static_cast<int>(explanation.stepsAtFirstOption.size());
        // A \u escape ends its literal: the text collector reads hex digits after
        // it greedily, and "\u201cf" would reach translators as another letter.
        out.paragraph(QCoreApplication::translate("GraphologyExplanation",
            "%n step(s) were answered with their first picture alone; they are marked \u201c"
            "first option\u201d below. If you picked it only to move on, its reading says little about "
            "your handwriting.",
            nullptr, steps));
    }

    int feature = -1;
    for (const ReadingOrigin& origin : explanation.readings) {
        if (origin.feature != feature) {
            feature = origin.feature;
            out.heading(QCoreApplication::translate("GraphologyExplanation", "Step %1: %2")
                            .arg(feature + 1)
                            .arg(Features::reportHeading(feature)));
        }
        out.paragraph();
        out.picture(pictures.picture(origin.feature, origin.option, PictureSize, 1.0).toImage(),
            QStringLiteral("%1_%2").arg(origin.feature).arg(origin.option));
        out.write(QStringLiteral("  "));
        out.write(origin.reading.caption, true, ReportColors::Caption);
        if (origin.firstOptionOnly)
            out.write(QStringLiteral("  ")
                + QCoreApplication::translate("GraphologyExplanation", "(first option)"));
        out.paragraph(origin.reading.interpretation);
    }
}

void showGraphologyExplanation(
    Shell& shell, GraphologyModule& module, SamplePictures& pictures, const QList<QList<int>>& choices)
{
    // The readings come from the catalogue, which the wizard loads when it
    // opens; a kept result may be explained before it ever did.
    if (module.catalogue().isEmpty() && !module.loadInterpretations())
        return;
    const GraphologyExplanation explanation = explainHandwriting(choices, module.catalogue());
    ExplainWindow::showExplanation(shell,
        QCoreApplication::translate("GraphologyExplanation", "How Your Handwriting Report Was Worked Out"),
        [&](ExplanationWriter& out) { writeGraphologyExplanation(out, explanation, pictures); });
}
