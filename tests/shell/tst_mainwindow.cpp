/*
 * Drives MainWindow, the launcher shell, through Qt Test. Each slot gets a fresh MainWindow over
 * FakeServices from init, and cleanup destroys both, so no state carries from one test function to
 * the next. Tests either register ProbeWindow factories or open probes directly. They then click
 * launcher controls, trigger menu actions or links, and check the recorded unloads, the open test
 * windows, the launcher panel, the merged menu bar, and the URLs and messages FakeServices
 * captured. The last two tests drop the shared window and call startSuite themselves to check
 * start-up order and the refusal of a second instance.
 */
#include "AboutBox.h"
#include "FakeServices.h"
#include "Identity.h"
#include "MainWindow.h"
#include "MenuBars.h"
#include "ReminderPrompt.h"
#include "Services.h"
#include "SingleInstance.h"
#include "Startup.h"
#include "TestSupport.h"
#include "TestWindow.h"
#include "Twips.h"
#include "WebPages.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

// The caption with the version: the text is fixed, the number the build's.
QString versionedTitle()
{
    // Used for both the main window and the about box, so the two captions must match exactly.
    return QStringLiteral("Vell Vevivizared Ovor Ideve v") + QLatin1String(Identity::Version);
}

// A test window of the tests' own: records its unload, may carry a menu bar.
class ProbeWindow : public TestWindow
{
public:
    // The name is used both as the object name and as the caption. The size is in twips, so
    // placementOverhangsAWideWindow can ask for a window wider than the screen.
    ProbeWindow(
        Shell& shell, const QString& name, QStringList* unloads, bool withMenu = false, int widthTwips = 6000)
        : TestWindow(shell, name, name, QSize(widthTwips, 3000))
        , m_unloads(unloads)
    {
        // Gives the probe a bar built from a one-entry File layout. menuBarFollowsTheActiveChild
        // checks that the main window shows these actions while this probe is active.
        if (withMenu)
            setMenuBarActions(buildMenuBar(this, shell, MenuBarLayout { { { "E&xit", "mnuExit" } } }));
        // Only this name opts out of showing the launcher on unload, which is the case
        // launcherPanelRule relies on.
        if (name == QLatin1String("frmResultEnneagram"))
            setShowsLauncherOnUnload(false);
    }

    // Set by closingEndsTheQuestionOverIt so that the shell asks before discarding this window; it
    // is false by default, so other tests see no question.
    bool losesWork = false;
    bool wouldLoseWork() const override { return losesWork; }

protected:
    // Appends the name before the base unload runs, so m_unloads records the order in which the
    // shell unloaded its windows. A null list, as given to frmWide, records nothing.
    void unloadHandling() override
    {
        if (m_unloads)
            m_unloads->append(objectName());
        TestWindow::unloadHandling();
    }

private:
    // Not owned. It points at the fixture's m_unloads, which lives for the whole run, and it may
    // be null.
    QStringList* m_unloads;
};

// Captions of the bar's top-level actions in order, so that whole bars can be compared in one
// QCOMPARE.
QStringList barCaptions(const QMenuBar* bar)
{
    return TestSupport::captionsOf(bar->actions());
}

} // namespace

// QTest runs the private slots in declaration order, calling init before and cleanup after each
// one, and once for every data row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Turned on once, before any MainWindow exists, so the standard paths the shell uses point to
    // test locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void controlTexts_data();
    void controlTexts();
    void controlsCentredOnTheScreen();
    void launcherButtonsOpenTheFirstWindow_data();
    void launcherButtonsOpenTheFirstWindow();
    void launchingClosesEveryTestWindowInOrder();
    void relaunchingGivesAFreshWindow();
    void captionClicks_data();
    void captionClicks();
    void launcherPanelRule();
    void placementOverhangsAWideWindow();
    void menuBarFollowsTheActiveChild();
    void testWindowMenuBars_data();
    void testWindowMenuBars();
    void hoverUnderlinesTestNames();
    void coBrandFrontLabel_data();
    void coBrandFrontLabel();
    void frontLabelsShareManyStarts();
    void linksOpenTheirPages_data();
    void linksOpenTheirPages();
    void closingRunsEveryUnload_data();
    void closingRunsEveryUnload();
    void closingEndsTheQuestionOverIt();
    void aboutBoxTexts_data();
    void aboutBoxTexts();
    void aboutBox();
    void aboutBoxFromTheHelpMenu();
    void startUpAsksBeforeTheMainWindowShows();
    void secondInstanceIsRefused();

