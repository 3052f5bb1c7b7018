#pragma once

#include "ReportWindow.h"
#include "Runs.h"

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
    // A kept result: its report rebuilt from its kept choices in today's
    // language (rebuilt), or as it was kept ("chkShowAsKept"). Without a
    // rebuilt report it shows as kept.
    void showKeptResult(
        const QString& html, const QDateTime& finished, const QString& name, const Runs& rebuilt);

protected:
    void rebuildReport() override;

private:
    Runs m_rebuilt;
};
