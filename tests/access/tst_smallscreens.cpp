#include "SuiteFixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMdiArea>
#include <QScrollBar>

// Run on screens of laptop sizes (the offscreen platform with a configured
// screen): the main window and its bars fit the screen, and every control
// of every open window is on the screen or can be scrolled to.
class TestSmallScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyControlCanBeReached_data();
    void everyControlCanBeReached();
    void noControlCoversAnother_data() { everyControlCanBeReached_data(); }
    void noControlCoversAnother();
    void focusStaysInSight_data() { everyControlCanBeReached_data(); }
    void focusStaysInSight();

private:
    static bool setUp(SuiteFixture& suite, const QString& state);
};

namespace {

// Scrolls the area, as far as its scroll bars go, to bring the control into
// view; returns whether all of the control is then shown in the viewport.
bool scrollIntoView(QAbstractScrollArea* area, QWidget* control)
{
    QWidget* viewport = area->viewport();
    const auto placeIn = [&] { return QRect(control->mapTo(viewport, QPoint(0, 0)), control->size()); };
    QRect place = placeIn();
    const auto scroll = [](QScrollBar* bar, int before, int after) {
        if (after > 0)
            bar->setValue(bar->value() + after);
        else if (before < 0)
            bar->setValue(bar->value() + before);
    };
    scroll(area->horizontalScrollBar(), place.left(), place.right() - viewport->width() + 1);
    scroll(area->verticalScrollBar(), place.top(), place.bottom() - viewport->height() + 1);
    place = placeIn();
    return viewport->rect().contains(place);
}

QRect globalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QString describe(const QWidget* widget)
{
    return QStringLiteral("%1 in %2").arg(widget->objectName(), widget->window()->objectName());
}

// A control the user presses or types into.
bool isControl(const QWidget* widget)
{
    return widget->isVisible() && widget->focusPolicy() != Qt::NoFocus && !widget->objectName().isEmpty();
}

// The controls of the main window's bars and of every open test window, each
// with the form it stands on.
QList<QPair<QWidget*, QWidget*>> controlsOnForms(SuiteFixture& suite)
{
    QList<QWidget*> forms;
    for (const char* bar : { "Picture1", "Picture2" })
        forms.append(suite.main.findChild<QWidget*>(QString::fromLatin1(bar)));
    for (TestWindow* window : suite.main.openTestWindows())
        forms.append(window);
    QList<QPair<QWidget*, QWidget*>> controls;
    for (QWidget* form : std::as_const(forms)) {
        for (QWidget* control : form->findChildren<QWidget*>()) {
            if (isControl(control))
                controls.append(qMakePair(control, form));
        }
    }
    return controls;
}

} // namespace

void TestSmallScreens::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    qInfo("screen %dx%d", screen.width(), screen.height());
    // Run by CTest on laptop screens; a screen this large tests nothing.
    QVERIFY2(screen.height() <= 800, "run with QT_QPA_PLATFORM=offscreen:configfile=<screen>.json");
}

bool TestSmallScreens::setUp(SuiteFixture& suite, const QString& state)
{
    const auto closeReport = [&](const char* name) {
        TestWindow* report = suite.window(QString::fromLatin1(name));
        if (report)
            report->unload();
        return report != nullptr;
    };
    if (state == QLatin1String("launcher"))
        return true;
    if (state == QLatin1String("colour test")) {
        suite.main.LaunchTest(TestKind::Color);
        return true;
    }
    if (state == QLatin1String("colour result"))
        return suite.reachColorResult();
    if (state.startsWith(QLatin1String("colour report")))
        return suite.reachColorResult()
            && suite.click(QStringLiteral("frmMainColorTest"), QStringLiteral("cmdSave"))
            && (state.endsWith(QLatin1String("open")) || closeReport("frmSaveColorTest"));
    if (state == QLatin1String("enneagram intro")) {
        suite.main.LaunchTest(TestKind::Enneagram);
        return true;
    }
    if (state == QLatin1String("questions"))
        return suite.reachQuestions();
    if (state == QLatin1String("enneagram result"))
        return suite.reachEnneagramResult();
    if (state.startsWith(QLatin1String("enneagram report")))
        return suite.reachEnneagramResult()
            && suite.click(QStringLiteral("frmResultEnneagram"), QStringLiteral("cmdSave"))
            && (state.endsWith(QLatin1String("open")) || closeReport("frmSaveEnneagram"));
    if (state == QLatin1String("subject details")) {
        suite.main.LaunchTest(TestKind::Graphology);
        return true;
    }
    if (state == QLatin1String("wizard"))
        return suite.reachWizard();
    if (state == QLatin1String("wizard result"))
        return suite.reachWizardResult();
    return false;
}

