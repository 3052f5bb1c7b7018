#include "TestWindow.h"

#include "EnterKey.h"
#include "Services.h"
#include "Shell.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <utility>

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
    placeAtTop([](const QWidget* frame) { return (Twips::screenWidth() - frame->width()) / 2; });
}

void TestWindow::placeAtTop(const std::function<int(const QWidget* frame)>& left)
{
    QWidget* frame = m_subWindow ? static_cast<QWidget*>(m_subWindow) : this;
    // The area keeps its scrolling as windows come and go, and places are
    // measured in what it shows: a window put at top 0 while the area is
    // scrolled ends up below an empty band once the scrolled window above
    // closes and the area shrinks its scroll range. Scrolled back to the
    // start of its windows first, top 0 is both the top of what the user
    // sees and the top of all there is to scroll to.
    if (QMdiArea* area = m_subWindow ? m_subWindow->mdiArea() : nullptr) {
        for (QScrollBar* bar : { area->horizontalScrollBar(), area->verticalScrollBar() })
            bar->setValue(bar->minimum());
    }
    frame->move(left(frame), 0);
}

void TestWindow::placeAndShow()
{
    if (!m_loaded) {
        m_loaded = true;
        const QPointer<TestWindow> self(this);
        loadHandling();
        if (!self || m_unloaded)
            return;
    }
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

void TestWindow::handOverTo(TestWindow* next)
{
    Shell& shell = m_shell;
    const QPointer<TestWindow> self(this);
    const QPointer<TestWindow> following(next);
    next->placeAndShow();
    // Closed while it loaded, so this window stays; if the launcher closed
    // both meanwhile, it has already opened what comes next.
    if (!following || following->isUnloaded())
        return;
    if (self)
        unload();
    shell.setLauncherPanelVisible(false);
}

void TestWindow::unload()
{
    if (m_unloaded)
        return;
    m_closingWithoutAsking = true;
    if (m_subWindow)
        m_subWindow->close();
    else
        close();
}

bool TestWindow::closeAsking()
{
    if (m_unloaded)
        return true;
    if (!mayLoseWork(Loss::Quit))
        return false;
    unload();
    return true;
}

bool TestWindow::mayLoseWork(Loss loss)
{
    if (!wouldLoseWork())
        return true;
    const QString question
        = loss == Loss::Quit ? tr("Quit and lose your answers?") : tr("Start again and lose this result?");
    const QPointer<TestWindow> self(this);
    const QMessageBox::StandardButton answer = services().showMessage(
        this, QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Destroyed under the question: the caller must not touch the window,
    // so there is nothing more to do. Closed but still there: nothing is left
    // to keep.
    if (!self)
        return false;
    return m_unloaded || answer == QMessageBox::Yes;
}

void TestWindow::unloadHandling()
{
    if (m_showsLauncherOnUnload)
        m_shell.setLauncherPanelVisible(true);
}

void TestWindow::closeEvent(QCloseEvent* event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    // Closed by the user (its close box): asks before work is lost.
    if (!std::exchange(m_closingWithoutAsking, false) && !mayLoseWork(Loss::Quit)) {
        event->ignore();
        return;
    }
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

void TestWindow::setDefaultButtons(const QList<QPushButton*>& buttons)
{
    m_defaultButtons.clear();
    for (QPushButton* button : buttons)
        m_defaultButtons.append(button);
}

void TestWindow::giveFocus(QWidget* control)
{
    if (isVisible())
        control->setFocus();
    else
        m_initialFocus = control;
}

void TestWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Given before the window shows, the focus would make a window active
    // that is not there yet.
    if (QWidget* control = std::exchange(m_initialFocus, nullptr))
        control->setFocus();
}

void TestWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys reach here when the control with the focus leaves them unused.
    const QKeySequence key(event->keyCombination());
    if (key == QKeySequence(Qt::CTRL | Qt::Key_F4) || key == QKeySequence(Qt::CTRL | Qt::Key_W)
        || event->matches(QKeySequence::Close)) {
        closeAsking();
        return;
    }
    if (!isEnterKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Enter presses the button with the focus, else the default button.
    if (pressFocusedButton(this, event))
        return;
    if (QPushButton* button = wayForward()) {
        button->animateClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

QPushButton* TestWindow::wayForward() const
{
    for (const QPointer<QPushButton>& button : m_defaultButtons) {
        if (button && button->isVisibleTo(this) && button->isEnabled())
            return button;
    }
    return nullptr;
}