private:
    // Finds any descendant of the main window by object name and returns null when there is none,
    // which is what controlTexts relies on for captions 6 to 8.
    QWidget* control(const QString& name) const { return m_window->findChild<QWidget*>(name); }
    // Marked nodiscard so that every call sits inside QVERIFY; a false result fails the test
    // instead of being silently ignored.
    [[nodiscard]] bool click(const QString& name) { return TestSupport::click(m_window.get(), name); }
    // Replaces the factories for the three launcher kinds, cast from 0, 1 and 2 in the order of
    // names. From then on a launcher button or caption creates a ProbeWindow that logs its unload.
    void registerProbes(bool withMenus = false)
    {
        const QString names[] = { "frmMainColorTest", "frmMainEnneagram", "frmMainGraphology" };
        for (int i = 0; i < 3; ++i) {
            m_window->setTestFactory(
                static_cast<TestKind>(i), [this, name = names[i], withMenus](Shell& shell) {
                    return new ProbeWindow(shell, name, &m_unloads, withMenus);
                });
        }
    }
    // Opens a probe without the launcher or its factories. placeAndShow makes it a visible child
    // of the shell, which then counts it as an open test window.
    ProbeWindow* openProbe(const QString& name, bool withMenu = false)
    {
        auto* window = new ProbeWindow(*m_window, name, &m_unloads, withMenu);
        window->placeAndShow();
        return window;
    }

    std::unique_ptr<FakeServices> m_fake;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_unloads;
};

// The window must be exposed before mouse moves and clicks can reach it. m_unloads is cleared
// after construction, so only unloads caused by the test itself are counted.
void TestMainWindow::init()
{
    m_fake = std::make_unique<FakeServices>();
    m_window = std::make_unique<MainWindow>(m_fake->services);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_unloads.clear();
}

// Destroyed in reverse order of creation: the window was built from m_fake->services, so it goes
// first.
void TestMainWindow::cleanup()
{
    m_window.reset();
    m_fake.reset();
}

// Each row names a control and its exact text. The co-brand row keeps its double and quadruple
// blanks and its literal ampersand, so any trimming or mnemonic handling of that label would fail
// the row.
void TestMainWindow::controlTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("heading") << "lblHeading"
                             << "Vell Vevivizared Ovor Ideve";
    QTest::newRow("forum link") << "lblURL"
                                << WebPages::forumSlogan() + ". Visit " + WebPages::forumAddress() + " Now";
    QTest::newRow("colour button") << "cmdCallMainForm(0)"
                                   << "Color";
    QTest::newRow("enneagram button") << "cmdCallMainForm(1)"
                                      << "Enneagram";
    QTest::newRow("graphology button") << "cmdCallMainForm(2)"
                                       << "Graphology";
    QTest::newRow("welcome") << "lblCaptions(0)"
                             << "Welcome to Vell Vevivizared Ovor Ideve";
    QTest::newRow("list heading") << "lblCaptions(2)"
                                  << "Vell Vevivizared Ovor Ideve comprises of the following softwares:";
    QTest::newRow("colour test") << "lblCaptions(3)"
                                 << "Vell Color Test";
    QTest::newRow("enneagram") << "lblCaptions(4)"
                               << "Vell Enneagram";
    QTest::newRow("graphology") << "lblCaptions(5)"
                                << "Vell Graphology";
    QTest::newRow("instruction") << "lblCaptions(9)"
                                 << "Click on the program of your choice to take the test.";
    QTest::newRow("exit") << "cmdExit"
                          << "&Exit";
    QTest::newRow("full brand")
        << "lblFullBrand"
        << "Home Business Opportunity. Start your own Internet business and make money "
           "online. Get this software fully branded for your website. Click here for more "
           "details.";
    QTest::newRow("co-brand, blanks and ampersand kept")
        << "lblCobrand"
        << "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
           "site's "
           "name &  link here. See \"Help\" for details.    Click Here for more info on co-branding.";
}

