#pragma once

#include <QString>
#include <chrono>

// The print server that CUPS would ask for printers, probed before Qt's own
// printer lookup: a server that takes the connection and never answers holds
// that lookup, and with it the window, for minutes. The probe runs in a
// thread of its own and is given up after the wait.
//
// Returns the server's name when it took the connection (or could not be
// reached within the wait) but gave no answer; an empty text when it answered,
// refused the connection, or there is no CUPS to ask, so that Qt's lookup
// comes back at once and says so itself.
QString silentPrintServer(std::chrono::milliseconds wait);
