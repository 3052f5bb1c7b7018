/*
 * Maps a step to the one shown after Next or Back, with the result page one past the last feature
 * index.
 */
#include "WizardSteps.h"

#include "Features.h"

namespace WizardSteps {

int result()
{
    return Features::Count;
}

int next(int step)
{
    return step + 1;
}

int back(int step)
{
    if (step == 0)
        return Leave;
    // Back from the step right after the last t-bar sub-page goes to the first sub-page instead.
    if (step == Features::lastTBarFeature() + 1)
        return Features::firstTBarFeature();
    return step - 1;
}

} // namespace WizardSteps
