#pragma once

#include "ReportWindow.h"

#include <functional>

class ExplanationWriter;

// frmExplain: how a result was worked out, from the person's own answers,
// in the rich-text box "RTB", saved and printed like a report. There is one:
// a new explanation takes the place of the one on show. What it says comes
// from the test whose result it explains; the window only holds it.
class ExplainWindow : public ReportWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmExplain" };

    explicit ExplainWindow(Shell& shell);

    // Writes the explanation into the window under the caption: the open
    // window, brought to the front, or a new one, placed and shown.
    static ExplainWindow* showExplanation(
        Shell& shell, const QString& caption, const std::function<void(ExplanationWriter&)>& write);

protected:
    void unloadHandling() override;
};
