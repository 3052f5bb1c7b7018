#include "GraphologyTest.h"

#include "SubjectDetailsWindow.h"
#include "modGraphology.h"

TestWindow* createGraphologyTest(Shell& shell)
{
    return new SubjectDetailsWindow(shell, GraphologyContext { &modGraphology::program() });
}
