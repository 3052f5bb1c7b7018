#pragma once

#include "TestWindow.h"

class EnneagramModule;
class QPushButton;

// The intro window "frmMainEnneagram": what the test is, and the command that
// draws a fresh question order and opens the questionnaire.
class EnneagramIntroWindow : public TestWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmMainEnneagram" };

    EnneagramIntroWindow(Shell& shell, EnneagramModule& module);

    void testYourselfNow();

protected:
    // Each time it loads, the intro runs the update reminder before it is
    // placed.
    void loadHandling() override;

private:
    void buildIntroduction();
    void buildCommands();

    EnneagramModule& m_module;
    QPushButton* m_startButton = nullptr;
    bool m_starting = false;
};
