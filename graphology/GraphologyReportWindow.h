#pragma once

#include "ReportWindow.h"

// frmGraphologyReport: a kept graphology report, reopened from the results
// window, to read, save as rich text or print.
class GraphologyReportWindow : public ReportWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmGraphologyReport" };

    explicit GraphologyReportWindow(Shell& shell);

    void showKeptReport(const QString& html);
};
