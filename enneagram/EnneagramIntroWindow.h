#pragma once

#include "TestWindow.h"

class EnneagramModule;
class QPushButton;

// The intro window "frmMainEnneagram": what the test is, and the command that
// starts a run (a fresh question order, or the one left unfinished) and opens
// the questionnaire on it.
class EnneagramIntroWindow : public TestWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmMainEnneagram" };

    EnneagramIntroWindow(Shell& shell, const EnneagramModule& module);

    void testYourselfNow();

protected:
    // Each time it loads, the intro runs the update reminder before it is
    // placed.
    void loadHandling() override;

private:
    void buildIntroduction();
    void buildCommands();

    const EnneagramModule& m_module;
    QPushButton* m_startButton = nullptr;
    bool m_asking = false;
};
