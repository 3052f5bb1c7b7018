/*
 * Holds the fixed table of the 21 handwriting steps and answers every lookup on it by step index:
 * page key, caption, report heading, significance, option texts and count, instruction text and
 * the object name of the option controls. The table stores untranslated source texts that are only
 * marked for the translation tools. Each accessor passes them through the local tr helper at call
 * time, so a result follows the language loaded when it is asked for, not when the table was
 * built. Every index-taking function goes through at, so an index outside the table throws instead
 * of reading past it. The T-bar group texts sit beside the table, and the first and last T-bar
 * steps are found by their page keys.
 */
#include "Features.h"

#include <QCoreApplication>

namespace Features {
namespace {

// Texts are translated in the context "Features".
const std::vector<Feature> table {
    { "Margins", QT_TR_NOOP("Margins"), QT_TR_NOOP("Margins"), Choice::One, false,
        QT_TR_NOOP("The margins indicate your tolerance and desire for esteem. They reveal the place that "
                   "you desire to occupy and the place you currently occupy."),
        { QT_TR_NOOP("Wide Left Margin"), QT_TR_NOOP("Wide Right Margin"),
            QT_TR_NOOP("Narrow to Wider Right Margin"), QT_TR_NOOP("Narrow to Wider Left Margin"),
            QT_TR_NOOP("Even Margins All Around"), QT_TR_NOOP("Wide Upper Margin"),
            QT_TR_NOOP("Wide Lower Margin"), QT_TR_NOOP("No Margins") } },
    { "Slant", QT_TR_NOOP("Slant"), QT_TR_NOOP("Slant"), Choice::One, false,
        QT_TR_NOOP("The slant of your writing shows your emotional nature and your personality. This shows "
                   "the connection between the writer's inner and outer world."),
        { QT_TR_NOOP("Vertical Slant"), QT_TR_NOOP("Moderate Left Slant"), QT_TR_NOOP("Extreme Left Slant"),
            QT_TR_NOOP("Moderate Right Slant"), QT_TR_NOOP("Extreme Right Slant"),
            QT_TR_NOOP("Irregular Slant") } },
    { "SizeOfTheWriting", QT_TR_NOOP("Size of the Writing"), QT_TR_NOOP("Size of the Writing"), Choice::One,
        false,
        QT_TR_NOOP("The size of your writing indicates the projection of your self-importance. It is a "
                   "measure of self-esteem."),
        { QT_TR_NOOP("Tall"), QT_TR_NOOP("Small"), QT_TR_NOOP("Narrow"), QT_TR_NOOP("Broad"),
            QT_TR_NOOP("Irregular") } },
    { "LineSpacing", QT_TR_NOOP("Line Spacing"), QT_TR_NOOP("Line Spacing"), Choice::One, false,
        QT_TR_NOOP("Line spacing is a reflection of your sense of direction, concern for order and valuation "
                   "of time."),
        { QT_TR_NOOP("Even Line Spacing"), QT_TR_NOOP("Wide Line Spacing"), QT_TR_NOOP("Very Wide Spacing"),
            QT_TR_NOOP("Narrow Line Spacing"), QT_TR_NOOP("Overlapping") } },
    { "WordSpacing", QT_TR_NOOP("Word Spacing"), QT_TR_NOOP("Word Spacing"), Choice::One, false,
        QT_TR_NOOP("Spacing between words shows how much you relate to your immediate world."),
        { QT_TR_NOOP("Even Spaces"), QT_TR_NOOP("Uneven Spaces"), QT_TR_NOOP("Small Spaces"),
            QT_TR_NOOP("Large Spaces"), QT_TR_NOOP("Very Large Spaces") } },
    { "LetterSpacing", QT_TR_NOOP("Letter Spacing"), QT_TR_NOOP("Letter Spacing"), Choice::One, false,
        QT_TR_NOOP("The spacing between letters shows how much you rely on other people's cooperation or "
                   "your own intuition."),
        { QT_TR_NOOP("Close Spaced"), QT_TR_NOOP("Wide Spaced"), QT_TR_NOOP("Normal") } },
    { "BeginningStroke", QT_TR_NOOP("Beginning Stroke"), QT_TR_NOOP("Beginning Stroke"), Choice::Several,
        false,
        QT_TR_NOOP(
            "Beginning strokes show how you adjust yourself to new situations and assess the surrounding."),
        { QT_TR_NOOP("Long & Curved"), QT_TR_NOOP("Unbending "), QT_TR_NOOP("Long & Below Baseline Stroke"),
            QT_TR_NOOP("Curved Right to Left"), QT_TR_NOOP("Absent") } },
    { "EndingStroke", QT_TR_NOOP("Ending Stroke"), QT_TR_NOOP("Ending Stroke"), Choice::Several, false,
        QT_TR_NOOP("The ending strokes show your attitude towards society and your real nature."),
        { QT_TR_NOOP("Long, Blunt & Upward-tending"), QT_TR_NOOP("Upward-tending & Tapered"),
            QT_TR_NOOP("High Reaching"), QT_TR_NOOP("Below Baseline"),
            QT_TR_NOOP("Curving from Right to Left"), QT_TR_NOOP("Extended"), QT_TR_NOOP("Missing") } },
    { "Stems", QT_TR_NOOP("Stems"), QT_TR_NOOP("Stems"), Choice::One, true, "    ",
        { QT_TR_NOOP("Retraced"), QT_TR_NOOP("Looped"), QT_TR_NOOP("Inflexible Beginning Stroke") } },
    { "StemHeight", QT_TR_NOOP("Stem Height"), QT_TR_NOOP("Stem Height"), Choice::One, true,
        QT_TR_NOOP("This reflects idealism."),
        { QT_TR_NOOP("Normal Stem"), QT_TR_NOOP("Long Stem"), QT_TR_NOOP("Short Stem"),
            QT_TR_NOOP("Spread-out Stem") } },
    { "BarPressure", QT_TR_NOOP("Bar Pressure"), QT_TR_NOOP("Bar Pressure"), Choice::One, true,
        QT_TR_NOOP("This shows willpower."),
        { QT_TR_NOOP("Normal Pressure"), QT_TR_NOOP("Light Pressure"), QT_TR_NOOP("Heavy Pressure"),
            QT_TR_NOOP("Starts with Heavy Pressure but tapers out") } },
    { "BarHeight", QT_TR_NOOP("Bar Height"), QT_TR_NOOP("Bar Height"), Choice::One, true,
        QT_TR_NOOP("This indicates goals to be achieved."),
        { QT_TR_NOOP("Bar Above Stem"), QT_TR_NOOP("High Bar"), QT_TR_NOOP("Balanced Bar"),
            QT_TR_NOOP("Low Bar"), QT_TR_NOOP("None") } },
    { "LengthOfCrossing", QT_TR_NOOP("Length of Crossing"), QT_TR_NOOP("Length of Crossing"), Choice::One,
        true, QT_TR_NOOP("This indicates control."),
        { QT_TR_NOOP("Long "), QT_TR_NOOP("Short"), QT_TR_NOOP("Ascending"), QT_TR_NOOP("Descending"),
            QT_TR_NOOP("More to Left"), QT_TR_NOOP("More to Right"), QT_TR_NOOP("Absent") } },
    { "IDotAnalysis", QT_TR_NOOP("I -Dot Analysis"), QT_TR_NOOP("I Dot Analysis"), Choice::Several, false,
        QT_TR_NOOP("This shows your speed, sphere of imagination, aspirations, intellect and ideals."),
        { QT_TR_NOOP("Round and Directly Above the Stem"), QT_TR_NOOP("Round and Just Above the Stem"),
            QT_TR_NOOP("Round and High Above the Stem"), QT_TR_NOOP("Very Light"),
            QT_TR_NOOP("Left-placed Dot"), QT_TR_NOOP("Right-placed Dot"), QT_TR_NOOP("Circular Dot"),
            QT_TR_NOOP("Smudged Dot"), QT_TR_NOOP("Absent Dot") } },
    { "TheLowerCaseE", QT_TR_NOOP("The Lower Case \"E\""), QT_TR_NOOP("The Lower Case E"), Choice::One, false,
        QT_TR_NOOP("This shows your culture, tastes and broadmindedness."),
        { QT_TR_NOOP("Narrow Loop"), QT_TR_NOOP("Broad Loop"), QT_TR_NOOP("No Loop"),
            QT_TR_NOOP("Greek \"E\"") } },
    { "TheLowerCaseM", QT_TR_NOOP("The Lower Case \"M\""), QT_TR_NOOP("The Lower Case M"), Choice::Several,
        false, QT_TR_NOOP("This shows your communication skills and responsibility."),
        { QT_TR_NOOP("Uphill Humps"), QT_TR_NOOP("Down Humps"), QT_TR_NOOP("Even Humps"),
            QT_TR_NOOP("Rounded Humps"), QT_TR_NOOP("Sharp Humps") } },
    { "TheLowerCaseo", QT_TR_NOOP("The Lower Case 'o'"), QT_TR_NOOP("The Lower Case o"), Choice::One, false,
        QT_TR_NOOP("This letter shows your openness, honesty and talkativeness."),
        { QT_TR_NOOP("Closed at the Top with No Loops"), QT_TR_NOOP("Open at the Top"),
            QT_TR_NOOP("One Inner Loop") } },
    { "StemsofLowerCased", QT_TR_NOOP("Stems of Lower Case 'd'"), QT_TR_NOOP("Stems of Lower Case d"),
        Choice::One, false,
        QT_TR_NOOP("This tells more about your talkativeness, creativity and self-conduct."),
        { QT_TR_NOOP("Higher than Normal"), QT_TR_NOOP("Pointed"), QT_TR_NOOP("Looped"),
            QT_TR_NOOP("Split Stem") } },
    { "TheLowerCasegandy", QT_TR_NOOP("The Lower Case 'g' and 'y'"), QT_TR_NOOP("The Lower Case g and y"),
        Choice::Several, false, QT_TR_NOOP("This shows your attitude towards sex, money and materialism."),
        { QT_TR_NOOP("Triangular Loop"), QT_TR_NOOP("Rounded Full Loop"), QT_TR_NOOP("Long & Closed Loop"),
            QT_TR_NOOP("Blunt Down Stroke"), QT_TR_NOOP("Long Down Stroke"), QT_TR_NOOP("Open Loop"),
            QT_TR_NOOP("Left Arc"), QT_TR_NOOP("Small & Cramped Loop"), QT_TR_NOOP("Broad & Full Loop") } },
    { "TheCapitalLetterI", QT_TR_NOOP("The Capital Letter \"I\""), QT_TR_NOOP("The Capital Letter I"),
        Choice::Several, false,
        QT_TR_NOOP("This is a self image of your personality. It reveals one's ego and self worth."),
        { QT_TR_NOOP("Single Stroke"), QT_TR_NOOP("Longer Bottom Stroke"), QT_TR_NOOP("Longer Top Stroke"),
            QT_TR_NOOP("Equal Top & Bottom Stroke"), QT_TR_NOOP("Tilted to the Left"),
            QT_TR_NOOP("Tilted to the Right"), QT_TR_NOOP("Vertical"), QT_TR_NOOP("Inflated Loop"),
            QT_TR_NOOP("Deflated Loop") } },
    { "Signature", QT_TR_NOOP("Signature"), QT_TR_NOOP("Signature"), Choice::Several, false,
        QT_TR_NOOP("This shows how you want others to perceive you. It shows if you inner and outward self "
                   "are the same or not."),
        { QT_TR_NOOP("Clear Signature"), QT_TR_NOOP("Illegible Signature"),
            QT_TR_NOOP("Signature Size is Smaller than Script"),
            QT_TR_NOOP("Signature Size is Larger than Script"), QT_TR_NOOP("Underlined Signature"),
            QT_TR_NOOP("Encircled Signature"), QT_TR_NOOP("Crossed-Out Signature") } },
};

// The T-bar group's own caption, heading and significance are also kept as untranslated sources;
// only tBarCaption, tBarReportHeading and tBarSignificance turn them into the current language.
const char* const TBarCaption = QT_TR_NOOP("T-Bar Analysis");
const char* const TBarReportHeading = QT_TR_NOOP("TBar Analysis");
const char* const TBarSignificance = QT_TRANSLATE_NOOP("Features",
    "This shows your will power and determination to reach your goal. It also shows the control you "
    "possess over yourself to overcome all obstacles.");

// Looks the source text up in the context "Features", the context every table text is marked in.
// Where no translation is loaded for it, Qt hands back the source text unchanged.
QString tr(const char* text)
{
    return QCoreApplication::translate("Features", text);
}

} // namespace

// The span views the static table, so it stays valid for the whole run of the program; rows come
// in step order, index 0 being Margins.
std::span<const Feature> all()
{
    return table;
}

const Feature& at(int feature)
{
    // Because of the cast, a negative index becomes a huge unsigned one, so vector::at throws
    // std::out_of_range for it just as for one past the end. Every accessor below that takes a
    // step index inherits this check.
    return table.at(static_cast<std::size_t>(feature));
}

int indexOf(const QString& page)
{
    // Compares against the untranslated page key, not the caption, so the answer does not depend
    // on the language; "Slant", for instance, gives 1. The loop runs to Count, so Count must not
    // exceed the table's size or at throws.
    for (int i = 0; i < Count; ++i) {
        if (page == QLatin1String(at(i).page))
            return i;
    }
    // An unknown key, or a translated caption passed by mistake, gives -1.
    return -1;
}

QString caption(int feature)
{
    // The caption and the report heading are distinct table texts even where they read alike; for
    // the lower case letters one carries quotation marks and the other does not.
    return tr(at(feature).caption);
}

QString reportHeading(int feature)
{
    return tr(at(feature).reportHeading);
}

QString significance(int feature)
{
    // Translated on every call; the T-bar rows each have their own significance, and the group's
    // significance comes separately from tBarSignificance.
    return tr(at(feature).significance);
}

QString option(int feature, int option)
{
    // Both the step and the option index are range-checked by at, so a bad option index throws
    // too. The option index is the same position that selections and kept choices use.
    return tr(at(feature).options.at(static_cast<std::size_t>(option)));
}

int optionCount(int feature)
{
    // The number of option texts in the row; with the table as it stands this runs from 3
    // (LetterSpacing, Stems, TheLowerCaseo) to 9 (IDotAnalysis, TheLowerCasegandy,
    // TheCapitalLetterI), well within int.
    return static_cast<int>(at(feature).options.size());
}

QString instruction(int feature)
{
    // Only the row's choice decides the text: Choice::One asks for one option, any other value
    // asks for one or more. Both sentences are marked in place with the context "Features", so the
    // tools collect them and tr finds them.
    return at(feature).choice == Choice::One
        ? tr(QT_TRANSLATE_NOOP(
            "Features", "Choose one of the following options that suits your handwriting the most."))
        : tr(QT_TRANSLATE_NOOP(
            "Features", "Choose one or more of the following options that suits your handwriting the most."));
}

QString optionControlName(int feature)
{
    const Feature& f = at(feature);
    // The name is built from the page key: "opt" for one-choice rows and also for TheLowerCaseM,
    // although that row allows several, and "chk" for the rest. Margins thus gives "optMargins",
    // BeginningStroke gives "chkBeginningStroke" and TheLowerCaseM gives "optTheLowerCaseM".
    const bool optionButtons
        = f.choice == Choice::One || QLatin1String(f.page) == QLatin1String("TheLowerCaseM");
    return (optionButtons ? QStringLiteral("opt") : QStringLiteral("chk")) + QLatin1String(f.page);
}

QString tBarCaption()
{
    return tr(TBarCaption);
}

QString tBarReportHeading()
{
    return tr(TBarReportHeading);
}

QString tBarSignificance()
{
    return tr(TBarSignificance);
}

int firstTBarFeature()
{
    // Found by key, so the T-bar range follows the table if rows move. With the table as it stands
    // this is 8 and lastTBarFeature is 12, five steps in all; renaming either key makes the result
    // -1.
    return indexOf(QStringLiteral("Stems"));
}

int lastTBarFeature()
{
    return indexOf(QStringLiteral("LengthOfCrossing"));
}

} // namespace Features
