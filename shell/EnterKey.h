#pragma once

class QKeyEvent;
class QWidget;

// Whether the key is Enter or Return with no modifier but the keypad's.
bool isEnterKey(const QKeyEvent* event);

// Enter presses the enabled push button that has the focus inside the
// window, as Space does. Returns whether it pressed one.
bool pressFocusedButton(QWidget* window, const QKeyEvent* event);
