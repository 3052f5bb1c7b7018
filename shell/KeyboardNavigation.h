#pragma once

#include <QObject>
#include <QPointer>

class QMdiArea;
class QWidget;

// How the keyboard moves through the main window and the windows in it:
// - Ctrl+Tab and Ctrl+F6 go to the next child window, Ctrl+Shift+Tab and
//   Ctrl+Shift+F6 to the previous one; F6 and Shift+F6 go between the
//   launcher and the active child window.
// - Links out of the program (to web pages) come after every other control
//   of their window in the Tab order, and the program never puts the focus
//   on one: the focus that would land there by a window opening, a page
//   changing or a window closing goes to the window's way forward, or to the
//   launcher's first test.
// - When the last child window closes, the launcher's first test has the
//   focus, so that it is seen and the keyboard goes on from there.
class KeyboardNavigation : public QObject
{
public:
    // Watches the keys and the focus of the main window and of the windows
    // and dialogs in it; launcher is the control that has the focus when no
    // child window is open.
    KeyboardNavigation(QWidget* mainWindow, QMdiArea* area, QWidget* launcher);
    ~KeyboardNavigation() override;

    // Where the focus goes in place of a link out of the program in this
    // window: its way forward, else its first other control.
    QWidget* focusTargetFor(QWidget* link) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers);
    void toggleLauncher(bool forward);
    void putLinksLast(QWidget* root) const;
    void settleFocusAfterClose();

    QWidget* m_mainWindow;
    QPointer<QMdiArea> m_area;
    QPointer<QWidget> m_launcher;
    // The link the user last put the focus on.
    QPointer<QWidget> m_chosenLink;
    // Set while a Tab key is being handled: a link may then take the focus.
    bool m_tabbing = false;
};