// Only labels and push buttons are checked: anything that is not a QLabel is cast to QPushButton.
// The title, the absence of captions 6 to 8 and the end of caption 1 do not depend on the row, so
// they are checked with every row.
void TestMainWindow::controlTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget* widget = control(name);
    QVERIFY2(widget, qPrintable(name));
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), text);
    QCOMPARE(m_window->windowTitle(), versionedTitle());
    QVERIFY(!control("lblCaptions(6)") && !control("lblCaptions(7)") && !control("lblCaptions(8)"));
    QVERIFY(
        control("lblCaptions(1)")
            ->property("text")
            .toString()
            .endsWith(
                "Knowing your personality helps you become a better person and perform better in life. These "
                "psychological tests should only be used as a guideline and not taken as the ultimate "
                "solution."));
}

void TestMainWindow::controlsCentredOnTheScreen()
{
    // Centred means the left edge sits at (screen width − control width) / 2, within one pixel for
    // rounding. For example, a 400-pixel label on a 1366-pixel screen must start at x = 483.
    const int screenWidth = Twips::screenWidth();
    for (const char* name : { "lblHeading", "lblURL", "fraContainer", "lblCaptions(0)", "lblCaptions(1)",
             "lblCaptions(2)", "lblCaptions(3)", "lblCaptions(4)", "lblCaptions(5)", "lblCaptions(9)" }) {
        QWidget* widget = control(name);
        QVERIFY2(qAbs(widget->x() - (screenWidth - widget->width()) / 2) <= 1, name);
    }
    // The three test names differ in width and are centred one by one.
    QVERIFY(control("lblCaptions(3)")->width() != control("lblCaptions(4)")->width());
    // The Exit button is placed from the right edge instead: its x is the screen width less 2000
    // twips converted to pixels.
    QCOMPARE(control("cmdExit")->x(), screenWidth - Twips::toPixels(2000));
}

void TestMainWindow::launcherButtonsOpenTheFirstWindow_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("first");
    QTest::newRow("colour") << 0 << "frmMainColorTest";
    QTest::newRow("enneagram") << 1 << "frmMainEnneagram";
    QTest::newRow("graphology") << 2 << "frmMainGraphology";
}

// With probes registered, button N opens the kind N window. That window must be visible, must hide
// the launcher panel, and must sit centred horizontally at the top of the MDI area.
void TestMainWindow::launcherButtonsOpenTheFirstWindow()
{
    QFETCH(int, index);
    QFETCH(QString, first);
    registerProbes();
    QVERIFY(click(QStringLiteral("cmdCallMainForm(%1)").arg(index)));
    TestWindow* window = m_window->testWindow(first);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!m_window->isLauncherPanelVisible());
    QCOMPARE(
        window->subWindow()->pos(), QPoint((Twips::screenWidth() - window->subWindow()->width()) / 2, 0));
}

// Four probes are opened directly, and launching the colour test must unload all of them first.
// The expected order (Graphology, Questions, ResultEnneagram, SaveEnneagram) differs from the
// opening order, so this list pins down the shell's own closing order.
void TestMainWindow::launchingClosesEveryTestWindowInOrder()
{
    registerProbes();
    for (const char* name : { "frmSaveEnneagram", "frmQuestions", "frmResultEnneagram", "frmGraphology" })
        openProbe(name);
    QVERIFY(click("cmdCallMainForm(0)"));
    QCOMPARE(m_unloads,
        QStringList({ "frmGraphology", "frmQuestions", "frmResultEnneagram", "frmSaveEnneagram" }));
    for (const char* name : { "frmSaveEnneagram", "frmQuestions", "frmResultEnneagram", "frmGraphology" })
        QVERIFY(!m_window->testWindow(name));
    QVERIFY(m_window->testWindow("frmMainColorTest"));
    QVERIFY(!m_window->isLauncherPanelVisible());
}

