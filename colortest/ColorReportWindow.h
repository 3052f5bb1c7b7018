#pragma once

#include "ReportWindow.h"

#include <QStringList>

// frmSaveColorTest: the colour test's whole result as a report with magenta
// section titles, built when the window opens, to save as RTF or print.
class ColorReportWindow : public ReportWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmSaveColorTest" };

    ColorReportWindow(Shell& shell, const QStringList& resultTexts);

    // Puts the window to the left of the colour test window where the
    // screen has room for it, else at the left edge; always at the top.
    void placeBeside(const TestWindow* testWindow);

    // Writes the report of a new result over the old one, so that a window
    // left open from an earlier run never shows a result that is gone.
    void showReport(const QStringList& resultTexts);
    // Shows a report kept earlier, exactly as it was.
    // A kept report, with the time its test was finished, exactly as it was.
    void showKeptReport(const QString& html, const QDateTime& finished);
    // A kept result: its report rebuilt from the result texts of its kept
    // pair keys in today's language, or as it was kept ("chkShowAsKept").
    // Without texts it shows as kept.
    void showKeptResult(const QString& html, const QDateTime& finished, const QStringList& resultTexts);
    // The report of the result texts as this window shows it, as rich text.
    static QString reportHtml(const QStringList& resultTexts);

protected:
    void showEvent(QShowEvent* event) override;
    void reportSaved() override;
    void rebuildReport() override;
    void showKeptHtml(const QString& html) override;

private:
    bool m_shown = false;
    QStringList m_resultTexts;
};
