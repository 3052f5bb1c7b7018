#pragma once

#include "TestWindow.h"

#include <memory>

class ChartShape;
class EnneagramRun;
class KeepResultBox;
class QLabel;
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

    // Shows the finished run; keptId is its result as kept when the run
    // finished, or 0 when it was not kept then.
    EnneagramResultWindow(Shell& shell, std::shared_ptr<const EnneagramRun> run, qint64 keptId = 0);
    ~EnneagramResultWindow() override;

    void startAgain();
    void openReport();
    // Shows the run's result anew (bars, legend, account), as after a change
    // of language; the run is not touched.
    void render();
    const EnneagramRun& run() const { return *m_run; }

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

    std::shared_ptr<const EnneagramRun> m_run;
    QList<ChartShape*> m_bars;
    QList<QLabel*> m_legendNames;
    RichTextBox* m_resultBox = nullptr;
    KeepResultBox* m_keep = nullptr;
    QPushButton* m_save = nullptr;
    bool m_resultSaved = false;
};