// Launching the same test twice unloads the first instance and creates a new one. QPointer tracks
// the old window, and QTRY_VERIFY lets events run until it has been destroyed.
void TestMainWindow::relaunchingGivesAFreshWindow()
{
    registerProbes();
    QVERIFY(click("cmdCallMainForm(1)"));
    QPointer<TestWindow> before = m_window->testWindow("frmMainEnneagram");
    QVERIFY(click("cmdCallMainForm(1)"));
    TestWindow* after = m_window->testWindow("frmMainEnneagram");
    QVERIFY(after);
    QVERIFY(after != before.data());
    QCOMPARE(m_unloads, QStringList { "frmMainEnneagram" });
    QTRY_VERIFY(!before);
}

// Only captions 3 to 5, the test names, launch a test; the welcome, introduction, list heading and
// instruction captions open nothing.
void TestMainWindow::captionClicks_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("opens");
    QTest::newRow("welcome heading") << 0 << QString();
    QTest::newRow("introduction") << 1 << QString();
    QTest::newRow("list heading") << 2 << QString();
    QTest::newRow("colour test") << 3 << "frmMainColorTest";
    QTest::newRow("enneagram") << 4 << "frmMainEnneagram";
    QTest::newRow("graphology") << 5 << "frmMainGraphology";
    QTest::newRow("instruction") << 9 << QString();
}

void TestMainWindow::captionClicks()
{
    QFETCH(int, index);
    QFETCH(QString, opens);
    registerProbes();
    // A report window was closed while its test window stayed: the panel is
    // back and the test window still open.
    openProbe("frmMainColorTest");
    m_window->setLauncherPanelVisible(true);

    QVERIFY(click(QStringLiteral("lblCaptions(%1)").arg(index)));

    // Every caption click unloads the open test window first. After that, only a test name opens a
    // window and hides the panel; any other caption leaves nothing open and the panel shown.
    QCOMPARE(m_unloads, QStringList { "frmMainColorTest" });
    if (opens.isEmpty()) {
        QVERIFY(m_window->openTestWindows().isEmpty());
        QVERIFY(m_window->isLauncherPanelVisible());
    } else {
        QVERIFY(m_window->testWindow(opens));
        QVERIFY(!m_window->isLauncherPanelVisible());
    }
}

void TestMainWindow::launcherPanelRule()
{
    // The panel is hidden first so that showing it again can be observed. The Questions unload
    // brings it back; the ResultEnneagram probe has opted out, so it does not.
    m_window->setLauncherPanelVisible(false);
    openProbe("frmResultEnneagram")->unload();
    QVERIFY2(!m_window->isLauncherPanelVisible(), "the enneagram result window leaves the panel hidden");

    openProbe("frmQuestions")->unload();
    QVERIFY(m_window->isLauncherPanelVisible());
}

void TestMainWindow::placementOverhangsAWideWindow()
{
    // The width is the screen width plus 200 pixels, converted to twips.
    auto* wide = new ProbeWindow(
        *m_window, "frmWide", nullptr, false, Twips::fromPixels(Twips::screenWidth() + 200));
    wide->placeTestWindow();
    const int overhang = wide->subWindow()->width() - Twips::screenWidth();
    QVERIFY(overhang > 0);
    // The window is still centred, so the overhang is split between the two sides and x goes
    // negative. For example, an overhang of 200 pixels gives x = −100.
    QCOMPARE(wide->subWindow()->x(), -overhang / 2);
    QCOMPARE(wide->subWindow()->y(), 0);
}

void TestMainWindow::menuBarFollowsTheActiveChild()
{
    // With no child open, the main window's bar has only File and Help.
    const QStringList mainBar { "&File", "&Help" };
    QCOMPARE(barCaptions(m_window->menuBar()), mainBar);

    ProbeWindow* withMenu = openProbe("frmMainGraphology", true);
    QCOMPARE(barCaptions(m_window->menuBar()), QStringList({ "&File", "&Help", "Make Money &Online" }));
    // The main bar then holds exactly the active child's action list, not a copy merged into its
    // own.
    QCOMPARE(m_window->menuBar()->actions(), withMenu->menuBarActions());

    ProbeWindow* without = openProbe("frmSaveColorTest");
    // A child with no bar of its own leaves only the two main entries.
    QCOMPARE(m_window->menuBar()->actions().size(), 2);
    QCOMPARE(barCaptions(m_window->menuBar()), mainBar);

    // Reactivating the first child brings its bar back, so the bar follows activation rather than
    // the order in which windows opened.
    m_window->mdiArea()->setActiveSubWindow(withMenu->subWindow());
    QCOMPARE(m_window->menuBar()->actions(), withMenu->menuBarActions());

    withMenu->unload();
    // After each unload the bar falls back to File and Help, whichever child went first.
    QCOMPARE(barCaptions(m_window->menuBar()), mainBar);
    without->unload();
    QCOMPARE(barCaptions(m_window->menuBar()), mainBar);
}

