/*
 * The test starts at the subject-details window, created but not shown.
 */
#include "GraphologyTest.h"

#include "SubjectDetailsWindow.h"

TestWindow* createGraphologyTest(Shell& shell, const GraphologyContext& context)
{
    return new SubjectDetailsWindow(shell, context);
}
