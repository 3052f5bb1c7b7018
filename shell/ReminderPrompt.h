#pragma once

class QWidget;
struct Services;

// Asks, when the reminder is due (UpdateReminder.h), whether to look for a
// newer version, and opens the download page on "Yes".
void runUpdateReminder(const Services& services, QWidget* parent = nullptr);
