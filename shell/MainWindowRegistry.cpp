// The main window's registry of test windows: how each test's first window
// is made, the launcher that opens it, and how one test window finds
// another.

#include "MainWindow.h"
#include "Services.h"
#include "TestWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>

void MainWindow::setTestFactory(TestKind kind, TestFactory factory)
{
    m_factories.insert(kind, std::move(factory));
}

QList<TestWindow*> MainWindow::openTestWindows() const
{
    QList<TestWindow*> open;
    for (TestWindow* window : m_mdiArea->findChildren<TestWindow*>()) {
        if (!window->isUnloaded())
            open.append(window);
    }
    // Each class names its form (Window::FormName); the launcher closes the
    // windows in the order of these names.
    std::stable_sort(open.begin(), open.end(),
        [](const TestWindow* a, const TestWindow* b) { return a->objectName() < b->objectName(); });
    return open;
}

void MainWindow::closeTestWindows()
{
    const QList<TestWindow*> open = openTestWindows();
    QList<QPointer<TestWindow>> windows(open.cbegin(), open.cend());
    // A window's unload handling may close another one before its turn.
    for (const QPointer<TestWindow>& window : std::as_const(windows)) {
        if (window && !window->isUnloaded())
            window->unload();
    }
}

void MainWindow::openFirstWindow(TestKind kind)
{
    const auto factory = m_factories.value(kind);
    if (!factory)
        return;
    if (TestWindow* window = factory(*this))
        window->placeAndShow();
}

bool MainWindow::mayCloseTestWindows()
{
    const QList<TestWindow*> open = openTestWindows();
    const bool loses = std::any_of(
        open.cbegin(), open.cend(), [](const TestWindow* window) { return window->wouldLoseWork(); });
    if (!loses)
        return true;
    return m_services.showMessage(this, QMessageBox::Question, tr("Quit and lose your answers?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void MainWindow::launchTest(TestKind kind)
{
    if (!mayCloseTestWindows())
        return;
    closeTestWindows();
    setLauncherPanelVisible(false);
    openFirstWindow(kind);
}

void MainWindow::onCaptionClicked(int index)
{
    // Every caption closes the test windows; only the three test names open
    // a test, and they hide the panel after the window shows, not before.
    if (!mayCloseTestWindows())
        return;
    closeTestWindows();
    if (index < 3 || index > 5)
        return;
    openFirstWindow(static_cast<TestKind>(index - 3));
    setLauncherPanelVisible(false);
}

QMdiSubWindow* MainWindow::adopt(TestWindow* window, Qt::WindowFlags flags)
{
    QMdiSubWindow* frame = m_mdiArea->addSubWindow(window, flags);
    connect(window, &TestWindow::unloaded, this, &MainWindow::updateMenuBar);
    connect(window, &TestWindow::unloaded, this, &MainWindow::fitLauncherPanel);
    return frame;
}

TestWindow* MainWindow::testWindow(const QString& objectName) const
{
    const auto windows = m_mdiArea->findChildren<TestWindow*>(objectName);
    for (TestWindow* window : windows) {
        if (!window->isUnloaded())
            return window;
    }
    return nullptr;
}