void TestSmallScreens::everyControlCanBeReached_data()
{
    QTest::addColumn<QString>("state");
    for (const char* state :
        { "launcher", "colour test", "colour result", "colour report open", "colour report closed",
            "enneagram intro", "questions", "enneagram result", "enneagram report open",
            "enneagram report closed", "subject details", "wizard", "wizard result" })
        QTest::newRow(state) << QString::fromLatin1(state);
}

void TestSmallScreens::everyControlCanBeReached()
{
    QFETCH(QString, state);
    SuiteFixture suite;
    QVERIFY(QTest::qWaitForWindowExposed(&suite.main));
    QVERIFY(setUp(suite, state));
    QCoreApplication::processEvents();

    // The main window and every control of its bars are on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2(screen.contains(suite.main.frameGeometry()),
        qPrintable(QStringLiteral("main window %1x%2").arg(suite.main.width()).arg(suite.main.height())));
    for (const char* bar : { "Picture1", "Picture2" }) {
        for (QWidget* control :
            suite.main.findChild<QWidget*>(QString::fromLatin1(bar))->findChildren<QWidget*>()) {
            if (control->isVisible() && !control->objectName().isEmpty())
                QVERIFY2(screen.contains(globalRect(control)), qPrintable(describe(control)));
        }
    }

    // The launcher panel's test names, where the panel shows.
    if (suite.main.isLauncherPanelVisible()) {
        auto* panelArea = suite.main.findChild<QAbstractScrollArea*>(QStringLiteral("picMainArea"));
        QVERIFY(panelArea);
        for (int i = 3; i <= 5; ++i) {
            auto* name = suite.main.findChild<QWidget*>(QStringLiteral("lblCaptions(%1)").arg(i));
            QVERIFY2(scrollIntoView(panelArea, name), qPrintable(describe(name)));
        }
    }

    // Every button and text box of every open test window.
    QMdiArea* area = suite.main.mdiArea();
    QVERIFY(screen.contains(globalRect(area->viewport())));
    int controls = 0;
    for (TestWindow* window : suite.main.openTestWindows()) {
        const QString name = window->objectName();
        QVERIFY2(window->isVisible(), qPrintable(name));
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const bool used = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control);
            if (!used || !control->isVisible())
                continue;
            QVERIFY2(scrollIntoView(area, control), qPrintable(describe(control)));
            ++controls;
        }
    }
    if (state != QLatin1String("launcher"))
        QVERIFY(controls > 0);
}

void TestSmallScreens::noControlCoversAnother()
{
    // Whatever lies over a control takes its clicks: at the middle of each
    // control, the control itself (or a part of it) is what a click meets.
    QFETCH(QString, state);
    SuiteFixture suite;
    QVERIFY(QTest::qWaitForWindowExposed(&suite.main));
    QVERIFY(setUp(suite, state));
    QCoreApplication::processEvents();
    for (const auto& [control, form] : controlsOnForms(suite)) {
        if (suite.main.mdiArea()->isAncestorOf(form))
            scrollIntoView(suite.main.mdiArea(), control);
        const QPoint middle = control->mapTo(form, control->rect().center());
        QWidget* hit = form->childAt(middle);
        QVERIFY2(hit == control || control->isAncestorOf(hit),
            qPrintable(
                QStringLiteral("%1 under %2").arg(describe(control), hit ? hit->objectName() : "nothing")));
    }
}

void TestSmallScreens::focusStaysInSight()
{
    // Tab through every control: the one with the focus is always wholly
    // on the screen, inside the part of the window that is not scrolled away.
    QFETCH(QString, state);
    SuiteFixture suite;
    QVERIFY(QTest::qWaitForWindowExposed(&suite.main));
    suite.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&suite.main));
    QVERIFY(setUp(suite, state));
    QCoreApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget* view = suite.main.mdiArea()->viewport();
    QWidget* panelView
        = suite.main.findChild<QAbstractScrollArea*>(QStringLiteral("picMainArea"))->viewport();
    for (int press = 0; press < 40; ++press) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
        QCoreApplication::processEvents();
        focus = QApplication::focusWidget();
        if (!focus || focus->window() != &suite.main)
            continue;
        QVERIFY2(screen.contains(globalRect(focus)), qPrintable(describe(focus)));
        for (QWidget* area : { view, panelView }) {
            if (area->isAncestorOf(focus))
                QVERIFY2(QRect(area->mapToGlobal(QPoint(0, 0)), area->size()).contains(globalRect(focus)),
                    qPrintable(describe(focus)));
        }
    }
}

QTEST_MAIN(TestSmallScreens)
#include "tst_smallscreens.moc"
