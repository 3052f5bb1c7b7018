#pragma once

#include "TestWindow.h"

class EnneagramModule;
class KeepResultBox;
class QPushButton;
class RichTextBox;

// The result window "frmResultEnneagram": a bar chart of the nine type scores
// with its legend, and the account of the type, its wing and the answers.
// It has no border and no close box; it closes by "Start Again" or when the
// launcher closes every test window, and leaves the launcher panel hidden.
class EnneagramResultWindow : public TestWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmResultEnneagram" };

    EnneagramResultWindow(Shell& shell, EnneagramModule& module);
    ~EnneagramResultWindow() override;

    void startAgain();
    void openReport();

    bool wouldLoseWork() const override;
    // The report of this result was saved: closing or starting again loses
    // nothing.
    void markResultSaved() { m_resultSaved = true; }

    // The colour of each type, for its bar and its legend square.
    static QColor typeColour(int type);

protected:
    void unloadHandling() override;

private:
    void buildChart();
    void buildLegend();

    EnneagramModule& m_module;
    RichTextBox* m_resultBox = nullptr;
    KeepResultBox* m_keep = nullptr;
    QPushButton* m_save = nullptr;
    bool m_resultSaved = false;
};
