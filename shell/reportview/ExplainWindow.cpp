/*
 * A report window that holds one explanation at a time. showExplanation reuses the open window or
 * makes one, and lets the caller's function write into its report box through an
 * ExplanationWriter. It then returns the view to the top before showing the window. On closing,
 * control passes to the base unload handling only when no other test window in the same MDI area
 * is still open.
 */
#include "ExplainWindow.h"

#include "AboutTests.h"
#include "ExplanationWriter.h"
#include "ReportView.h"
#include "Services.h"
#include "Shell.h"
#include "Twips.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>

ExplainWindow::ExplainWindow(Shell& shell)
    : ReportWindow(
        shell, FormName, tr("How Was This Worked Out?"), QSize(9000, 7200), Border::FixedSingleMinimizable)
{
    RichTextBox* box = makeReportBox({ 60, 60, 8880, 6240 });
    box->setAccessibleName(tr("How the result was worked out"));
    QLabel* note = makeAboutTestsNote(this, shell);
    Twips::place(note, 60, 6360, 5640, 780);
    makeSaveAndPrint({ 5820, 6780, 960, 360 }, { 6870, 6780, 960, 360 },
        SaveDialogRequest {
            this, tr("Save the Explanation"), tr("Rich Text Format | *.rtf"), QStringLiteral("rtf") });
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    Twips::place(close, 7920, 6780, 1020, 360);
    // Esc closes it through the report windows' own shortcut.
    connect(close, &QPushButton::clicked, this, &TestWindow::unload);
}

ExplainWindow* ExplainWindow::showExplanation(
    Shell& shell, const QString& caption, const std::function<void(ExplanationWriter&)>& write)
{
    auto* window = shell.testWindow<ExplainWindow>();
    const bool opened = !window;
    if (opened)
        window = new ExplainWindow(shell);
    window->setWindowTitle(caption);
    ExplanationWriter writer(*window->report());
    write(writer);
    // Moving the cursor and the scroll bar to the start shows the explanation from its first line,
    // however far a previous one was scrolled.
    window->report()->moveCursor(QTextCursor::Start);
    window->report()->verticalScrollBar()->setValue(0);
    if (opened)
        window->placeAndShow();
    else
        window->bringToFront();
    return window;
}

void ExplainWindow::unloadHandling()
{
    // Opened over a result or the results window: the launcher comes back
    // only when no other window is left open.
    const QMdiArea* area = subWindow() ? subWindow()->mdiArea() : nullptr;
    // Without a sub-window or MDI area there is nothing to wait for, and the base handling always
    // runs.
    if (area) {
        for (const TestWindow* window : area->findChildren<TestWindow*>()) {
            if (window != this && !window->isUnloaded())
                return;
        }
    }
    TestWindow::unloadHandling();
}
