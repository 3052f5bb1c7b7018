#pragma once

// The enneagram test: 54 questions answered "Yes", "No" or "May Be" in a
// random order, scored for nine personality types, with the best type and
// its wing shown as a bar chart and an account that can be saved and printed.
//
// How the pieces meet: EnneagramModule holds the test's tables for the whole
// run (questions, answer key, order, answers, scores, result); Questionnaire
// steps through the positions; EnneagramDocuments writes the accounts as
// rich-text runs. The four windows only wire their controls to these:
// EnneagramIntroWindow (intro) -> QuestionsWindow -> EnneagramResultWindow ->
// EnneagramReportWindow (report).

class EnneagramModule;
class Shell;
class TestWindow;

// The intro window of the test, created but not yet shown. The module holds
// the test's tables and outlives its windows.
TestWindow* createEnneagramTest(Shell& shell, EnneagramModule& module);
