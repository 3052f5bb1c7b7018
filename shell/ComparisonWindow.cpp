#include "ComparisonWindow.h"

#include "ResultsWindow.h"
#include "Shell.h"

#include <QVBoxLayout>

ComparisonWindow::ComparisonWindow(Shell& shell)
    : TestWindow(shell, FormName, tr("Compare Results"), QSize(9600, 7200), Border::FixedSingleMinimizable)
{
    new QVBoxLayout(this);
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
    window->layout()->addWidget(view);
    window->setWindowTitle(caption);
    if (opened)
        window->placeAndShow();
    else
        window->bringToFront();
}

void ComparisonWindow::unloadHandling()
{
    // Opened from the results window: the launcher comes back only when
    // that window is gone too.
    if (!shell().testWindow<ResultsWindow>())
        TestWindow::unloadHandling();
}
