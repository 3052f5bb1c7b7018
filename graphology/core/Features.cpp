/*
 * Holds the fixed table of handwriting features the wizard steps through and answers lookups on it
 * by row index. Each row gives a page name, a caption, a report heading, Choice::One or
 * Choice::Several, a flag that is true only for the rows Stems through LengthOfCrossing, a
 * significance text and the option captions. The texts are stored as untranslated source strings.
 * The lookup functions translate them at each call, through the installed translators or through a
 * given LanguageTexts, so a change of language shows on the next call. Row order is the feature
 * index that ChoiceStore and the other callers use.
 */
#include "Features.h"

#include "LanguageTexts.h"

#include <QCoreApplication>

namespace Features {
namespace {

// Texts are marked for translation in the context "Features".
const std::vector<Feature> table {
    { "Margins", QT_TRANSLATE_NOOP("Features", "Margins"), QT_TRANSLATE_NOOP("Features", "Margins"),
        Choice::One, false,
        QT_TRANSLATE_NOOP("Features",
            "The margins indicate your tolerance and desire for esteem. They reveal the place that "
            "you desire to occupy and the place you currently occupy."),
        { QT_TRANSLATE_NOOP("Features", "Wide Left Margin"),
            QT_TRANSLATE_NOOP("Features", "Wide Right Margin"),
            QT_TRANSLATE_NOOP("Features", "Narrow to Wider Right Margin"),
            QT_TRANSLATE_NOOP("Features", "Narrow to Wider Left Margin"),
            QT_TRANSLATE_NOOP("Features", "Even Margins All Around"),
            QT_TRANSLATE_NOOP("Features", "Wide Upper Margin"),
            QT_TRANSLATE_NOOP("Features", "Wide Lower Margin"),
            QT_TRANSLATE_NOOP("Features", "No Margins") } },
    { "Slant", QT_TRANSLATE_NOOP("Features", "Slant"), QT_TRANSLATE_NOOP("Features", "Slant"), Choice::One,
        false,
        QT_TRANSLATE_NOOP("Features",
            "The slant of your writing shows your emotional nature and your personality. This shows "
            "the connection between the writer's inner and outer world."),
        { QT_TRANSLATE_NOOP("Features", "Vertical Slant"),
            QT_TRANSLATE_NOOP("Features", "Moderate Left Slant"),
            QT_TRANSLATE_NOOP("Features", "Extreme Left Slant"),
            QT_TRANSLATE_NOOP("Features", "Moderate Right Slant"),
            QT_TRANSLATE_NOOP("Features", "Extreme Right Slant"),
            QT_TRANSLATE_NOOP("Features", "Irregular Slant") } },
    { "SizeOfTheWriting", QT_TRANSLATE_NOOP("Features", "Size of the Writing"),
        QT_TRANSLATE_NOOP("Features", "Size of the Writing"), Choice::One, false,
        QT_TRANSLATE_NOOP("Features",
            "The size of your writing indicates the projection of your self-importance. It is a "
            "measure of self-esteem."),
        { QT_TRANSLATE_NOOP("Features", "Tall"), QT_TRANSLATE_NOOP("Features", "Small"),
            QT_TRANSLATE_NOOP("Features", "Narrow"), QT_TRANSLATE_NOOP("Features", "Broad"),
            QT_TRANSLATE_NOOP("Features", "Irregular") } },
    { "LineSpacing", QT_TRANSLATE_NOOP("Features", "Line Spacing"),
        QT_TRANSLATE_NOOP("Features", "Line Spacing"), Choice::One, false,
        QT_TRANSLATE_NOOP("Features",
            "Line spacing is a reflection of your sense of direction, concern for order and valuation "
            "of time."),
        { QT_TRANSLATE_NOOP("Features", "Even Line Spacing"),
            QT_TRANSLATE_NOOP("Features", "Wide Line Spacing"),
            QT_TRANSLATE_NOOP("Features", "Very Wide Spacing"),
            QT_TRANSLATE_NOOP("Features", "Narrow Line Spacing"),
            QT_TRANSLATE_NOOP("Features", "Overlapping") } },
    { "WordSpacing", QT_TRANSLATE_NOOP("Features", "Word Spacing"),
        QT_TRANSLATE_NOOP("Features", "Word Spacing"), Choice::One, false,
        QT_TRANSLATE_NOOP(
            "Features", "Spacing between words shows how much you relate to your immediate world."),
        { QT_TRANSLATE_NOOP("Features", "Even Spaces"), QT_TRANSLATE_NOOP("Features", "Uneven Spaces"),
            QT_TRANSLATE_NOOP("Features", "Small Spaces"), QT_TRANSLATE_NOOP("Features", "Large Spaces"),
            QT_TRANSLATE_NOOP("Features", "Very Large Spaces") } },
    { "LetterSpacing", QT_TRANSLATE_NOOP("Features", "Letter Spacing"),
        QT_TRANSLATE_NOOP("Features", "Letter Spacing"), Choice::One, false,
        QT_TRANSLATE_NOOP("Features",
            "The spacing between letters shows how much you rely on other people's cooperation or "
            "your own intuition."),
        { QT_TRANSLATE_NOOP("Features", "Close Spaced"), QT_TRANSLATE_NOOP("Features", "Wide Spaced"),
            QT_TRANSLATE_NOOP("Features", "Normal") } },
    { "BeginningStroke", QT_TRANSLATE_NOOP("Features", "Beginning Stroke"),
        QT_TRANSLATE_NOOP("Features", "Beginning Stroke"), Choice::Several, false,
        QT_TRANSLATE_NOOP("Features",
            "Beginning strokes show how you adjust yourself to new situations and assess the surrounding."),
        { QT_TRANSLATE_NOOP("Features", "Long & Curved"), QT_TRANSLATE_NOOP("Features", "Unbending "),
            QT_TRANSLATE_NOOP("Features", "Long & Below Baseline Stroke"),
            QT_TRANSLATE_NOOP("Features", "Curved Right to Left"),
            QT_TRANSLATE_NOOP("Features", "Absent") } },
    { "EndingStroke", QT_TRANSLATE_NOOP("Features", "Ending Stroke"),
        QT_TRANSLATE_NOOP("Features", "Ending Stroke"), Choice::Several, false,
        QT_TRANSLATE_NOOP(
            "Features", "The ending strokes show your attitude towards society and your real nature."),
        { QT_TRANSLATE_NOOP("Features", "Long, Blunt & Upward-tending"),
            QT_TRANSLATE_NOOP("Features", "Upward-tending & Tapered"),
            QT_TRANSLATE_NOOP("Features", "High Reaching"), QT_TRANSLATE_NOOP("Features", "Below Baseline"),
            QT_TRANSLATE_NOOP("Features", "Curving from Right to Left"),
            QT_TRANSLATE_NOOP("Features", "Extended"), QT_TRANSLATE_NOOP("Features", "Missing") } },
    { "Stems", QT_TRANSLATE_NOOP("Features", "Stems"), QT_TRANSLATE_NOOP("Features", "Stems"), Choice::One,
        true, "    ",
        { QT_TRANSLATE_NOOP("Features", "Retraced"), QT_TRANSLATE_NOOP("Features", "Looped"),
            QT_TRANSLATE_NOOP("Features", "Inflexible Beginning Stroke") } },
    { "StemHeight", QT_TRANSLATE_NOOP("Features", "Stem Height"),
        QT_TRANSLATE_NOOP("Features", "Stem Height"), Choice::One, true,
        QT_TRANSLATE_NOOP("Features", "This reflects idealism."),
        { QT_TRANSLATE_NOOP("Features", "Normal Stem"), QT_TRANSLATE_NOOP("Features", "Long Stem"),
            QT_TRANSLATE_NOOP("Features", "Short Stem"), QT_TRANSLATE_NOOP("Features", "Spread-out Stem") } },
    { "BarPressure", QT_TRANSLATE_NOOP("Features", "Bar Pressure"),
        QT_TRANSLATE_NOOP("Features", "Bar Pressure"), Choice::One, true,
        QT_TRANSLATE_NOOP("Features", "This shows willpower."),
        { QT_TRANSLATE_NOOP("Features", "Normal Pressure"), QT_TRANSLATE_NOOP("Features", "Light Pressure"),
            QT_TRANSLATE_NOOP("Features", "Heavy Pressure"),
            QT_TRANSLATE_NOOP("Features", "Starts with Heavy Pressure but tapers out") } },
    { "BarHeight", QT_TRANSLATE_NOOP("Features", "Bar Height"), QT_TRANSLATE_NOOP("Features", "Bar Height"),
        Choice::One, true, QT_TRANSLATE_NOOP("Features", "This indicates goals to be achieved."),
        { QT_TRANSLATE_NOOP("Features", "Bar Above Stem"), QT_TRANSLATE_NOOP("Features", "High Bar"),
            QT_TRANSLATE_NOOP("Features", "Balanced Bar"), QT_TRANSLATE_NOOP("Features", "Low Bar"),
            QT_TRANSLATE_NOOP("Features", "None") } },
    { "LengthOfCrossing", QT_TRANSLATE_NOOP("Features", "Length of Crossing"),
        QT_TRANSLATE_NOOP("Features", "Length of Crossing"), Choice::One, true,
        QT_TRANSLATE_NOOP("Features", "This indicates control."),
        { QT_TRANSLATE_NOOP("Features", "Long "), QT_TRANSLATE_NOOP("Features", "Short"),
            QT_TRANSLATE_NOOP("Features", "Ascending"), QT_TRANSLATE_NOOP("Features", "Descending"),
            QT_TRANSLATE_NOOP("Features", "More to Left"), QT_TRANSLATE_NOOP("Features", "More to Right"),
            QT_TRANSLATE_NOOP("Features", "Absent") } },
    { "IDotAnalysis", QT_TRANSLATE_NOOP("Features", "I -Dot Analysis"),
        QT_TRANSLATE_NOOP("Features", "I Dot Analysis"), Choice::Several, false,
        QT_TRANSLATE_NOOP(
            "Features", "This shows your speed, sphere of imagination, aspirations, intellect and ideals."),
        { QT_TRANSLATE_NOOP("Features", "Round and Directly Above the Stem"),
            QT_TRANSLATE_NOOP("Features", "Round and Just Above the Stem"),
            QT_TRANSLATE_NOOP("Features", "Round and High Above the Stem"),
            QT_TRANSLATE_NOOP("Features", "Very Light"), QT_TRANSLATE_NOOP("Features", "Left-placed Dot"),
            QT_TRANSLATE_NOOP("Features", "Right-placed Dot"), QT_TRANSLATE_NOOP("Features", "Circular Dot"),
            QT_TRANSLATE_NOOP("Features", "Smudged Dot"), QT_TRANSLATE_NOOP("Features", "Absent Dot") } },
    { "TheLowerCaseE", QT_TRANSLATE_NOOP("Features", "The Lower Case \"E\""),
        QT_TRANSLATE_NOOP("Features", "The Lower Case E"), Choice::One, false,
        QT_TRANSLATE_NOOP("Features", "This shows your culture, tastes and broadmindedness."),
        { QT_TRANSLATE_NOOP("Features", "Narrow Loop"), QT_TRANSLATE_NOOP("Features", "Broad Loop"),
            QT_TRANSLATE_NOOP("Features", "No Loop"), QT_TRANSLATE_NOOP("Features", "Greek \"E\"") } },
    { "TheLowerCaseM", QT_TRANSLATE_NOOP("Features", "The Lower Case \"M\""),
        QT_TRANSLATE_NOOP("Features", "The Lower Case M"), Choice::Several, false,
        QT_TRANSLATE_NOOP("Features", "This shows your communication skills and responsibility."),
        { QT_TRANSLATE_NOOP("Features", "Uphill Humps"), QT_TRANSLATE_NOOP("Features", "Down Humps"),
            QT_TRANSLATE_NOOP("Features", "Even Humps"), QT_TRANSLATE_NOOP("Features", "Rounded Humps"),
            QT_TRANSLATE_NOOP("Features", "Sharp Humps") } },
    { "TheLowerCaseo", QT_TRANSLATE_NOOP("Features", "The Lower Case 'o'"),
        QT_TRANSLATE_NOOP("Features", "The Lower Case o"), Choice::One, false,
        QT_TRANSLATE_NOOP("Features", "This letter shows your openness, honesty and talkativeness."),
        { QT_TRANSLATE_NOOP("Features", "Closed at the Top with No Loops"),
            QT_TRANSLATE_NOOP("Features", "Open at the Top"),
            QT_TRANSLATE_NOOP("Features", "One Inner Loop") } },
    { "StemsofLowerCased", QT_TRANSLATE_NOOP("Features", "Stems of Lower Case 'd'"),
        QT_TRANSLATE_NOOP("Features", "Stems of Lower Case d"), Choice::One, false,
        QT_TRANSLATE_NOOP(
            "Features", "This tells more about your talkativeness, creativity and self-conduct."),
        { QT_TRANSLATE_NOOP("Features", "Higher than Normal"), QT_TRANSLATE_NOOP("Features", "Pointed"),
            QT_TRANSLATE_NOOP("Features", "Looped"), QT_TRANSLATE_NOOP("Features", "Split Stem") } },
    { "TheLowerCasegandy", QT_TRANSLATE_NOOP("Features", "The Lower Case 'g' and 'y'"),
        QT_TRANSLATE_NOOP("Features", "The Lower Case g and y"), Choice::Several, false,
        QT_TRANSLATE_NOOP("Features", "This shows your attitude towards sex, money and materialism."),
        { QT_TRANSLATE_NOOP("Features", "Triangular Loop"),
            QT_TRANSLATE_NOOP("Features", "Rounded Full Loop"),
            QT_TRANSLATE_NOOP("Features", "Long & Closed Loop"),
            QT_TRANSLATE_NOOP("Features", "Blunt Down Stroke"),
            QT_TRANSLATE_NOOP("Features", "Long Down Stroke"), QT_TRANSLATE_NOOP("Features", "Open Loop"),
            QT_TRANSLATE_NOOP("Features", "Left Arc"), QT_TRANSLATE_NOOP("Features", "Small & Cramped Loop"),
            QT_TRANSLATE_NOOP("Features", "Broad & Full Loop") } },
    { "TheCapitalLetterI", QT_TRANSLATE_NOOP("Features", "The Capital Letter \"I\""),
        QT_TRANSLATE_NOOP("Features", "The Capital Letter I"), Choice::Several, false,
        QT_TRANSLATE_NOOP(
            "Features", "This is a self image of your personality. It reveals one's ego and self worth."),
        { QT_TRANSLATE_NOOP("Features", "Single Stroke"),
            QT_TRANSLATE_NOOP("Features", "Longer Bottom Stroke"),
            QT_TRANSLATE_NOOP("Features", "Longer Top Stroke"),
            QT_TRANSLATE_NOOP("Features", "Equal Top & Bottom Stroke"),
            QT_TRANSLATE_NOOP("Features", "Tilted to the Left"),
            QT_TRANSLATE_NOOP("Features", "Tilted to the Right"), QT_TRANSLATE_NOOP("Features", "Vertical"),
            QT_TRANSLATE_NOOP("Features", "Inflated Loop"),
            QT_TRANSLATE_NOOP("Features", "Deflated Loop") } },
    { "Signature", QT_TRANSLATE_NOOP("Features", "Signature"), QT_TRANSLATE_NOOP("Features", "Signature"),
        Choice::Several, false,
        QT_TRANSLATE_NOOP("Features",
            "This shows how you want others to perceive you. It shows if you inner and outward self "
            "are the same or not."),
        { QT_TRANSLATE_NOOP("Features", "Clear Signature"),
            QT_TRANSLATE_NOOP("Features", "Illegible Signature"),
            QT_TRANSLATE_NOOP("Features", "Signature Size is Smaller than Script"),
            QT_TRANSLATE_NOOP("Features", "Signature Size is Larger than Script"),
            QT_TRANSLATE_NOOP("Features", "Underlined Signature"),
            QT_TRANSLATE_NOOP("Features", "Encircled Signature"),
            QT_TRANSLATE_NOOP("Features", "Crossed-Out Signature") } },
};

// These texts cover the rows Stems through LengthOfCrossing taken together, so they sit outside
// the table. The caption says "T-Bar" and the heading "TBar". Lookup is by exact source text, so
// each of the two needs its own translation.
const char* const TBarCaption = QT_TRANSLATE_NOOP("Features", "T-Bar Analysis");
const char* const TBarReportHeading = QT_TRANSLATE_NOOP("Features", "TBar Analysis");
const char* const TBarSignificance = QT_TRANSLATE_NOOP("Features",
    "This shows your will power and determination to reach your goal. It also shows the control you "
    "possess over yourself to overcome all obstacles.");

// Looks up text in the "Features" context, the same context the marks use. A text with no
// translation comes back as its source string.
QString tr(const char* text)
{
    return QCoreApplication::translate("Features", text);
}

} // namespace

// The view stays valid for the life of the program, because the table is a namespace-scope object
// that nothing changes.
std::span<const Feature> all()
{
    return table;
}

// The index is the row position, from Margins at 0 to Signature at 20. vector::at throws
// std::out_of_range for any index outside that range instead of reading past the table.
const Feature& at(int feature)
{
    return table.at(static_cast<std::size_t>(feature));
}

int indexOf(const QString& page)
{
    // Compares page names exactly and with case, and returns the first match. "Stems" finds row 8,
    // not StemsofLowerCased at row 17, and an unknown or misspelt name gives -1. Rows are read
    // through at, so a Count larger than the table would throw.
    for (int i = 0; i < Count; ++i) {
        if (page == QLatin1String(at(i).page))
            return i;
    }
    return -1;
}

QString caption(int feature)
{
    // The caption is kept apart from the report heading, and some rows differ between the two. For
    // example, row 14 has the caption The Lower Case "E" and the heading The Lower Case E, and row
    // 13 has "I -Dot Analysis" against "I Dot Analysis". Each of the two texts is translated on
    // its own.
    return tr(at(feature).caption);
}

QString reportHeading(int feature)
{
    return tr(at(feature).reportHeading);
}

QString significance(int feature)
{
    // The significance comes from the same row as the caption and is translated in the same
    // "Features" context.
    return tr(at(feature).significance);
}

QString option(int feature, int option)
{
    // Both indexes are checked, the row through at and the option through options.at. Margins
    // option 7 gives "No Margins", and option 8 throws std::out_of_range.
    return tr(at(feature).options.at(static_cast<std::size_t>(option)));
}

int optionCount(int feature)
{
    // Counts run from 3 (LetterSpacing, Stems) to 9 (IDotAnalysis, TheLowerCasegandy,
    // TheCapitalLetterI). ChoiceStore sizes the slots of a several-choice feature by this count
    // and caps what it reads from the option states at it.
    return static_cast<int>(at(feature).options.size());
}

QString instruction(int feature)
{
    // Marked apart from the call: the text collector does not look inside tr().
    static const char* const one = QT_TRANSLATE_NOOP(
        "Features", "Choose one of the following options that suits your handwriting the most.");
    static const char* const several = QT_TRANSLATE_NOOP(
        "Features", "Choose one or more of the following options that suits your handwriting the most.");
    // Each Choice::One row gets the "one" text. The seven Choice::Several rows, such as Signature,
    // get "one or more".
    return tr(at(feature).choice == Choice::One ? one : several);
}

QString optionControlName(int feature)
{
    const Feature& f = at(feature);
    // TheLowerCaseM is the only Choice::Several row that still takes the "opt" prefix.
    const bool optionButtons
        = f.choice == Choice::One || QLatin1String(f.page) == QLatin1String("TheLowerCaseM");
    // The name is a prefix joined to the page name. Margins gives "optMargins", Signature gives
    // "chkSignature", and TheLowerCaseM gives "optTheLowerCaseM".
    return (optionButtons ? QStringLiteral("opt") : QStringLiteral("chk")) + QLatin1String(f.page);
}

QString tBarCaption()
{
    // Translated at each call, so the caption follows the language in use at that moment.
    return tr(TBarCaption);
}

QString tBarReportHeading()
{
    // Shares its source text with the LanguageTexts overload below, so one translation serves
    // both.
    return tr(TBarReportHeading);
}

QString tBarSignificance()
{
    return tr(TBarSignificance);
}

// The LanguageTexts overloads use the same source texts and context as the functions above. The
// only difference is that the given texts translate them instead of the installed translators, so
// the result can be in a language other than the one in use.
QString reportHeading(int feature, const LanguageTexts& texts)
{
    return texts.translate("Features", at(feature).reportHeading);
}

QString significance(int feature, const LanguageTexts& texts)
{
    return texts.translate("Features", at(feature).significance);
}

QString option(int feature, int option, const LanguageTexts& texts)
{
    // Checks the indexes the same way as the other option overload, so a bad index throws here as
    // well.
    return texts.translate("Features", at(feature).options.at(static_cast<std::size_t>(option)));
}

QString tBarReportHeading(const LanguageTexts& texts)
{
    return texts.translate("Features", TBarReportHeading);
}

QString tBarSignificance(const LanguageTexts& texts)
{
    return texts.translate("Features", TBarSignificance);
}

int firstTBarFeature()
{
    // Searches the table on each call and gives 8 for the current table. It gives -1 if the page
    // is renamed, so callers depend on the name "Stems" staying the same.
    return indexOf(QStringLiteral("Stems"));
}

int lastTBarFeature()
{
    // Gives 12 for the current table. Rows 8 to 12 are exactly the rows whose flag is true.
    return indexOf(QStringLiteral("LengthOfCrossing"));
}

} // namespace Features
