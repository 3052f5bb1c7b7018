#pragma once

// The enneagram test: 54 questions answered "Yes", "No" or "May Be" in a
// random order, scored for nine personality types, with the best type and
// its wing shown as a bar chart and an account that can be saved and printed.
//
// How the pieces meet: EnneagramModule holds the fixed tables (questions,
// answer key, type texts) and the scoring; an EnneagramRun holds one run of
// the test (order, answers, place, result) and steps through the positions;
// EnneagramDocuments writes the accounts of a run as rich-text runs. The
// four windows render the run they share and send it the user's actions:
// EnneagramIntroWindow (intro) -> QuestionsWindow -> EnneagramResultWindow ->
// EnneagramReportWindow (report).

class EnneagramModule;
class Shell;
class TestWindow;

// The intro window of the test, created but not yet shown. The module holds
// the test's fixed tables and outlives its windows.
TestWindow* createEnneagramTest(Shell& shell, EnneagramModule& module);
