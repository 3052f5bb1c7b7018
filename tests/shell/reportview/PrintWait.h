#pragma once

class FakeServices;
class QTextEdit;

// Prints the box through the Print button's path and waits for the outcome:
// true when the job reached the printer, false when it failed or did not end
// within a minute.
[[nodiscard]] bool printAndWait(QTextEdit& box, FakeServices& fake);
