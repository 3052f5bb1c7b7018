#pragma once

#include <QObject>
#include <QString>

class QMdiSubWindow;
class QWidget;
class TestWindow;
struct Services;

// What the main window offers the test windows that live inside it: the
// platform services, the multiple-document area, the launcher panel and the
// one registry through which a test window finds another. The main window
// implements it; the test windows of the three tests only talk to this.
class Shell
{
public:
    virtual ~Shell() = default;

    virtual const Services& services() const = 0;

    // Makes the form a child window of the main window, not yet shown.
    virtual QMdiSubWindow* adopt(TestWindow* window, Qt::WindowFlags flags) = 0;

    // The open (not unloaded) window of that name; at most one exists.
    virtual TestWindow* testWindow(const QString& objectName) const = 0;

    // The open window of that class, found by the name the class gives its
    // form (Window::FormName), so that the compiler checks both.
    template<typename Window> Window* testWindow() const
    {
        return qobject_cast<Window*>(testWindow(QString(Window::FormName)));
    }

    // A window that exists once, such as a test's report: the open one is
    // shown and brought to the front; else open() makes and shows a new one.
    template<typename Window, typename Open> Window* showOrOpen(Open open)
    {
        if (Window* shown = testWindow<Window>()) {
            shown->showWindow();
            return shown;
        }
        return open();
    }

    // The launcher panel is hidden while a test window is open; most test
    // windows show it again when they unload, and a handler that hands over
    // to the next window hides it again afterwards.
    virtual void setLauncherPanelVisible(bool visible) = 0;
    virtual bool isLauncherPanelVisible() const = 0;

    // Height in pixels of the main window's top bars and bottom bar.
    virtual int barsHeight() const = 0;

    virtual void showAboutBox(QWidget* over) = 0;
    // "About These Tests", modal over the window given.
    virtual void showAboutTests(QWidget* over) { (void)over; }

    // Opens the window of kept results, or brings it to the front.
    virtual void showResultsWindow() { }

    // Starts a test (0 colour, 1 enneagram, 2 handwriting) as its launcher
    // button does.
    virtual void startTest(int test) { Q_UNUSED(test); }
    // Asks for the application's language over the window; a choice speaks
    // at once in every window and is kept for the next start.
    virtual void switchLanguage(QWidget* over) { (void)over; }
};