// The three help menus differ only in which entries carry an ampersand access key and in the case
// of one letter; "-" marks a separator in the caption lists.
void TestMainWindow::testWindowMenuBars_data()
{
    QTest::addColumn<HelpMenuStyle>("style");
    QTest::addColumn<QStringList>("help");
    QTest::newRow("as the main window")
        << HelpMenuStyle::Standard
        << QStringList { "&Online Help", "&Visit Us Online", "-", "Check for Software &Update", "-",
               "&About Software", "About These &Tests", "-", "Switch Application &Language..." };
    QTest::newRow("colour test: one access key")
        << HelpMenuStyle::ColorTest
        << QStringList { "&Online Help", "Visit Us Online", "-", "Check for Software Update", "-",
               "About Software", "About These &Tests", "-", "Switch Application &Language..." };
    QTest::newRow("questionnaire: lower-case us")
        << HelpMenuStyle::Questions
        << QStringList { "&Online Help", "&Visit us Online", "-", "&Check for Software Update", "-",
               "&About Software", "About These &Tests", "-", "Switch Application &Language..." };
}

// The bar is built on a plain owner widget rather than a test window, so its entries are found
// among the owner's children. Triggering the four web entries must record their pages in that same
// order.
void TestMainWindow::testWindowMenuBars()
{
    QFETCH(HelpMenuStyle, style);
    QFETCH(QStringList, help);
    QWidget owner;
    const QList<QAction*> bar
        = buildMenuBar(&owner, *m_window, MenuBarLayout { { { "E&xit", "mnuExit" } }, style });
    QCOMPARE(TestSupport::captionsOf(bar), QStringList({ "&File", "&Help", "Make Money &Online" }));
    QVERIFY2(!bar.at(2)->menu(), "Make Money Online is a command on the bar itself");
    QCOMPARE(TestSupport::captionsOf(bar.at(1)->menu()->actions()), help);

    for (const char* entry : { "mnuOnlineHelp", "mnuVisitUs", "mnuCheckUpdate", "mnuMakeMoney" })
        owner.findChild<QAction*>(entry)->trigger();
    QCOMPARE(m_fake->openedUrls,
        QList<QUrl>({ QUrl(WebPages::address(WebPage::HelpPage)), QUrl(WebPages::address(WebPage::HomePage)),
            QUrl(WebPages::address(WebPage::DownloadPage)),
            QUrl(WebPages::address(WebPage::FullBrandingPage)) }));
}

void TestMainWindow::hoverUnderlinesTestNames()
{
    // Hovering a test name underlines it and leaves the other names plain; QTRY_VERIFY allows the
    // hover event to arrive through the event loop.
    QWidget* name = control("lblCaptions(4)");
    QWidget* panel = control("picMain");
    QTest::mouseMove(name, QPoint(3, 3));
    QTRY_VERIFY(name->font().underline());
    QVERIFY(!control("lblCaptions(3)")->font().underline());

    // Moving onto the heading keeps the underline; only the bare panel clears it.
    QTest::mouseMove(control("lblCaptions(0)"), QPoint(3, 3));
    QVERIFY(!control("lblCaptions(0)")->font().underline());
    QVERIFY(name->font().underline());

    QTest::mouseMove(panel, QPoint(2, 2));
    QTRY_VERIFY(!name->font().underline());
}

// draw is the fake generator's next value, and number is what coBrandRandomize keeps. The rows
// 0.0, 0.2, 0.7 and 0.99 giving 1, 2, 5 and 6 fit 1 + floor(draw × 6). Here the odd numbers put
// the co-brand label in front and the even ones the full-brand label.
void TestMainWindow::coBrandFrontLabel_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("front");
    QTest::newRow("1: co-brand") << 0.0 << 1 << "lblCobrand";
    QTest::newRow("2: full brand") << 0.2 << 2 << "lblFullBrand";
    QTest::newRow("5: co-brand") << 0.7 << 5 << "lblCobrand";
    QTest::newRow("6: full brand") << 0.99 << 6 << "lblFullBrand";
}

