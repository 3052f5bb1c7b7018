/*
 * Starts the enneagram test by creating its intro window, not yet shown.
 */
#include "EnneagramTest.h"

#include "EnneagramIntroWindow.h"
#include "EnneagramModule.h"

TestWindow* createEnneagramTest(Shell& shell, EnneagramModule& module)
{
    return new EnneagramIntroWindow(shell, module);
}
