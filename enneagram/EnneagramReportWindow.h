#pragma once

#include "ReportWindow.h"

class EnneagramModule;

// The report window "frmSaveEnneagram": the outcome laid out as a report with
// headings, built when the window opens, to be saved as rich text or printed.
class EnneagramReportWindow : public ReportWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmSaveEnneagram" };

    EnneagramReportWindow(Shell& shell, EnneagramModule& module);
    ~EnneagramReportWindow() override;

    // Writes the report of the module's result over the old one, so that a
    // window left open from an earlier test follows a new result.
    void showReport();
    // Shows a report kept earlier, exactly as it was.
    // A kept report, with the time its test was finished.
    void showKeptReport(const QString& html, const QDateTime& finished);
    // The report of the module's result as this window shows it, as rich text.
    static QString reportHtml(const EnneagramModule& module);

protected:
    void unloadHandling() override;
    void reportSaved() override;

private:
    EnneagramModule& m_module;
};
