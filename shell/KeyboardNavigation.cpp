/*
 * An application-wide event filter that shapes keyboard navigation in the main window, its MDI
 * area and the launcher. The first time a window is shown, it moves "leading away" links to the
 * end of its Tab order. It moves focus off such a link unless the user chose it. It handles
 * Ctrl+Tab and Ctrl+F6 to cycle sub-windows, and F6 to switch between the launcher and the active
 * sub-window. After the last sub-window closes, it returns focus to the launcher. m_tabbing links
 * the key-press handling to the focus-in handling that follows it.
 */
#include "KeyboardNavigation.h"

#include "LinkLabel.h"
#include "TestWindow.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

namespace {

// Set on a window once its links are reordered, so that later Show events leave the order alone.
const char* const LinksPutLast = "linksPutLast";

bool leadsAway(const QObject* object)
{
    const auto* link = qobject_cast<const LinkLabel*>(object);
    return link && link->leadsAway();
}

// The window a control belongs to, as the user sees windows: a test window,
// a dialog, or the main window.
QWidget* ownerOf(QWidget* widget)
{
    // The walk starts at the parent, so a window's owner is the window around it. Test windows and
    // MDI sub-windows count even though they are not top-level.
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (qobject_cast<TestWindow*>(w) || qobject_cast<QMdiSubWindow*>(w) || w->isWindow())
            return w;
    }
    return nullptr;
}

bool takesTab(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisible() && widget->isEnabled();
}

// The controls of root in Tab order, starting after root.
QList<QWidget*> controlsOf(QWidget* root, bool shownOnly)
{
    QList<QWidget*> controls;
    QWidget* widget = root;
    // The chain is a ring through the whole top-level window; it leads back.
    for (int guard = 0; guard < 100000; ++guard) {
        widget = widget->nextInFocusChain();
        if (!widget || widget == root)
            break;
        // A control whose nearest owner is a window nested inside root is left to that window's
        // own list.
        if (ownerOf(widget) != root || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (shownOnly && !takesTab(widget))
            continue;
        controls.append(widget);
    }
    return controls;
}

} // namespace

KeyboardNavigation::KeyboardNavigation(QWidget* mainWindow, QMdiArea* area, QWidget* launcher)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_area(area)
    , m_launcher(launcher)
{
    // Sees every widget's events in the application; the destructor removes the filter.
    qApp->installEventFilter(this);
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        // A null activation means no sub-window is active, as after the last one closes. The check
        // is put off to the next event-loop turn, after the current event has been handled.
        if (!window)
            QTimer::singleShot(0, this, &KeyboardNavigation::settleFocusAfterClose);
    });
}

KeyboardNavigation::~KeyboardNavigation()
{
    qApp->removeEventFilter(this);
}

QWidget* KeyboardNavigation::focusTargetFor(QWidget* link) const
{
    QWidget* owner = ownerOf(link);
    // A link with no owner, or one in the main window itself, sends the focus to the launcher.
    if (!owner || owner == m_mainWindow)
        return m_launcher;
    if (auto* window = qobject_cast<TestWindow*>(owner)) {
        // A test window's way forward comes first; failing that, the first visible, enabled
        // control that is not a link.
        if (QPushButton* forward = window->wayForward())
            return forward;
    }
    const QList<QWidget*> controls = controlsOf(owner, true);
    for (QWidget* control : controls) {
        if (!leadsAway(control))
            return control;
    }
    // Null leaves the focus on the link.
    return nullptr;
}

