#pragma once

#include <functional>
#include <memory>

class MainWindow;
class QString;
class SingleInstance;
struct Services;

// Speaks that language from now on, in every window: its texts, Qt's own,
// its locale and its direction (right to left for Arabic). An unknown code
// speaks English.
void useLanguage(const QString& code);

// The start of the program, in order: the language kept in the settings or
// else the system's, the single-instance check (a second
// instance says so and ends), seeding, the update reminder, the maximised
// main window, and the choice of the front promotional label. Returns no
// window when another instance is already running.
std::unique_ptr<MainWindow> startSuite(const Services& services, SingleInstance& instance,
    const std::function<void(MainWindow&)>& registerTests);
