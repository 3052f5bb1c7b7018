/*
 * Qt Test suite for keyboard focus in the shell: where focus starts, where it goes when windows
 * open, hide controls or close, how Tab, Ctrl+Tab, Ctrl+F6 and F6 move it, and that the program
 * never puts focus on a link itself. Each test gets a fresh FakeServices and MainWindow from
 * init(), and cleanup() destroys them. Test windows are LinkedWindow instances opened through
 * open(). tabOrderFrom() walks the focus chain so tests can compare positions. Data-driven cases
 * pair an action or key with the control expected to hold focus afterwards.
 */
#include "FakeServices.h"
#include "LinkLabel.h"
#include "MainWindow.h"
#include "MenuBars.h"
#include "TestWindow.h"
#include "WebPages.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

// A window built as the test windows are: a link to the maker's forum made
// first, then the controls, Next as the way forward.
class LinkedWindow : public TestWindow
{
public:
    // The link is created before the buttons, so by creation order alone it would come first in
    // the Tab chain; linksComeLastInTheirWindow checks that the shell moves it after them.
    LinkedWindow(Shell& shell, const QString& name)
        : TestWindow(shell, name, name, QSize(6000, 3000))
    {
        link = makeWebLink(this, QStringLiteral("Label14"), QStringLiteral("Vell Forum"), WebPage::HomePage,
            shell.services());
        link->setGeometry(10, 10, 200, 20);
        next = new QPushButton(QStringLiteral("&Next"), this);
        next->setObjectName(QStringLiteral("cmdNext"));
        next->setGeometry(10, 40, 80, 25);
        back = new QPushButton(QStringLiteral("&Back"), this);
        back->setObjectName(QStringLiteral("cmdBack"));
        back->setGeometry(100, 40, 80, 25);
        setDefaultButtons({ next });
        // Tests that open this window wait for focus on next, so the constructor must end with
        // Next focused.
        giveFocus(next);
    }

    // Public so tests can reach the controls directly; the buttons are parented to the window and
    // go away with it.
    LinkLabel* link;
    QPushButton* next;
    QPushButton* back;
};

} // namespace

class TestKeyboardNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void startsOnTheFirstTest();
    void linksComeLastInTheirWindow();
    void theProgramNeverFocusesALink_data();
    void theProgramNeverFocusesALink();
    void closingTheLastWindowFocusesTheLauncher();
    void keysBetweenWindows_data();
    void keysBetweenWindows();
    void theMenuBarStartsEachTest_data();
    void theMenuBarStartsEachTest();

private:
    // Looks up the first launcher entry by object name; a null result makes the comparisons
    // against it fail.
    QWidget* launcher() const { return m_window->findChild<QWidget*>(QStringLiteral("cmdCallMainForm(0)")); }
    LinkedWindow* open(const QString& name)
    {
        auto* window = new LinkedWindow(*m_window, name);
        window->placeAndShow();
        return window;
    }
    // Position of each control in the Tab order from the start control.
    static QList<QWidget*> tabOrderFrom(QWidget* start)
    {
        QList<QWidget*> order { start };
        // The walk stops when the chain returns to start or ends in null. The cap of 1000 also
        // stops a chain that loops without passing start.
        for (QWidget* w = start->nextInFocusChain(); w && w != start && order.size() < 1000;
             w = w->nextInFocusChain())
            order.append(w);
        return order;
    }

    std::unique_ptr<FakeServices> m_fake;
    std::unique_ptr<MainWindow> m_window;
};

void TestKeyboardNavigation::init()
{
    // Recreated for every test, so openedUrls starts empty for the check in
    // theProgramNeverFocusesALink.
    m_fake = std::make_unique<FakeServices>();
    m_window = std::make_unique<MainWindow>(m_fake->services);
    m_window->show();
    m_window->activateWindow();
    // Focus assertions only hold once the main window is active, so init fails the test if
    // activation times out.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestKeyboardNavigation::cleanup()
{
    // The window goes first, while the services it was built with still exist.
    m_window.reset();
    m_fake.reset();
}

void TestKeyboardNavigation::startsOnTheFirstTest()
{
    QTRY_COMPARE(QApplication::focusWidget(), launcher());
}

void TestKeyboardNavigation::linksComeLastInTheirWindow()
{
    // The main window: the forum link and the promotional labels after Exit.
    const QList<QWidget*> order = tabOrderFrom(launcher());
    // indexOf gives -1 for a missing control; requiring more than 0 also rules out Exit being the
    // start itself.
    const qsizetype exit = order.indexOf(m_window->findChild<QWidget*>(QStringLiteral("cmdExit")));
    QVERIFY(exit > 0);
    for (const char* name : { "lblURL", "lblFullBrand", "lblCobrand" }) {
        const qsizetype at = order.indexOf(m_window->findChild<QWidget*>(QLatin1String(name)));
        // A missing label gives -1, which fails this check as well.
        QVERIFY2(at > exit, name);
    }
    // A test window: the link after its buttons, though made before them.
    LinkedWindow* window = open(QStringLiteral("frmProbe"));
    const QList<QWidget*> inWindow = tabOrderFrom(window->next);
    // If the link is not in the chain, its index is -1 and this fails.
    QVERIFY(inWindow.indexOf(window->back) < inWindow.indexOf(window->link));
}

void TestKeyboardNavigation::theProgramNeverFocusesALink_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    // Focus moved by the program must land on cmdNext; only a user's Tab or click may reach the
    // link, named Label14.
    QTest::newRow("window opens") << "open"
                                  << "cmdNext";
    QTest::newRow("focused control hides") << "hide"
                                           << "cmdNext";
    QTest::newRow("program sets it") << "set"
                                     << "cmdNext";
    QTest::newRow("Tab reaches it") << "tab"
                                    << "Label14";
    QTest::newRow("click reaches it") << "click"
                                      << "Label14";
}

