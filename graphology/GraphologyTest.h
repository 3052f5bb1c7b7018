#pragma once

// The graphology test. The subject-details window (SubjectDetailsWindow) gates
// the way into the wizard (GraphologyWizardWindow), which walks through the 21
// handwriting features of the feature table (Features), one page each
// (FeaturePage). The wizard holds one GraphologyRun (subject, the options of
// every page, the confirmed steps and their readings), shows it and sends it
// every option and step; the report on the wizard's result page, which can be
// saved as rich text, the draft and the kept result are made from the run.
// The interpretation catalogue lives in GraphologyModule, which outlives the
// windows.

#include "GraphologyContext.h"

class Shell;
class TestWindow;

// The test's first window, loaded but not yet shown.
TestWindow* createGraphologyTest(Shell& shell, const GraphologyContext& context);
