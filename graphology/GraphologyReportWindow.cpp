/*
 * Shows a kept graphology report to read, save as rich text or print, with a show-as-kept choice
 * and a status line. showKeptResult sets the document heading and footer, stores the rebuilt runs
 * and passes the kept HTML to the base window. rebuildReport writes those stored runs into the
 * report box.
 */
#include "GraphologyReportWindow.h"

#include "AppInfo.h"
#include "GraphologyReport.h"
#include "ReportView.h"

GraphologyReportWindow::GraphologyReportWindow(Shell& shell)
    : ReportWindow(shell, FormName, tr("Vell Graphology"), QSize(9705, 6600))
{
    setShowsLauncherOnUnload(false);
    makeReportBox({ 120, 120, 9465, 5760 });
    makeSaveAndPrint({ 7260, 6000, 1110, 400 }, { 8475, 6000, 1110, 400 },
        SaveDialogRequest { this, AppInfo::title(), tr("Rich Text Format | *.rtf "), QStringLiteral("doc") });
    makeShowAsKept({ 120, 6000, 2400, 400 });
    makeStatusLine({ 2640, 6000, 4500, 400 });
}

void GraphologyReportWindow::showKeptReport(
    const QString& html, const QDateTime& finished, const QString& name)
{
    // An empty Runs counts as no rebuilt report, so the base window is told there is none and the
    // kept HTML is what shows.
    showKeptResult(html, finished, name, {});
}

void GraphologyReportWindow::showKeptResult(
    const QString& html, const QDateTime& finished, const QString& name, const Runs& rebuilt)
{
    setDocumentHeading({ tr("Vell Graphology report"), name, documentDate(finished) });
    // The report repeats its footer after every section; a document says
    // it once, at its end.
    setDocumentExtras({ {}, reportFooter() });
    m_rebuilt = rebuilt;
    ReportWindow::showKeptResult(html, !rebuilt.isEmpty());
}

void GraphologyReportWindow::rebuildReport()
{
    report()->clear();
    report()->insertRuns(m_rebuilt);
    // Insertion leaves the caret after the text, so moving it to the start puts the reader at the
    // report's top.
    report()->moveCursor(QTextCursor::Start);
}
