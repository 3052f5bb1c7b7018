/*
 * Treats Enter as a button press, as Space already is.
 */
#include "EnterKey.h"

#include <QKeyEvent>
#include <QPushButton>

bool isEnterKey(const QKeyEvent* event)
{
    // Shift+Enter and Ctrl+Enter fail this test. Keypad Enter passes because KeypadModifier is
    // masked out.
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & ~Qt::KeypadModifier);
}

bool pressFocusedButton(QWidget* window, const QKeyEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(window->focusWidget());
    if (!isEnterKey(event) || !button || !button->isEnabled() || !window->isAncestorOf(button))
        return false;
    button->animateClick();
    return true;
}
