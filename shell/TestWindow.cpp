#include "TestWindow.h"

#include "Shell.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

Qt::WindowFlags flagsFor(TestWindow::Border border)
{
    switch (border) {
    case TestWindow::Border::FixedSingle:
        return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint;
    case TestWindow::Border::FixedSingleMinimizable:
        return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case TestWindow::Border::None:
        return Qt::SubWindow | Qt::FramelessWindowHint;
    }
    return Qt::SubWindow;
}

} // namespace

TestWindow::TestWindow(
    Shell& shell, const QString& objectName, const QString& caption, QSize sizeTwips, Border border)
    : m_shell(shell)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setFont(verdana(8.25));
    setFixedSize(Twips::size(sizeTwips.width(), sizeTwips.height()));
    m_subWindow = shell.adopt(this, flagsFor(border));
    m_subWindow->setObjectName(objectName + QStringLiteral("Frame"));
    m_subWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_subWindow->setFixedSize(m_subWindow->sizeHint());
}

TestWindow::~TestWindow() = default;

const Services& TestWindow::services() const
{
    return m_shell.services();
}

void TestWindow::placeTestWindow()
{
    QWidget* frame = m_subWindow ? static_cast<QWidget*>(m_subWindow) : this;
    frame->move((Twips::screenWidth() - frame->width()) / 2, 0);
}

void TestWindow::placeAndShow()
{
    placeTestWindow();
    showWindow();
}

void TestWindow::showWindow()
{
    if (m_subWindow)
        m_subWindow->show();
    show();
    bringToFront();
}

void TestWindow::bringToFront()
{
    if (!m_subWindow)
        return;
    m_subWindow->raise();
    if (auto* area = m_subWindow->mdiArea())
        area->setActiveSubWindow(m_subWindow);
}

void TestWindow::unload()
{
    if (m_unloaded)
void TestWindow::handOverTo(TestWindow* next)
{
    Shell& shell = m_shell;
    next->placeAndShow();
    unload();
    shell.setLauncherPanelVisible(false);
}

        return;
    if (m_subWindow)
        m_subWindow->close();
    else
        close();
}

void TestWindow::unloadHandling()
{
    if (m_showsLauncherOnUnload)
        m_shell.setLauncherPanelVisible(true);
}

void TestWindow::closeEvent(QCloseEvent* event)
{
    // No test window refuses to close.
    event->accept();
    if (m_unloaded)
        return;
    m_unloaded = true;
    unloadHandling();
    emit unloaded();
    // Closed from inside (close() on the form): take the frame along. Closed
    // through the frame, this is a no-op, as the frame is already closing.
    if (m_subWindow)
        m_subWindow->close();
}

QStringList testWindowNames()
{
    return { QStringLiteral("frmGraphology"), QStringLiteral("frmMainColorTest"),
        QStringLiteral("frmMainEnneagram"), QStringLiteral("frmMainGraphology"),
        QStringLiteral("frmQuestions"), QStringLiteral("frmResultEnneagram"),
        QStringLiteral("frmSaveColorTest"), QStringLiteral("frmSaveEnneagram") };
}
