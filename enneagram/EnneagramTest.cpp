#include "EnneagramTest.h"

#include "EnneagramIntroWindow.h"
#include "EnneagramModule.h"

TestWindow* createEnneagramTest(Shell& shell)
{
    return new EnneagramIntroWindow(shell, EnneagramModule::program());
}
