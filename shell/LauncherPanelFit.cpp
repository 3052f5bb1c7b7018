// How the main window shares its height between the launcher panel and the
// test windows' area.

#include "MainWindow.h"

#include <QScrollArea>
#include <algorithm>

void MainWindow::setLauncherPanelVisible(bool visible)
{
    m_launcherPanel->setVisible(visible);
    m_panelArea->setVisible(visible);
    fitLauncherPanel();
}

bool MainWindow::isLauncherPanelVisible() const
{
    return !m_launcherPanel->isHidden();
}

void MainWindow::fitLauncherPanel()
{
    // A test window that stays open while the panel is back (a report
    // window was closed) keeps at least half the room between the bars.
    int height = m_launcherPanel->height();
    if (!openTestWindows().isEmpty()) {
        const int room = centralWidget()->height() - m_headerBar->height() - m_bottomBar->height();
        height = std::clamp(room / 2, 0, height);
    }
    m_panelArea->setMaximumHeight(height);
}

int MainWindow::barsHeight() const
{
    return m_headerBar->height() + m_bottomBar->height();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fitLauncherPanel();
}
