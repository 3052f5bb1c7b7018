#pragma once

#include "TestWindow.h"

class EnneagramModule;
class RichTextBox;

// The report window "frmSaveEnneagram": the outcome laid out as a report with
// headings, built when the window opens, to be saved as rich text or printed.
class FrmSaveEnneagram : public TestWindow
{
    Q_OBJECT

public:
    FrmSaveEnneagram(Shell& shell, EnneagramModule& module);
    ~FrmSaveEnneagram() override;

    void save();
    void print();

protected:
    void unloadHandling() override;

private:
    RichTextBox* m_text = nullptr;
};