void TestMainWindow::coBrandFrontLabel()
{
    QFETCH(double, draw);
    QFETCH(int, number);
    QFETCH(QString, front);
    m_fake->random->values = { draw };
    m_window->coBrandRandomize();
    QCOMPARE(m_window->coBrandRandomNumber(), number);
    // Both labels occupy one spot inside Picture2, and childAt at the full-brand label's centre
    // returns whichever of them is on top.
    QWidget* bar = control("Picture2");
    const QPoint spot = control("lblFullBrand")->geometry().center();
    QCOMPARE(bar->childAt(spot)->objectName(), front);
}

void TestMainWindow::frontLabelsShareManyStarts()
{
    // Each start seeds a generator from the clock and draws once.
    m_fake->services.random = makeClockSeededRandom();
    // With an even chance over 600 starts, the standard deviation is √(600 × ¼) = √150 ≈ 12.2.
    // Five of them is about 61, hence the bound of 62 around 300.
    constexpr int starts = 600;
    QMap<int, int> numbers;
    int fullBrandInFront = 0;
    QWidget* bar = control("Picture2");
    const QPoint spot = control("lblFullBrand")->geometry().center();
    for (int i = 0; i < starts; ++i) {
        m_fake->services.random->seedFromClock();
        m_window->coBrandRandomize();
        ++numbers[m_window->coBrandRandomNumber()];
        if (bar->childAt(spot)->objectName() == QLatin1String("lblFullBrand"))
            ++fullBrandInFront;
    }
    // Every number from 1 to 6 must turn up at least once in 600 starts.
    QCOMPARE(numbers.keys(), QList<int>({ 1, 2, 3, 4, 5, 6 }));
    // Five standard deviations either side of an even share.
    QVERIFY2(qAbs(fullBrandInFront - starts / 2) < 62, qPrintable(QString::number(fullBrandInFront)));
}

// Labels are clicked and menu entries triggered. Both the forum link and Visit Us lead to the home
// page.
void TestMainWindow::linksOpenTheirPages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<WebPage>("page");
    QTest::newRow("forum link") << "lblURL" << WebPage::HomePage;
    QTest::newRow("online help") << "mnuOnlineHelp" << WebPage::HelpPage;
    QTest::newRow("visit us") << "mnuVisitUs" << WebPage::HomePage;
    QTest::newRow("check for update") << "mnuCheckUpdate" << WebPage::DownloadPage;
}

void TestMainWindow::linksOpenTheirPages()
{
    QFETCH(QString, name);
    QFETCH(WebPage, page);
    // A name that matches no QAction is taken to be a clickable label.
    if (auto* action = m_window->findChild<QAction*>(name))
        action->trigger();
    else
        QVERIFY(click(name));
    QCOMPARE(m_fake->openedUrls, QList<QUrl> { QUrl(WebPages::address(page)) });
    // Every tested address must lie under the reserved .example domain.
    QVERIFY(QUrl(WebPages::address(page)).host().endsWith(".example"));

    // The front promotional label opens its own offer.
    m_fake->openedUrls.clear();
    for (const auto& [draw, expected] :
        { std::pair { 0.0, WebPage::CoBrandingPage }, std::pair { 0.2, WebPage::FullBrandingPage } }) {
        m_fake->random->values = { draw };
        // Rewinds the fake's read position to the start of the new one-value list, so that each
        // iteration draws its own value.
        m_fake->random->position = 0;
        m_window->coBrandRandomize();
        QWidget* front = control("Picture2")->childAt(control("lblFullBrand")->geometry().center());
        QTest::mouseClick(front, Qt::LeftButton, {}, QPoint(3, 3));
        // takeLast removes the URL this click opened, so each iteration checks only its own page.
        QCOMPARE(m_fake->openedUrls.takeLast(), QUrl(WebPages::address(expected)));
    }
}

// Three ways to close the main window, each of which must unload every open test window.
void TestMainWindow::closingRunsEveryUnload_data()
{
    QTest::addColumn<QString>("by");
    QTest::newRow("close box") << QString();
    QTest::newRow("Exit button") << "cmdExit";
    QTest::newRow("File > Exit") << "mnuExit";
}

