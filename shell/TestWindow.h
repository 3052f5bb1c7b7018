#pragma once

#include <QList>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <functional>

class QAction;
class QPushButton;
class Shell;
struct Services;

// Base of every test window: a form that lives as a child window of the main
// window, is loaded when created and unloaded when closed. Unloading runs the
// window's own handling (unloadHandling), whoever closes it: its own buttons,
// its close box, the launcher or the end of the program.
class TestWindow : public QWidget
{
    Q_OBJECT

public:
    enum class Border {
        FixedSingle, // fixed single border, close box, no minimise or maximise
        FixedSingleMinimizable,
        None, // no border, no caption, no close box
    };

    // size is the form's inner size in twips.
    TestWindow(Shell& shell, const QString& objectName, const QString& caption, QSize sizeTwips,
        Border border = Border::FixedSingle);
    ~TestWindow() override;

    Shell& shell() const { return m_shell; }
    const Services& services() const;
    QMdiSubWindow* subWindow() const { return m_subWindow; }

    // The whole screen's width decides the place, not the main window's:
    // left = (screen width - window width) / 2, top = 0, in the client area.
    void placeTestWindow();
    // Places the window's frame at top 0 and at the left edge that left()
    // gives for it, with the area scrolled back to its top-left corner, so
    // that the window opens at the top of what the area shows.
    void placeAtTop(const std::function<int(const QWidget* frame)>& left);
    // Runs the window's load handling, then places and shows it. The window
    // may be closed under a dialog of its load handling: then it is gone on
    // return, and nothing is placed or shown.
    void placeAndShow();
    void showWindow();
    void bringToFront();

    // Hands over to the next window of the test: shows and places it, closes
    // this one (whose unload may show the launcher panel) and hides the
    // launcher panel again.
    void handOverTo(TestWindow* next);

    // Closes the window without asking, as the test moves on; its unload
    // handling runs once.
    void unload();
    // Closes the window as the user asked, first asking whether to lose what
    // wouldLoseWork() guards. False when the user kept the window open.
    bool closeAsking();

    // Whether closing or restarting now would throw away answers given or a
    // result on screen that nobody saved. Every close the user starts asks
    // first where this holds.
    virtual bool wouldLoseWork() const { return false; }

    enum class Loss { Quit, StartAgain };
    // True when nothing would be lost, or the user agreed to lose it; the
    // question's default, and its Escape, keep the work. False too when the
    // window was destroyed under the question: then it must not be touched.
    bool mayLoseWork(Loss loss);
    bool isUnloaded() const { return m_unloaded; }

    // The button Enter presses when no button has the focus: the first of the
    // default buttons that is shown and enabled; null when none is.
    QPushButton* wayForward() const;

    // The actions of this window's menu bar, which stands in place of the
    // main window's while this window is active. Empty: no menu bar.
    QList<QAction*> menuBarActions() const { return m_menuBarActions; }

signals:
    void unloaded();

protected:
    void setMenuBarActions(const QList<QAction*>& actions) { m_menuBarActions = actions; }
    // The buttons Enter presses when the focus is not on a button, as a
    // dialog's default button: the first of them that is shown and enabled.
    void setDefaultButtons(const QList<QPushButton*>& buttons);
    // Gives the control the focus now or, before the window first shows,
    // when it shows.
    void giveFocus(QWidget* control);
    // Whether unloading shows the launcher panel again; true for all but the
    // enneagram result window.
    void setShowsLauncherOnUnload(bool shows) { m_showsLauncherOnUnload = shows; }

    // The window's own steps when it loads, before it is placed; run once.
    virtual void loadHandling() { }
    // The window's own steps when it unloads; the base shows the launcher
    // panel where the window does so.
    virtual void unloadHandling();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Shell& m_shell;
    QPointer<QMdiSubWindow> m_subWindow;
    QList<QAction*> m_menuBarActions;
    QList<QPointer<QPushButton>> m_defaultButtons;
    QPointer<QWidget> m_initialFocus;
    bool m_showsLauncherOnUnload = true;
    bool m_loaded = false;
    bool m_closingWithoutAsking = false;
    bool m_unloaded = false;
};
