#pragma once

#include "ReportWindow.h"

#include <array>
#include <memory>

class EnneagramModule;
class EnneagramRun;

// The report window "frmSaveEnneagram": the outcome laid out as a report with
// headings, built when the window opens, to be saved as rich text or printed.
class EnneagramReportWindow : public ReportWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmSaveEnneagram" };

    // Shows the report of the run's result; without a run the window waits
    // for a kept report.
    EnneagramReportWindow(Shell& shell, std::shared_ptr<const EnneagramRun> run);
    ~EnneagramReportWindow() override;

    // Writes the report of a run's result over the old one, so that a window
    // left open from an earlier test follows a new result.
    void showReport(std::shared_ptr<const EnneagramRun> run);
    // Shows a report kept earlier, exactly as it was, with the time its
    // test was finished; a saved PDF draws the chart of its nine scores.
    void showKeptReport(const QString& html, const QDateTime& finished, const std::array<double, 9>& scores);
    // Shows a kept result: its report rebuilt from the run of its kept
    // inputs in today's language, or as it was kept ("chkShowAsKept").
    // Without a run it shows as kept.
    void showKeptResult(
        const QString& html, const QDateTime& finished, std::shared_ptr<const EnneagramRun> run);
    // Writes the report of the run on show anew, as after a change of
    // language; a kept report stays as it was kept.
    void render();
    // The report of a run's result as this window shows it, as rich text.
    static QString reportHtml(const EnneagramRun& run);

protected:
    void unloadHandling() override;
    void reportSaved() override;
    void rebuildReport() override { render(); }
    void showKeptHtml(const QString& html) override;

private:
    // The chart of a saved PDF: the nine bars as the result window draws
    // them, each with its type's name and percentage.
    void setChart(const std::array<int, 9>& percent, const EnneagramModule& tables);

    std::shared_ptr<const EnneagramRun> m_run;
};