void TestKeyboardNavigation::theProgramNeverFocusesALink()
{
    QFETCH(QString, how);
    QFETCH(QString, expected);
    LinkedWindow* window = open(QStringLiteral("frmProbe"));
    QTRY_COMPARE(QApplication::focusWidget(), window->next);
    if (how == QLatin1String("hide")) {
        // Back gets focus first, so hiding it forces the shell to choose a new holder; it must
        // pick Next, not the link.
        window->back->setFocus(Qt::TabFocusReason);
        window->back->hide();
    } else if (how == QLatin1String("set")) {
        window->link->setFocus();
    } else if (how == QLatin1String("tab")) {
        window->back->setFocus(Qt::TabFocusReason);
        // Back comes just before the link in the chain, so one Tab from Back reaches it.
        QTest::keyClick(window->back, Qt::Key_Tab);
    } else if (how == QLatin1String("click")) {
        QTest::mouseClick(window->link, Qt::LeftButton);
        // Sets focus with the mouse reason, as a click would.
        window->link->setFocus(Qt::MouseFocusReason);
    }
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), expected);
    // Only the click case may open the link's URL.
    QVERIFY(m_fake->openedUrls.isEmpty() || how == QLatin1String("click"));
}

void TestKeyboardNavigation::closingTheLastWindowFocusesTheLauncher()
{
    LinkedWindow* window = open(QStringLiteral("frmProbe"));
    QTRY_COMPARE(QApplication::focusWidget(), window->next);
    window->unload();
    // Once the only test window unloads, focus goes back to the first launcher entry.
    QTRY_COMPARE(QApplication::focusWidget(), launcher());
    // The first Tab from there goes on through the launcher, not to a link.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdCallMainForm(1)"));
}

void TestKeyboardNavigation::keysBetweenWindows_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    // The Ctrl keys cycle the two sub-windows, so going forward or back from the second both reach
    // the first. Plain and Shift F6 switch between the window and the launcher.
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "first";
    QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                    << "first";
    QTest::newRow("Ctrl+F6") << int(Qt::Key_F6) << int(Qt::ControlModifier) << "first";
    QTest::newRow("F6") << int(Qt::Key_F6) << 0 << "launcher";
    QTest::newRow("Shift+F6") << int(Qt::Key_F6) << int(Qt::ShiftModifier) << "launcher";
}

void TestKeyboardNavigation::keysBetweenWindows()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    LinkedWindow* first = open(QStringLiteral("frmFirst"));
    // The two windows are placed side by side, at x 0 and 420.
    first->subWindow()->move(0, 0);
    LinkedWindow* second = open(QStringLiteral("frmSecond"));
    second->subWindow()->move(420, 0);
    QTRY_COMPARE(QApplication::focusWidget(), second->next);

    // The columns are stored as int, so they are cast back to a key and modifiers.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (expected == QLatin1String("first")) {
        QTRY_COMPARE(m_window->mdiArea()->activeSubWindow(), first->subWindow());
        QTRY_VERIFY(first->isAncestorOf(QApplication::focusWidget()));
        return;
    }
    QTRY_COMPARE(QApplication::focusWidget(), launcher());
    // The same key leads back to the window, where its control was.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(QApplication::focusWidget(), second->next);
}

void TestKeyboardNavigation::theMenuBarStartsEachTest_data()
{
    QTest::addColumn<int>("test");
    QTest::newRow("colour") << 0;
    QTest::newRow("enneagram") << 1;
    QTest::newRow("handwriting") << 2;
}

void TestKeyboardNavigation::theMenuBarStartsEachTest()
{
    QFETCH(int, test);
    // Index i matches TestKind i and the data rows: colour 0, enneagram 1, handwriting 2.
    const QString names[] = { "frmMainColorTest", "frmMainEnneagram", "frmMainGraphology" };
    for (int i = 0; i < 3; ++i) {
        // Each factory opens a LinkedWindow under the test's form name, so testWindow() can find
        // it.
        m_window->setTestFactory(static_cast<TestKind>(i),
            [name = names[i]](Shell& shell) { return new LinkedWindow(shell, name); });
    }
    // From the main window's menu bar, then from that of a window of another
    // test, which the start closes.
    const int other = (test + 1) % 3;
    m_window->findChild<QAction*>(QStringLiteral("mnuStartTest(%1)").arg(other))->trigger();
    QTRY_VERIFY(m_window->testWindow(names[other]));
    TestWindow* open = m_window->testWindow(names[other]);
    // The trigger on the next line needs this bar to hold a mnuStartTest action; findChild returns
    // null otherwise.
    buildMenuBar(open, *m_window, MenuBarLayout { { { "E&xit", "mnuExit" } } });
    open->findChild<QAction*>(QStringLiteral("mnuStartTest(%1)").arg(test))->trigger();
    QTRY_VERIFY(m_window->testWindow(names[test]));
    // Starting a test from another test's window must close that window and keep the launcher
    // panel hidden.
    QVERIFY(!m_window->testWindow(names[other]));
    QVERIFY(!m_window->isLauncherPanelVisible());
}

// The moc include is needed because TestKeyboardNavigation declares Q_OBJECT in this .cpp file.
QTEST_MAIN(TestKeyboardNavigation)
#include "tst_keyboardnavigation.moc"
