#pragma once

#include <functional>
#include <memory>

class MainWindow;
class SingleInstance;
struct Services;

// The start of the program, in order: the translation for the user's
// language where the program carries one, the single-instance check (a second
// instance says so and ends), seeding, the update reminder, the maximised
// main window, and the choice of the front promotional label. Returns no
// window when another instance is already running.
std::unique_ptr<MainWindow> startSuite(const Services& services, SingleInstance& instance,
    const std::function<void(MainWindow&)>& registerTests);
