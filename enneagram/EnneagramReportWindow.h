#pragma once

#include "TestWindow.h"

class EnneagramModule;
class RichTextBox;

// The report window "frmSaveEnneagram": the outcome laid out as a report with
// headings, built when the window opens, to be saved as rich text or printed.
class EnneagramReportWindow : public TestWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmSaveEnneagram" };

    EnneagramReportWindow(Shell& shell, EnneagramModule& module);
    ~EnneagramReportWindow() override;

    void save();
    void print();
    // Writes the report of the module's result over the old one, so that a
    // window left open from an earlier test follows a new result.
    void showReport();

protected:
    void unloadHandling() override;

private:
    EnneagramModule& m_module;
    RichTextBox* m_reportBox = nullptr;
};
