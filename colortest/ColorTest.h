#pragma once

// The colour test. The user ranks eight coloured panels twice, with a
// countdown in between, and reads what the pairs of places mean.
//
// - Palette, PanelLayout and ColorRankings hold the colours, the random
//   arrangement of the panels and the sixteen choices (ChosenColors).
// - PairKeys turns the choices into ten keys; ColorTestModule, which the
//   program keeps for its whole run, finds their texts in the five
//   ColorTables, which are data files.
// - ResultSections and SectionPager say how the ten texts are shown, section
//   by section and as one report.
// - ColorTestWindow (frmMainColorTest) is the test itself with its colour,
//   waiting and result pages (ResultPage); ColorReportWindow
//   (frmSaveColorTest) shows the report for saving and printing.

class ColorTestModule;
class Shell;
class TestWindow;

// The colour test window, loaded but not yet shown.
TestWindow* createColorTest(Shell& shell, const ColorTestModule& module);