bool KeyboardNavigation::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const bool root = widget->isWindow() || qobject_cast<TestWindow*>(widget);
            // Show arrives each time a window appears, and the property limits the reordering to
            // the first time.
            if (root && !widget->property(LinksPutLast).toBool()) {
                widget->setProperty(LinksPutLast, true);
                putLinksLast(widget);
            }
        }
        break;
    case QEvent::FocusIn:
        if (leadsAway(watched)) {
            auto* link = static_cast<QWidget*>(watched);
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Tab counts as the user's choice only while m_tabbing says a Tab key press has just
            // passed through this filter.
            const bool byUser = reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason
                || (m_tabbing && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason));
            // Back from a menu or another program, the focus returns to the
            // link the user had chosen.
            const bool restored = (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                && link == m_chosenLink;
            // Remembered so that a later window activation or popup return may land here again.
            if (byUser)
                m_chosenLink = link;
            else if (!restored) {
                QWidget* target = focusTargetFor(link);
                if (target && target != link && target->isVisible()) {
                    target->setFocus(Qt::OtherFocusReason);
                    // Returning true stops the link from handling this focus-in, after the focus
                    // has been moved to the target.
                    return true;
                }
            }
        }
        break;
    case QEvent::KeyPress:
        if (watched->isWidgetType()) {
            auto* target = static_cast<QWidget*>(watched);
            const auto* key = static_cast<QKeyEvent*>(event);
            // Keys in dialogs and other top-level windows are left to Qt.
            if (target->window() != m_mainWindow)
                break;
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                if (!(key->modifiers() & Qt::ControlModifier)) {
                    m_tabbing = true;
                    // Cleared on the next event-loop turn, so only the focus change caused by this
                    // key counts as the user's.
                    QTimer::singleShot(0, this, [this] { m_tabbing = false; });
                    // break rather than return, so Qt still moves the focus for plain Tab.
                    break;
                }
            }
            if (handleKey(target, key->key(), key->modifiers()))
                return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool KeyboardNavigation::handleKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(target);
    if (!m_area)
        return false;
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    // Any other modifier, such as Alt+F6, is left alone.
    if ((mods & ~(Qt::ShiftModifier | Qt::ControlModifier)) != 0)
        return false;
    // Ctrl+Shift+Tab arrives as Ctrl+Backtab.
    if (ctrl && (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_F6)) {
        // Ctrl+Tab and Ctrl+F6 go forward; Ctrl+Backtab (Ctrl+Shift+Tab) and Ctrl+Shift+F6 go
        // back.
        const bool forward = key != Qt::Key_Backtab && !shift;
        if (forward)
            m_area->activateNextSubWindow();
        else
            m_area->activatePreviousSubWindow();
        return true;
    }
    if (!ctrl && key == Qt::Key_F6) {
        toggleLauncher(!shift);
        return true;
    }
    return false;
}

void KeyboardNavigation::toggleLauncher(bool forward)
{
    Q_UNUSED(forward); // two places: either way leads to the other
    QWidget* focus = QApplication::focusWidget();
    const bool inChild = focus && m_area->viewport()->isAncestorOf(focus);
    // From inside a sub-window, or with none active, F6 goes to the launcher. From anywhere else
    // it goes to the active sub-window.
    if (inChild || !m_area->activeSubWindow()) {
        if (m_launcher && m_launcher->isVisible())
            m_launcher->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    QMdiSubWindow* window = m_area->activeSubWindow();
    QWidget* inner = window->widget();
    QWidget* control = inner ? inner->focusWidget() : nullptr;
    // The control last focused in that window is kept if it still takes Tab and is not a link.
    // Failing that come the way forward, then the first non-link control, then the sub-window
    // itself.
    if (!control || !takesTab(control) || leadsAway(control)) {
        control = nullptr;
        if (auto* test = qobject_cast<TestWindow*>(inner))
            control = test->wayForward();
        if (!control && inner) {
            const QList<QWidget*> controls = controlsOf(inner, true);
            for (QWidget* candidate : controls) {
                if (!leadsAway(candidate)) {
                    control = candidate;
                    break;
                }
            }
        }
    }
    if (control)
        control->setFocus(Qt::ShortcutFocusReason);
    else
        window->setFocus(Qt::ShortcutFocusReason);
}

void KeyboardNavigation::putLinksLast(QWidget* root) const
{
    // Hidden and disabled controls are included, so controls shown later are ordered too.
    const QList<QWidget*> controls = controlsOf(root, false);
    QWidget* last = nullptr;
    QList<QWidget*> links;
    for (QWidget* control : controls) {
        if (leadsAway(control))
            links.append(control);
        else
            last = control;
    }
    // A window holding only links keeps its order.
    if (!last)
        return;
    for (QWidget* link : std::as_const(links)) {
        // The links keep their own order after the last other control: A, L1, B, L2 becomes A, B,
        // L1, L2.
        QWidget::setTabOrder(last, link);
        last = link;
    }
}

void KeyboardNavigation::settleFocusAfterClose()
{
    // Acts only when no sub-window is active and the launcher is on show.
    if (!m_area || m_area->activeSubWindow() || !m_launcher || !m_launcher->isVisible())
        return;
    // Focus is never taken from a modal dialog or an open popup.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    QWidget* focus = QApplication::focusWidget();
    // The focus counts as lost when there is none, or it is hidden, on a link, or still inside the
    // MDI area.
    const bool lost = !focus || !focus->isVisible() || leadsAway(focus) || m_area->isAncestorOf(focus);
    // Only while the main window is active, so the focus in other windows is untouched.
    if (lost && m_mainWindow->isActiveWindow())
        m_launcher->setFocus(Qt::OtherFocusReason);
}
