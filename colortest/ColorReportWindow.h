#pragma once

#include "TestWindow.h"

#include <QStringList>

class RichTextBox;

// frmSaveColorTest: the colour test's whole result as a report with magenta
// section titles, built when the window opens, to save as RTF or print.
class ColorReportWindow : public TestWindow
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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void save();
    void print();

    RichTextBox* m_reportBox = nullptr;
    bool m_shown = false;
};