void TestMainWindow::closingRunsEveryUnload()
{
    QFETCH(QString, by);
    openProbe("frmMainColorTest");
    openProbe("frmSaveColorTest");
    // An empty name closes through QWidget::close, which must report success. Any other name is
    // tried as a QAction first and then as a clickable control.
    if (by.isEmpty())
        QVERIFY(m_window->close());
    else if (auto* action = m_window->findChild<QAction*>(by))
        action->trigger();
    else
        QVERIFY(click(by));
    QVERIFY(!m_window->isVisible());
    // Exactly two unloads: each open probe once and neither twice.
    QCOMPARE(m_unloads.size(), 2);
    QVERIFY(m_unloads.contains("frmMainColorTest") && m_unloads.contains("frmSaveColorTest"));
}

// The window whose answers were at stake closed and Exit pressed under the
// question before answers are lost (a screen reader can do both): the
// question ends unanswered with the main window, rather than keeping the
// program running with nothing else on screen, and the test it was asked for
// does not open.
void TestMainWindow::closingEndsTheQuestionOverIt()
{
    registerProbes();
    QPointer<ProbeWindow> questions = openProbe(QStringLiteral("frmQuestions"));
    questions->losesWork = true;
    // A real message box is run here, so that a modal widget exists for the timer to find.
    m_fake->services.message = [](const MessageRequest& request) {
        return runMessageBox(request.parent, request.icon, QString(), request.text, request.buttons,
            request.defaultButton, request.buttonTexts);
    };
    bool asked = false;
    bool leftOpen = false;
    // The zero-delay timer runs inside the modal box's own event loop, which the click below
    // starts. Everything in the lambda therefore happens while the question is up.
    QTimer::singleShot(0, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        asked = box != nullptr;
        if (questions)
            questions->unload();
        m_window->close();
        leftOpen = box && box->isVisible();
        // So that a fault fails the test rather than hanging it.
        if (leftOpen)
            box->close();
    });
    // The click returns only after the modal loop ends, so asked and leftOpen are set by the time
    // the checks run.
    QVERIFY(click("cmdCallMainForm(0)"));
    QVERIFY(asked);
    QVERIFY(!leftOpen);
    QVERIFY(!m_window->isVisible());
    QVERIFY(!m_window->testWindow(QStringLiteral("frmMainColorTest")));
}

void TestMainWindow::aboutBoxTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The about box must carry the same versioned caption as the main window.
    QTest::newRow("name and version") << "Label2" << versionedTitle();
    QTest::newRow("what the suite holds")
        << "Label1"
        << "Vell Vevivizared Ovor Ideve is a combination personality test suite. This comprises of the color "
           "test, graphology test and enneagram test to help a person know more about his / her personality.";
    QTest::newRow("home page link") << "lblHomePage"
                                    << "Click here to visit " + WebPages::address(WebPage::HomePage);
    QTest::newRow("branding offer, short form")
        << "Label3"
        << "Home Business Opportunity. Start your own Internet business and make money online. Get this "
           "software fully branded for your website.";
    QTest::newRow("branding link") << "lblCoBrand"
                                   << "Click here for more details.";
    QTest::newRow("OK") << "cmdOK"
                        << "OK";
}

void TestMainWindow::aboutBoxTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // Only the texts are checked here: the box has no parent and is never shown.
    AboutBox box(m_fake->services);
    QWidget* widget = box.findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->property("text").toString(), text);
}

