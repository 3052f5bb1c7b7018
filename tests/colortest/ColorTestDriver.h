#pragma once

#include "ColorTestModule.h"
#include "ColorTestWindow.h"
#include "FakeServices.h"
#include "MainWindow.h"

#include <QList>
#include <QString>
#include <memory>

class QAbstractButton;
class QLabel;
class RichTextBox;

// Runs the colour test inside a real main window with fake services, and
// drives it as a user would: clicks on controls found by their names.
//
// The steps that can fail say why on the test log and return false, which
// the compiler makes the caller look at: QVERIFY(driver.click("cmdSave"))
// ends the test there, instead of a failure inside the helper that the test
// would run on past.
class ColorTestDriver
{
public:
    ColorTestDriver();
    ~ColorTestDriver();

    FakeServices& fake() { return *m_fake; }
    MainWindow& main() { return *m_main; }

    void launch();
    ColorTestWindow* form() const;
    QWidget* control(const QString& name) const;
    QLabel* label(const QString& name) const;
    QAbstractButton* button(const QString& name) const;
    RichTextBox* resultBox() const;
    bool isShown(const QString& name) const;
    // A click on a control of the test window that is shown.
    [[nodiscard]] bool click(const QString& name);

    // The stored value of the colour painted on a panel.
    int panelValue(int panel) const;
    [[nodiscard]] bool pickPanels(const QList<int>& panels);
    // Picks the panels that show these stored values, in this order.
    [[nodiscard]] bool pickColors(const QList<int>& storedValues);
    // Countdown steps until Continue is enabled; returns how many it took.
    int runCountdown();
    // Both rankings and Display Result; false if a step could not be taken.
    [[nodiscard]] bool reachResult(const QList<int>& firstColors, const QList<int>& secondColors);

private:
    std::unique_ptr<FakeServices> m_fake;
    ColorTestModule m_module;
    std::unique_ptr<MainWindow> m_main;
};

// The eight stored values by analysis code: colors(4, 2) is yellow, dark green.
QList<int> colorsOfCodes(const QList<int>& codes);
// The first ranking of the worked example: yellow, dark green, orange-red,
// dark blue, violet, dark red-brown, black, grey.
QList<int> workedExample();
