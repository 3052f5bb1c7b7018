#pragma once

#include "Runs.h"

class EnneagramRun;

// The two accounts of a scored test, as rich-text runs: the result document
// beside the bar chart and the report that is saved and printed. Both end
// with the 54 questions in the order they were asked, with the answers given.
Runs resultDocument(const EnneagramRun& run);
Runs reportDocument(const EnneagramRun& run);