void TestMainWindow::aboutBox()
{
    AboutBox box(m_fake->services, m_window.get());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(box.windowTitle(), versionedTitle());
    // Fixed at 6375 by 3525 twips, with equal minimum and maximum sizes.
    QCOMPARE(box.size(), Twips::size(6375, 3525));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    // The box has the main window as parent but must centre on the primary screen, within two
    // pixels of Manhattan distance.
    const QPoint offCentre
        = box.frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 2, "centred on the screen, not on the main window");

    QTest::mouseClick(box.findChild<QWidget*>("lblHomePage"), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(box.findChild<QWidget*>("lblCoBrand"), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(m_fake->openedUrls,
        QList<QUrl>({ QUrl(WebPages::address(WebPage::HomePage)),
            QUrl(WebPages::address(WebPage::FullBrandingPage)) }));
    QVERIFY2(box.isVisible(), "a link leaves the about box open");

    // Return and Escape must each close the box; show() between them reopens it, so that Escape is
    // tried on a visible box.
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(!box.isVisible());
    box.show();
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(!box.isVisible());
}

void TestMainWindow::aboutBoxFromTheHelpMenu()
{
    bool wasModal = false;
    // The about action runs the box modally, so trigger blocks. The timer runs inside that loop,
    // records the modality and presses OK to end it. If no AboutBox is the active modal widget,
    // the lambda returns and wasModal stays false.
    QTimer::singleShot(0, this, [&wasModal] {
        auto* box = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        wasModal = box->isModal();
        QTest::mouseClick(box->findChild<QWidget*>("cmdOK"), Qt::LeftButton);
    });
    m_window->findChild<QAction*>("mnuAbout")->trigger();
    QVERIFY(wasModal);
}

void TestMainWindow::startUpAsksBeforeTheMainWindowShows()
{
    // The shared window is dropped, so the only MainWindow is the one startSuite makes.
    m_window.reset();
    // The last question was twenty days ago.
    const QDate today = m_fake->today;
    m_fake->today = today.addDays(-20);
    // Runs on the shifted date so that date is the one the reminder goes by. today is restored
    // before startSuite, which then sees twenty days passed.
    runUpdateReminder(m_fake->services);
    m_fake->today = today;

    int questions = 0;
    int seedsAtQuestion = -1;
    int drawsAtQuestion = -1;
    bool mainWindowShownAtQuestion = false;
    // Answers No to every question and samples, at that moment, the fake generator's seed count
    // and read position, and whether any MainWindow is visible.
    m_fake->services.message = [&](const MessageRequest&) {
        ++questions;
        seedsAtQuestion = m_fake->random->seeds;
        drawsAtQuestion = m_fake->random->position;
        for (QWidget* widget : QApplication::topLevelWidgets())
            mainWindowShownAtQuestion |= qobject_cast<MainWindow*>(widget) && widget->isVisible();
        return QMessageBox::No;
    };
    m_fake->random->values = { 0.2 }; // draws 2: the full-branding label in front

    // The process id in the name keeps concurrent runs of this test from refusing each other.
    SingleInstance instance(
        QStringLiteral("vell-tst-mainwindow-start-%1").arg(QCoreApplication::applicationPid()));
    const auto window = startSuite(m_fake->services, instance, nullptr);
    QVERIFY(window);
    QCOMPARE(questions, 1);
    // The generator is seeded once before the question, but nothing has been drawn yet.
    QCOMPARE(seedsAtQuestion, 1);
    QCOMPARE(drawsAtQuestion, 0);
    QVERIFY(!mainWindowShownAtQuestion);
    QVERIFY(window->isVisible());
    QVERIFY(window->isMaximized());
    // The draw of 0.2 is made after the question and gives 2, which must put the full-brand label
    // in front.
    QCOMPARE(window->coBrandRandomNumber(), 2);
    QWidget* bar = window->findChild<QWidget*>("Picture2");
    QCOMPARE(bar->childAt(window->findChild<QWidget*>("lblFullBrand")->geometry().center())->objectName(),
        QStringLiteral("lblFullBrand"));
}

void TestMainWindow::secondInstanceIsRefused()
{
    m_window.reset();
    const QString name = QStringLiteral("vell-tst-mainwindow-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(name);
    // The first instance holds the name, so the second must fail to acquire it.
    QVERIFY(first.tryAcquire());

    SingleInstance second(name);
    // The refused start returns no window, shows exactly one information message and never seeds
    // the generator.
    const auto refused = startSuite(m_fake->services, second, nullptr);
    QVERIFY(!refused);
    QCOMPARE(m_fake->messages.size(), 1);
    QCOMPARE(m_fake->messages.constFirst().text, QStringLiteral("Application is already running"));
    QCOMPARE(m_fake->messages.constFirst().icon, QMessageBox::Information);
    QCOMPARE(m_fake->random->seeds, 0);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
