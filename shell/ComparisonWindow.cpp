#include "ComparisonWindow.h"

#include "ResultsWindow.h"
#include "Shell.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

ComparisonWindow::ComparisonWindow(Shell& shell)
    : TestWindow(shell, FormName, tr("Compare Results"), QSize(9600, 7200), Border::FixedSingleMinimizable)
{
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_close = new QPushButton(tr("&Close"), this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    connect(m_close, &QPushButton::clicked, this, &TestWindow::unload);
    // Nothing in the window is lost by closing it: Esc does.
    auto* escape = new QShortcut(QKeySequence::Cancel, this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &TestWindow::unload);
    setDefaultButtons({ m_close });
}

void ComparisonWindow::showComparison(Shell& shell, const QString& caption, QWidget* view)
{
    auto* window = shell.testWindow<ComparisonWindow>();
    const bool opened = !window;
    if (opened)
        window = new ComparisonWindow(shell);
    if (window->m_view) {
        window->m_view->hide();
        window->m_view->deleteLater();
    }
    window->m_view = view;
    view->setParent(window);
    qobject_cast<QBoxLayout*>(window->layout())->insertWidget(0, view, 1);
    window->setWindowTitle(caption);
    window->takeFocusOrder();
    if (opened)
        window->placeAndShow();
    else
        window->bringToFront();
}

void ComparisonWindow::takeFocusOrder()
{
    // The view came after Close: Tab goes through its parts first, then to
    // Close, and the focus starts on its first part (where a screen reader
    // starts reading).
    QWidget* first = nullptr;
    QWidget* previous = nullptr;
    for (QWidget* part : m_view->findChildren<QWidget*>()) {
        if (!(part->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            setTabOrder(previous, part);
        else
            first = part;
        previous = part;
    }
    if (previous)
        setTabOrder(previous, m_close);
    giveFocus(first ? first : m_close);
}

void ComparisonWindow::unloadHandling()
{
    // Opened from the results window: the launcher comes back only when
    // that window is gone too.
    if (!shell().testWindow<ResultsWindow>())
        TestWindow::unloadHandling();
}
