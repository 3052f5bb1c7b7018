#pragma once

#include <QString>
#include <span>
#include <vector>

class LanguageTexts;

// The 21 handwriting features in step order: everything the wizard pages, the
// choice store and the report need to know about a feature. One table drives
// all of them; no page is laid out by hand.

enum class Choice {
    One, // option buttons in one group
    Several, // check boxes
};

struct Feature
{
    // The feature's name: its page is "fra" + page, its pictures "pic" + page.
    const char* page;
    // The page caption as displayed (one "&" shown as one "&").
    const char* caption;
    // The heading of the feature's section in the report.
    const char* reportHeading;
    Choice choice;
    // A sub-page of the T-bar page.
    bool tBar;
    // The page's significance line, or for a T-bar sub-page its inner line.
    const char* significance;
    // Option captions as displayed, by index.
    std::vector<const char*> options;
};

namespace Features {

constexpr int Count = 21;

std::span<const Feature> all();
const Feature& at(int feature);

// The index of the feature whose page name is page, or -1.
int indexOf(const QString& page);

// Translated texts of a feature.
QString caption(int feature);
QString reportHeading(int feature);
QString significance(int feature);
QString option(int feature, int option);
int optionCount(int feature);
QString instruction(int feature);

// The option controls' name: opt for option buttons, chk for check boxes,
// except the lower-case m boxes, which are named like option buttons.
QString optionControlName(int feature);

// The T-bar page that holds the five t-bar sub-pages.
QString tBarCaption();
QString tBarReportHeading();
QString tBarSignificance();

// The texts a report shows, in the language of texts whatever the suite
// speaks.
QString reportHeading(int feature, const LanguageTexts& texts);
QString significance(int feature, const LanguageTexts& texts);
QString option(int feature, int option, const LanguageTexts& texts);
QString tBarReportHeading(const LanguageTexts& texts);
QString tBarSignificance(const LanguageTexts& texts);
int firstTBarFeature();
int lastTBarFeature();

} // namespace Features
