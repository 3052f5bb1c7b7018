#pragma once

#include "TestWindow.h"

class RichTextBox;

// frmGraphologyReport: a kept graphology report, reopened from the results
// window, to read, save as rich text or print.
class GraphologyReportWindow : public TestWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmGraphologyReport" };

    explicit GraphologyReportWindow(Shell& shell);

    void showKeptReport(const QString& html);
    RichTextBox* report() const { return m_reportBox; }

private:
    RichTextBox* m_reportBox = nullptr;
};
