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
    makeLanguageChooser({ 120, 6000, 2000, 400 });
    makeShowAsKept({ 2220, 6000, 2100, 400 });
    makeStatusLine({ 4420, 6000, 2720, 400 });
}

void GraphologyReportWindow::showKeptReport(
    const QString& html, const QDateTime& finished, const QString& name)
{
    showKeptResult(html, finished, name, {});
}

void GraphologyReportWindow::showKeptResult(
    const QString& html, const QDateTime& finished, const QString& name, ReportInLanguage rebuilt)
{
    setDocumentHeading({ tr("Vell Graphology report"), name, documentDate(finished) });
    // The report repeats its footer after every section; a document says
    // it once, at its end.
    setDocumentExtras({ {}, reportFooter() });
    m_rebuilt = std::move(rebuilt);
    ReportWindow::showKeptResult(html, bool(m_rebuilt));
}

void GraphologyReportWindow::rebuildReport()
{
    report()->clear();
    if (m_rebuilt)
        report()->insertRuns(m_rebuilt(reportLanguage()));
    report()->moveCursor(QTextCursor::Start);
}
