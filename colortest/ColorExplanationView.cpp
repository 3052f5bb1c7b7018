/*
 * Writes the step-by-step account of a colour result through an ExplanationWriter. It covers an
 * introduction, the two rankings place by place, the pair of colours behind each section, and how
 * far each colour moved between the rankings. showColorExplanation works the explanation out from
 * two rankings and hands the explanation window a callback that writes it.
 */
#include "ColorExplanationView.h"

#include "ColorExplanation.h"
#include "ExplainWindow.h"
#include "ExplanationWriter.h"
#include "Palette.h"
#include "ResultSections.h"

#include <QCoreApplication>

namespace {

// Each colour is a swatch followed by its name, on the current line.
void colorName(ExplanationWriter& out, int color)
{
    out.swatch(Palette::rgbOf(color));
    out.write(QStringLiteral(" ") + Palette::appearance(color));
}

// Any ranking other than 0 is named the second.
QString rankingName(int ranking)
{
    return ranking == 0 ? QCoreApplication::translate("ColorExplanation", "your first ranking")
                        : QCoreApplication::translate("ColorExplanation", "your second ranking");
}

} // namespace

void writeColorExplanation(ExplanationWriter& out, const ColorExplanation& explanation)
{
    out.heading(QCoreApplication::translate("ColorExplanation", "How your color result was worked out"));
    out.paragraph(QCoreApplication::translate("ColorExplanation",
        "You ranked the eight colors twice, from the one you liked most to the one you liked "
        "least, with a minute's wait between. Each section of your result looks at two places "
        "in each ranking: the two colors that stand there pick the section's text, one text "
        "from each ranking."));

    out.heading(QCoreApplication::translate("ColorExplanation", "Your two rankings"));
    // Places are counted from 1 for the reader, while the lists are indexed from 0. value() on the
    // second ranking gives a default int if that ranking is shorter, rather than reading past its
    // end.
    for (int place = 1; place <= explanation.firstRanking.size(); ++place) {
        out.paragraph(
            QCoreApplication::translate("ColorExplanation", "Place %1:").arg(place) + QStringLiteral("  "));
        out.write(QCoreApplication::translate("ColorExplanation", "first") + QStringLiteral(" "));
        colorName(out, explanation.firstRanking.at(place - 1));
        out.write(QStringLiteral("    ") + QCoreApplication::translate("ColorExplanation", "second")
            + QStringLiteral(" "));
        colorName(out, explanation.secondRanking.value(place - 1));
    }

    out.heading(QCoreApplication::translate("ColorExplanation", "Where each section comes from"));
    // Sections are numbered from 1 to SectionCount, and each pair is listed under the section it
    // feeds. A pair whose section number is outside that range is not shown.
    for (int section = 1; section <= ResultSections::SectionCount; ++section) {
        out.subheading(ResultSections::caption(section));
        for (const PairKeyOrigin& pair : explanation.pairs) {
            if (pair.section != section)
                continue;
            out.paragraph(QCoreApplication::translate("ColorExplanation", "Places %1 and %2 of %3: ")
                              .arg(pair.firstPlace)
                              .arg(pair.secondPlace)
                              .arg(rankingName(pair.ranking)));
            colorName(out, pair.firstColor);
            out.write(QCoreApplication::translate("ColorExplanation", " and "));
            colorName(out, pair.secondColor);
        }
    }

    out.heading(
        QCoreApplication::translate("ColorExplanation", "How far your second ranking moved from the first"));
    const int moved = explanation.movedCount();
    // When nothing moved, the rest of the account would only list colours staying put, so it ends
    // after this paragraph.
    if (moved == 0) {
        out.paragraph(QCoreApplication::translate("ColorExplanation",
            "Both rankings are the same: every color kept its place, so each section shows "
            "the same text twice. The wait is there so that the second ranking is made afresh "
            "rather than from memory; the same order twice can mean your liking is settled, or "
            "that the first ranking was remembered."));
        return;
    }
    // %n picks the plural form from moved; for example, 3 gives "3 colors changed place".
    out.paragraph(QCoreApplication::translate("ColorExplanation",
        "%n color(s) changed place between the rankings. The wait is there so that the second "
        "ranking is made afresh rather than from memory; the further the colors moved, the "
        "more the two texts of a section may differ.",
        nullptr, moved));
    for (const ColorMove& move : explanation.moves) {
        out.paragraph();
        colorName(out, move.color);
        // Higher place numbers are liked less, so a colour whose second place is larger than its
        // first moved down, and one whose second place is smaller moved up.
        if (move.distance() == 0) {
            out.write(
                QCoreApplication::translate("ColorExplanation", ": stayed at place %1").arg(move.firstPlace));
        } else if (move.secondPlace > move.firstPlace) {
            out.write(QCoreApplication::translate("ColorExplanation",
                ": from place %1 down to place %2 (%n place(s))", nullptr, move.distance())
                          .arg(move.firstPlace)
                          .arg(move.secondPlace));
        } else {
            out.write(QCoreApplication::translate(
                "ColorExplanation", ": from place %1 up to place %2 (%n place(s))", nullptr, move.distance())
                          .arg(move.firstPlace)
                          .arg(move.secondPlace));
        }
    }
}

void showColorExplanation(Shell& shell, const QList<int>& firstRanking, const QList<int>& secondRanking)
{
    // The explanation is built here and captured by reference in the writer callback.
    const ColorExplanation explanation = explainColorResult(firstRanking, secondRanking);
    ExplainWindow::showExplanation(shell,
        QCoreApplication::translate("ColorExplanation", "How Your Color Result Was Worked Out"),
        [&explanation](ExplanationWriter& out) { writeColorExplanation(out, explanation); });
}
