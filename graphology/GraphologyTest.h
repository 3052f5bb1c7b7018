#pragma once

// The graphology test. The subject-details window (SubjectDetailsWindow) gates
// the way into the wizard (GraphologyWizardWindow), which walks through the 21
// handwriting features of the feature table (Features), one page each
// (FeaturePage), and records every confirmed step in the choice store. The
// store and the interpretation catalogue live in GraphologyModule, which
// outlives the windows; buildReport turns the store into the report on the
// wizard's result page, which can be saved as rich text.

#include "GraphologyContext.h"

class Shell;
class TestWindow;

// The test's first window, loaded but not yet shown.
TestWindow* createGraphologyTest(Shell& shell, const GraphologyContext& context);
