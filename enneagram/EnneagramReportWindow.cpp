/*
 * Shows an enneagram result as a report that can be saved or printed. A live run is written into
 * the report box by render. A kept record arrives through showKeptResult or showKeptReport, and
 * then the stored HTML is shown unless the record can be rebuilt. setChart gives the saved
 * document a nine-bar chart in either case. Live links are attached after each rewrite and
 * detached when the window unloads or is destroyed.
 */
#include "EnneagramReportWindow.h"

#include "EnneagramDocuments.h"
#include "EnneagramLook.h"
#include "EnneagramModule.h"
#include "EnneagramResult.h"
#include "EnneagramResultWindow.h"
#include "EnneagramRun.h"
#include "LinkLabel.h"
#include "MenuBars.h"
#include "ReportView.h"
#include "Services.h"
#include "Shell.h"
#include "Twips.h"
#include "WebPages.h"

using namespace EnneagramLook;

// The run may be null, as when the window is opened for a kept record; render then leaves the box
// empty.
EnneagramReportWindow::EnneagramReportWindow(Shell& shell, std::shared_ptr<const EnneagramRun> run)
    : ReportWindow(shell, FormName, tr("Vell Enneagram Software"), QSize(7725, 7635))
    , m_run(std::move(run))
{
    setBackgroundColor(this, Orange);

    Twips::place(makeStyledLink(this, QStringLiteral("Label14"), WebPages::forumSlogan(), WebPage::HomePage,
                     services(), ForumLink),
        0, 0, 7725, 240);
    Twips::place(makeStyledLink(this, QStringLiteral("Label3"), WebPages::forumVisitLink(), WebPage::HomePage,
                     services(), ForumLink),
        0, 225, 7725, 240);

    RichTextBox* box = makeReportBox({ 30, 480, 7665, 6135 });
    box->setAccessibleName(tr("Enneagram report"));
    // Runs only after the box exists, since render writes into report().
    render();
    // The filter's blanks are part of its wording.
    makeSaveAndPrint({ 5400, 6660, 1125, 345 }, { 6555, 6660, 1125, 345 },
        SaveDialogRequest { this, tr("Save Your Enneagram Result ...."), tr("Rich Text Format | *.rtf "),
            QStringLiteral("txt") });
    makeShowAsKept({ 5400, 7020, 2280, 270 });
    makeStatusLine({ 5400, 7290, 2280, 315 });

    LinkLabel* advert = makeStyledLink(this, QStringLiteral("Label7"), WebPages::fullBrandingLong(),
        WebPage::FullBrandingPage, services(), { .color = LinkColour });
    Twips::place(advert, 60, 6645, 5250, 930);
}

void EnneagramReportWindow::reportSaved()
{
    // The report is the result's: the result window may now close without
    // asking.
    if (auto* result = shell().testWindow<EnneagramResultWindow>())
        result->markResultSaved();
}

void EnneagramReportWindow::showReport(std::shared_ptr<const EnneagramRun> run)
{
    // Leaving the kept state first makes render below write the new run instead of keeping the old
    // HTML.
    forgetKeptResult();
    setDocumentHeading({ tr("Vell Enneagram report"), documentDate(services().now()) });
    m_run = std::move(run);
    render();
}

void EnneagramReportWindow::render()
{
    // With no run, or while shown as kept, the box keeps its present contents.
    if (!m_run || showsAsKept())
        return;
    setChart(m_run->result().percent, m_run->tables());
    report()->clear();
    report()->insertRuns(reportDocument(*m_run));
    report()->moveCursor(QTextCursor::Start);
    // Links are attached again after each rewrite, because the text they were attached to has been
    // replaced.
    attachLiveLinks(report(), this, services());
}

void EnneagramReportWindow::setChart(const std::array<int, 9>& percent, const EnneagramModule& tables)
{
    DocumentExtras extras;
    for (int i = 0; i < EnneagramModule::TypeCount; ++i) {
        // A percent of 75 gives the label "75%" and a bar filled to 0.75, in the colour the result
        // window gives that type.
        extras.chart.append({ tables.typeName(i + 1), tr("%1%").arg(percent[i]), percent[i] / 100.0,
            EnneagramResultWindow::typeColour(i + 1) });
    }
    setDocumentExtras(extras);
}

void EnneagramReportWindow::showKeptReport(
    const QString& html, const QDateTime& finished, const std::array<double, 9>& scores)
{
    std::array<int, 9> percent {};
    // Kept scores become whole percents through percentOfMaximum; type names come from default
    // tables.
    for (std::size_t i = 0; i < scores.size(); ++i)
        percent[i] = percentOfMaximum(scores[i]);
    setChart(percent, EnneagramModule());
    // A null run makes the base show the HTML as kept, with nothing to rebuild.
    showKeptResult(html, finished, nullptr);
}

void EnneagramReportWindow::showKeptResult(
    const QString& html, const QDateTime& finished, std::shared_ptr<const EnneagramRun> run)
{
    setDocumentHeading({ tr("Vell Enneagram report"), documentDate(finished) });
    m_run = std::move(run);
    // The chart of a saved document is the result's, shown as kept or not.
    if (m_run)
        setChart(m_run->result().percent, m_run->tables());
    ReportWindow::showKeptResult(html, m_run != nullptr);
}

void EnneagramReportWindow::showKeptHtml(const QString& html)
{
    report()->setHtml(html);
    report()->moveCursor(QTextCursor::Start);
    // A kept report may come from another computer's file.
    attachLiveLinks(report(), this, services(), LinkScope::ProgramPagesOnly);
}

QString EnneagramReportWindow::reportHtml(const EnneagramRun& run)
{
    // The window's box takes the window's font.
    RichTextBox box;
    box.setFont(verdana(8.25));
    box.insertRuns(reportDocument(run));
    return box.toHtml();
}

EnneagramReportWindow::~EnneagramReportWindow()
{
    // A window destroyed without being closed (the main window's end) still
    // drops its hook before the box goes, so no event reaches a dead box.
    detachLiveLinks(this);
}

void EnneagramReportWindow::unloadHandling()
{
    // The hook is dropped before the base unload; the destructor does the same for windows
    // destroyed without unloading.
    detachLiveLinks(this);
    TestWindow::unloadHandling();
}
