#pragma once

// The order of the wizard's steps: one step per feature, by feature index,
// then the result page. Back from the I-dot step returns to the start of the
// t-bar group, not to its last sub-page; Back from the first step leaves the
// wizard.
namespace WizardSteps {

constexpr int Leave = -1;
int result();
int next(int step);
int back(int step);

} // namespace WizardSteps
