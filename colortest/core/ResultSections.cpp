/*
 * Supplies the texts that frame the ten result texts. Each section has a frame caption, a long
 * heading and a short report title, all marked for translation under the context ResultSections
 * and translated when asked for. sectionRuns builds one section for the result page. The two
 * reportRuns overloads build all five sections for the reports, either in the application's
 * current language or through a LanguageTexts.
 */
#include "ResultSections.h"

#include "LanguageTexts.h"

#include <QCoreApplication>

namespace {

// The caption heads the result frame, the heading opens the section on the result page, and the
// title introduces it in the reports.
struct Section
{
    const char* caption;
    const char* heading;
    const char* title;
};

// The headings are the program's own texts, blanks around the dashes and
// after the numbers included.
constexpr Section Sections[ResultSections::SectionCount] = {
    { QT_TRANSLATE_NOOP("ResultSections", "Your Desired Objectives"),
        QT_TRANSLATE_NOOP("ResultSections",
            "1.Your Desired Objectives -This section deals with the actual way in which you want to view "
            "your "
            "present situation. It is an idealized environment in which you would like to live and work."),
        QT_TRANSLATE_NOOP("ResultSections", "Your Desired Objectives: ") },
    { QT_TRANSLATE_NOOP("ResultSections", "Your Existing Situation"),
        QT_TRANSLATE_NOOP("ResultSections",
            "2.Your Existing Situation - This section deals with the actual conditions in which you are "
            "existing at the present moment, and are totally irrespective of whether you like them or not."),
        QT_TRANSLATE_NOOP("ResultSections", "Your Existing Situation: ") },
    { QT_TRANSLATE_NOOP("ResultSections", "Your Characteristics Under Restraint"),
        QT_TRANSLATE_NOOP("ResultSections",
            "3.Your Characteristics Under Restraint - This section outlines the ways in which you are "
            "consciously suppressing your natural tendencies, in accordance with the present situation you "
            "find yourself in."),
        QT_TRANSLATE_NOOP("ResultSections", "Your Characteristics Under Restraint: ") },
    { QT_TRANSLATE_NOOP("ResultSections", "Your Rejected Characteristics"),
        QT_TRANSLATE_NOOP("ResultSections",
            "4.Your Rejected Characteristics - This outlines the negative feeling that arises within your "
            "mentality, given the fact that you have to forcefully suppress your natural desires in the "
            "existing environment."),
        QT_TRANSLATE_NOOP("ResultSections", "Your Rejected Characteristics: ") },
    { QT_TRANSLATE_NOOP("ResultSections", "Your Actual Problem"),
        QT_TRANSLATE_NOOP("ResultSections",
            "5.Your Actual Problem- This is the last section, which outlines the basic or core problem "
            "arising "
            "in your life, which you may or may not be conscious about. It is advised that suitable remedial "
            "measures should be undertaken to arrive at a harmonious balance with the present conditions."),
        QT_TRANSLATE_NOOP("ResultSections", "Your Actual Problem: ") },
};

// Stepping back to section 2 puts a blank after its number.
constexpr const char* SecondHeadingByBack = QT_TRANSLATE_NOOP("ResultSections",
    "2. Your Existing Situation - This section deals with the actual conditions in which you are existing at "
    "the present moment, and are totally irrespective of whether you like them or not.");

// Every line break in the runs is a carriage return followed by a line feed.
const QString LineBreak = QStringLiteral("\r\n");

QString tr(const char* text)
{
    return QCoreApplication::translate("ResultSections", text);
}

const Section& section(int number)
{
    // Clamps the number, so 0 or less reads section 1 and 6 or more reads section 5; the index
    // never leaves the array.
    return Sections[qBound(1, number, ResultSections::SectionCount) - 1];
}

QString resultText(const QStringList& texts, int index)
{
    // value() gives an empty string for an index past the list, so a short or empty list yields
    // empty runs instead of failing. Section 5, for example, reads indexes 8 and 9.
    return texts.value(index);
}

} // namespace

namespace ResultSections {

QString caption(int number)
{
    return tr(section(number).caption);
}

QString heading(int number, Reached reached)
{
    // Only section 2 has a separate wording for being reached by Back; every other section ignores
    // reached.
    if (number == 2 && reached == Reached::ByBack)
        return tr(SecondHeadingByBack);
    return tr(section(number).heading);
}

QString reportTitle(int number)
{
    return tr(section(number).title);
}

Runs sectionRuns(const QStringList& resultTexts, int number, Reached reached)
{
    // The last text gets no trailing breaks here, while in the reports every text is followed by
    // an empty line.
    return {
        { true, Magenta, heading(number, reached) + LineBreak + LineBreak },
        { false, Magenta, resultText(resultTexts, 2 * number - 2) + LineBreak + LineBreak },
        { false, Magenta, resultText(resultTexts, 2 * number - 1) },
    };
}

Runs reportRuns(const QStringList& resultTexts, Rgb titleColor)
{
    Runs runs;
    // Each section adds three runs in order: title, first-ranking text, second-ranking text. The
    // report has fifteen runs in all.
    for (int number = 1; number <= SectionCount; ++number) {
        runs.append({ true, titleColor, reportTitle(number) + LineBreak });
        runs.append({ false, 0x000000, resultText(resultTexts, 2 * number - 2) + LineBreak + LineBreak });
        runs.append({ false, 0x000000, resultText(resultTexts, 2 * number - 1) + LineBreak + LineBreak });
    }
    return runs;
}

Runs reportRuns(const QStringList& resultTexts, Rgb titleColor, const LanguageTexts& texts)
{
    Runs runs;
    for (int number = 1; number <= SectionCount; ++number) {
        // Translates the same source title through texts instead of through the application's
        // installed translation, so the titles can be in a language other than the interface's.
        runs.append(
            { true, titleColor, texts.translate("ResultSections", section(number).title) + LineBreak });
        runs.append({ false, 0x000000, resultText(resultTexts, 2 * number - 2) + LineBreak + LineBreak });
        runs.append({ false, 0x000000, resultText(resultTexts, 2 * number - 1) + LineBreak + LineBreak });
    }
    return runs;
}

} // namespace ResultSections
