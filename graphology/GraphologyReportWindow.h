#pragma once

#include "ReportWindow.h"
#include "Runs.h"

#include <functional>

// frmGraphologyReport: a kept graphology report, reopened from the results
// window, to read, save as rich text or print.
class GraphologyReportWindow : public ReportWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmGraphologyReport" };

    explicit GraphologyReportWindow(Shell& shell);

    // A kept report, with the time its test was finished and the name of
    // the person it describes.
    void showKeptReport(const QString& html, const QDateTime& finished, const QString& name);
    // The report in a language, rebuilt from a kept result's choices.
    using ReportInLanguage = std::function<Runs(const QString& language)>;
    // A kept result: its report rebuilt in today's language or the one
    // chosen in the window, or as it was kept ("chkShowAsKept"). Without a
    // way to rebuild it, it shows as kept.
    void showKeptResult(
        const QString& html, const QDateTime& finished, const QString& name, ReportInLanguage rebuilt);

protected:
    void rebuildReport() override;

private:
    ReportInLanguage m_rebuilt;
};
