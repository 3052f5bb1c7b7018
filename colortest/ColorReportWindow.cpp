/*
 * Fills the colour report window's rich-text box either from the result texts or from kept HTML.
 * showReport and showKeptResult set the heading and remember the texts; rebuildReport and
 * showKeptHtml, overriding ReportWindow, write the box. reportHtml renders the same report off
 * screen, so what is kept matches what the window shows.
 */
#include "ColorReportWindow.h"

#include "ColorTestWindow.h"
#include "Look.h"
#include "ReportView.h"
#include "ResultSections.h"
#include "Services.h"
#include "Shell.h"
#include "Twips.h"
#include "WebPages.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace {

QFont reportFont()
{
    return verdana(9.75);
}

} // namespace

ColorReportWindow::ColorReportWindow(Shell& shell, const QStringList& resultTexts)
    : ReportWindow(shell, FormName, tr("Vell Color Test"), QSize(7725, 7620))
{
    const Services& services = shell.services();
    Twips::place(makeStyledLink(this, QStringLiteral("Label14"), WebPages::forumSlogan(), WebPage::HomePage,
                     services, BlueLink),
        30, 0, 4200, 390);
    Twips::place(makeStyledLink(this, QStringLiteral("Label1"), WebPages::forumVisitLink(), WebPage::HomePage,
                     services, BlueLink),
        4320, 0, 3375, 390);
    Twips::place(makeStyledLink(this, QStringLiteral("Label7"), WebPages::fullBrandingLong(),
                     WebPage::FullBrandingPage, services, BlueLink),
        30, 6570, 5250, 1020);

    // A plain box: addresses in the report stay text.
    RichTextBox* box = makeReportBox({ 30, 390, 7665, 6135 });
    box->setFont(reportFont());
    box->setAccessibleName(tr("Color test report"));

    QPushButton* save = makeSaveAndPrint({ 5377, 6570, 1125, 345 }, { 6555, 6570, 1125, 345 },
        SaveDialogRequest {
            this, tr("Save Your Color Test Result"), tr("Rich Text Format | *.rtf"), QStringLiteral("txt") });
    save->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    makeShowAsKept({ 5377, 6945, 2303, 270 });
    makeStatusLine({ 5377, 7215, 2303, 375 });

    // The report is built at once from the texts given.
    showReport(resultTexts);
}

void ColorReportWindow::showReport(const QStringList& resultTexts)
{
    // A new result drops any kept result shown before, and its heading takes today's date.
    forgetKeptResult();
    setDocumentHeading({ tr("Vell Color Test report"), documentDate(services().now()) });
    m_resultTexts = resultTexts;
    rebuildReport();
}

void ColorReportWindow::rebuildReport()
{
    report()->clear();
    report()->insertRuns(ResultSections::reportRuns(m_resultTexts, ResultSections::Magenta));
    // Each rebuild starts the reader at the top.
    report()->verticalScrollBar()->setValue(report()->verticalScrollBar()->minimum());
}

void ColorReportWindow::showKeptReport(const QString& html, const QDateTime& finished)
{
    // With no texts, the base class shows the HTML as kept.
    showKeptResult(html, finished, {});
}

void ColorReportWindow::showKeptResult(
    const QString& html, const QDateTime& finished, const QStringList& resultTexts)
{
    setDocumentHeading({ tr("Vell Color Test report"), documentDate(finished) });
    m_resultTexts = resultTexts;
    // The flag tells the base class whether there are texts to rebuild the report from.
    ReportWindow::showKeptResult(html, !resultTexts.isEmpty());
}

void ColorReportWindow::showKeptHtml(const QString& html)
{
    report()->setHtml(html);
    report()->verticalScrollBar()->setValue(report()->verticalScrollBar()->minimum());
}

QString ColorReportWindow::reportHtml(const QStringList& resultTexts)
{
    // A box of its own, never shown, with the window's font, so the HTML carries the same look as
    // the window.
    RichTextBox box;
    box.setFont(reportFont());
    box.insertRuns(ResultSections::reportRuns(resultTexts, ResultSections::Magenta));
    return box.toHtml();
}

void ColorReportWindow::showEvent(QShowEvent* event)
{
    TestWindow::showEvent(event);
    // The caret stays after the report; the reader starts at its top once
    // the box has its size.
    if (m_shown)
        return;
    // Only the first show scrolls; later shows keep the reader's place.
    m_shown = true;
    report()->verticalScrollBar()->setValue(report()->verticalScrollBar()->minimum());
}

void ColorReportWindow::placeBeside(const TestWindow* testWindow)
{
    const QWidget* other = testWindow->subWindow();
    // Without both sub-windows there is nothing to place against. For example, a test window at x
    // 900 and a frame 600 wide put the report at 300, while a test window at x 400 puts it at 0.
    if (!subWindow() || !other)
        return;
    // The test window's place is read once the area is scrolled back.
    placeAtTop([other](const QWidget* frame) { return std::max(other->x() - frame->width(), 0); });
}

void ColorReportWindow::reportSaved()
{
    // The report shows the result of the test window, which may now close
    // without asking.
    if (auto* test = shell().testWindow<ColorTestWindow>())
        test->markResultSaved();
}
