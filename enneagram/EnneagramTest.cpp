#include "EnneagramTest.h"

#include "EnneagramModule.h"
#include "FrmMainEnneagram.h"

TestWindow* createEnneagramTest(Shell& shell)
{
    return new FrmMainEnneagram(shell, modEnneagram());
}
