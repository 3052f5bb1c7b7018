/*
 * Builds a main window over fake services, registers the colour test with it, and drives that test
 * through the named child controls of the test window. Every lookup goes through form(), the test
 * window the main window holds at that moment, so a control comes back null when no test window is
 * open. The picking helpers build panel names as lblPicBox(n) and click them one at a time.
 * reachResult chains the first ranking, the countdown, Continue, the second ranking and Continue,
 * and stops at the first step that fails.
 */
#include "ColorTestDriver.h"

#include "ColorPanel.h"
#include "ColorTest.h"
#include "Palette.h"
#include "ReportView.h"
#include "ResultPage.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMetaObject>
#include <QTest>

// m_fake is declared before m_main, so the services exist when the main window takes them.
// m_module, declared between the two, is the module the factory hands to createColorTest.
ColorTestDriver::ColorTestDriver()
    : m_fake(std::make_unique<FakeServices>())
    , m_main(std::make_unique<MainWindow>(m_fake->services))
{
    // Two arrangements that differ: 7 6 5 4 3 2 1 0, then 0 1 2 ... 7.
    m_fake->random->values = { 0.875, 0.75, 0.625, 0.5, 0.375, 0.25, 0.125, 0.0, 0.0, 0.125, 0.25, 0.375, 0.5,
        0.625, 0.75, 0.875 };
    m_main->setTestFactory(
        TestKind::Color, [this](Shell& shell) { return createColorTest(shell, m_module); });
    m_main->resize(1280, 900);
    m_main->show();
    // The visibility checks of the tests fail if the window never shows.
    if (!QTest::qWaitForWindowExposed(m_main.get()))
        qWarning("The main window was not exposed");
}

ColorTestDriver::~ColorTestDriver() = default;

void ColorTestDriver::launch()
{
    m_main->launchTest(TestKind::Color);
}

ColorTestWindow* ColorTestDriver::form() const
{
    return m_main->testWindow<ColorTestWindow>();
}

QWidget* ColorTestDriver::control(const QString& name) const
{
    ColorTestWindow* window = form();
    return window ? window->findChild<QWidget*>(name) : nullptr;
}

QLabel* ColorTestDriver::label(const QString& name) const
{
    return qobject_cast<QLabel*>(control(name));
}

QAbstractButton* ColorTestDriver::button(const QString& name) const
{
    return qobject_cast<QAbstractButton*>(control(name));
}

RichTextBox* ColorTestDriver::resultBox() const
{
    return form()->findChild<RichTextBox*>(QStringLiteral("RTB"));
}

bool ColorTestDriver::isShown(const QString& name) const
{
    QWidget* widget = control(name);
    return widget && widget->isVisible();
}

bool ColorTestDriver::click(const QString& name)
{
    return TestSupport::click(form(), name);
}

int ColorTestDriver::panelValue(int panel) const
{
    const auto* colorPanel = qobject_cast<ColorPanel*>(control(QStringLiteral("lblPicBox(%1)").arg(panel)));
    const QColor color = colorPanel->color();
    // Packs the colour with red in the low byte: red 255 alone gives 255, and blue 255 alone gives
    // 16711680.
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

bool ColorTestDriver::pickPanels(const QList<int>& panels)
{
    for (int panel : panels) {
        if (!click(QStringLiteral("lblPicBox(%1)").arg(panel)))
            return false;
    }
    return true;
}

bool ColorTestDriver::pickColors(const QList<int>& storedValues)
{
    for (int value : storedValues) {
        int shownWithValue = -1;
        // Only visible panels count, and the scan keeps the lowest-numbered panel that matches.
        for (int panel = 0; panel < 8 && shownWithValue < 0; ++panel) {
            if (isShown(QStringLiteral("lblPicBox(%1)").arg(panel)) && panelValue(panel) == value)
                shownWithValue = panel;
        }
        if (shownWithValue < 0) {
            qWarning("no panel left shows the colour %d", value);
            return false;
        }
        if (!click(QStringLiteral("lblPicBox(%1)").arg(shownWithValue)))
            return false;
    }
    return true;
}

int ColorTestDriver::runCountdown()
{
    // qobject_cast yields null when Timer1 is missing or is not a ManualTicker, and the loop then
    // returns 0 steps. The cap of 200 ends the loop if the ticker never stops.
    auto* ticker = qobject_cast<ManualTicker*>(form()->findChild<Ticker*>(QStringLiteral("Timer1")));
    int steps = 0;
    while (ticker && ticker->isActive() && steps < 200) {
        ticker->fire();
        ++steps;
    }
    return steps;
}

bool ColorTestDriver::reachResult(const QList<int>& firstColors, const QList<int>& secondColors)
{
    if (!pickColors(firstColors))
        return false;
    runCountdown();
    // The && chain stops at the first failed click or pick, so a later step runs only on a form
    // that reached it.
    return click(QStringLiteral("cmdContinue")) && pickColors(secondColors)
        && click(QStringLiteral("cmdContinue"));
}

QList<int> colorsOfCodes(const QList<int>& codes)
{
    QList<int> values;
    // The output follows the order of codes. A code that no slot has adds nothing, and a code
    // given twice adds its value twice.
    for (int code : codes) {
        for (int slot = 0; slot < 8; ++slot) {
            if (Palette::analysisCode(Palette::storedValue(slot)) == code)
                values.append(Palette::storedValue(slot));
        }
    }
    return values;
}

QList<int> workedExample()
{
    QList<int> values;
    for (int slot : { 3, 1, 2, 0, 4, 5, 6, 7 })
        values.append(Palette::storedValue(slot));
    return values;
}
