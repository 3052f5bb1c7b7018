#pragma once

#include "Runs.h"

class EnneagramRun;
class LanguageTexts;

// The two accounts of a scored test, as rich-text runs: the result document
// beside the bar chart and the report that is saved and printed. Both end
// with the 54 questions in the order they were asked, with the answers given.
// Without a language they are written in the language in use; with one, in
// that language whatever the suite speaks (headings, type names and
// descriptions, questions and answers alike), from the run's scores.
Runs resultDocument(const EnneagramRun& run);
Runs reportDocument(const EnneagramRun& run);
Runs reportDocument(const EnneagramRun& run, const LanguageTexts& texts);
