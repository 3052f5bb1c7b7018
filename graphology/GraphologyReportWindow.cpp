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
    makeStatusLine({ 120, 6000, 7020, 400 });
}

void GraphologyReportWindow::showKeptReport(
    const QString& html, const QDateTime& finished, const QString& name)
{
    setDocumentHeading({ tr("Vell Graphology report"), name, documentDate(finished) });
    // The report repeats its footer after every section; a document says
    // it once, at its end.
    setDocumentExtras({ {}, reportFooter() });
    report()->setHtml(html);
    report()->moveCursor(QTextCursor::Start);
}
