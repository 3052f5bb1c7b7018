#pragma once

#include "TestWindow.h"

class QPushButton;

// The window in which two kept results of one test stand side by side. There
// is one: a new comparison takes the place of the one on show. The view comes
// from the test whose results are compared.
class ComparisonWindow : public TestWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmCompareResults" };

    explicit ComparisonWindow(Shell& shell);

    // Shows the view (which the window takes) in the comparison window,
    // opened when none is.
    static void showComparison(Shell& shell, const QString& caption, QWidget* view);

protected:
    void unloadHandling() override;

private:
    void takeFocusOrder();

    QWidget* m_view = nullptr;
    QPushButton* m_close = nullptr;
};
