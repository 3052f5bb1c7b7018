#include "ComparisonWindow.h"
#include "ExplainWindow.h"
#include "GraphologyReportWindow.h"
#include "ResultKeeping.h"
#include "ResultListModel.h"
#include "ResultsWindow.h"
#include "SuiteFixture.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QScrollBar>
#include <QTableView>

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
    void windowOpensAtTopOfView_data();
    void windowOpensAtTopOfView();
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

namespace {

Step launch(TestKind kind)
{
    return [kind](SuiteFixture& suite) {
        suite.main.launchTest(kind);
        return true;
    };
}

// The test's result, its report window opened by Save, and left open or
// closed again.
template<class Test, class Report> Step report(const Step& result, bool leftOpen)
{
    return [=](SuiteFixture& suite) {
        if (!result(suite) || !suite.click<Test>(QStringLiteral("cmdSave")))
            return false;
        Report* opened = suite.window<Report>();
        if (opened && !leftOpen)
            opened->unload();
        return opened != nullptr;
    };
}

// The test's result with its explanation opened over it.
template<class Test> Step explanation(const Step& result)
{
    return [=](SuiteFixture& suite) {
        return result(suite) && suite.click<Test>(QStringLiteral("cmdExplain"))
            && suite.window<ExplainWindow>() != nullptr;
    };
}

// Keeping on, two enneagram results and one of each other test kept, the
// test windows closed and the results window opened from the File menu; then
// which == "compare": the two enneagram results compared, "report": the
// handwriting result opened in its report window, or "explain": the
// handwriting result explained.
Step keptResults(const QString& which)
{
    return [which](SuiteFixture& suite) {
        suite.fake.services.keeping->setOn(true);
        if (!suite.reachColorResult() || !suite.reachEnneagramResult() || !suite.reachEnneagramResult()
            || !suite.reachWizardResult())
            return false;
        suite.main.closeTestWindows();
        suite.main.findChild<QAction*>(QStringLiteral("mnuResults"))->trigger();
        auto* results = suite.main.testWindow<ResultsWindow>();
        if (!results || results->model()->totalCount() != 4)
            return false;
        if (which.isEmpty())
            return true;
        const bool compare = which == QLatin1String("compare");
        auto* filter = results->findChild<QComboBox*>(QStringLiteral("cboTest"));
        filter->setCurrentIndex(
            filter->findData(compare ? QStringLiteral("enneagram") : QStringLiteral("graphology")));
        results->view()->selectAll();
        if (which == QLatin1String("explain")) {
            return suite.click<ResultsWindow>(QStringLiteral("cmdExplain"))
                && suite.window<ExplainWindow>() != nullptr;
        }
        if (!suite.click<ResultsWindow>(compare ? QStringLiteral("cmdCompare") : QStringLiteral("cmdOpen")))
            return false;
        return compare ? suite.window<ComparisonWindow>() != nullptr
                       : suite.window<GraphologyReportWindow>() != nullptr;
    };
}

} // namespace

void TestSmallScreens::everyControlCanBeReached_data()
{
    QTest::addColumn<Step>("setUp");
    const Step colourResult = [](SuiteFixture& suite) { return suite.reachColorResult(); };
    const Step enneagramResult = [](SuiteFixture& suite) { return suite.reachEnneagramResult(); };
    QTest::newRow("launcher") << Step([](SuiteFixture&) { return true; });
    QTest::newRow("colour test") << launch(TestKind::Color);
    QTest::newRow("colour result") << colourResult;
    QTest::newRow("colour report open") << report<ColorTestWindow, ColorReportWindow>(colourResult, true);
    QTest::newRow("colour report closed") << report<ColorTestWindow, ColorReportWindow>(colourResult, false);
    QTest::newRow("enneagram intro") << launch(TestKind::Enneagram);
    QTest::newRow("questions") << Step([](SuiteFixture& suite) { return suite.reachQuestions(); });
    QTest::newRow("enneagram result") << enneagramResult;
    QTest::newRow("enneagram report open")
        << report<EnneagramResultWindow, EnneagramReportWindow>(enneagramResult, true);
    QTest::newRow("enneagram report closed")
        << report<EnneagramResultWindow, EnneagramReportWindow>(enneagramResult, false);
    QTest::newRow("subject details") << launch(TestKind::Graphology);
    QTest::newRow("wizard") << Step([](SuiteFixture& suite) { return suite.reachWizard(); });
    QTest::newRow("wizard result") << Step([](SuiteFixture& suite) { return suite.reachWizardResult(); });
    QTest::newRow("results window") << keptResults(QString());
    QTest::newRow("comparison window") << keptResults(QStringLiteral("compare"));
    QTest::newRow("kept handwriting report") << keptResults(QStringLiteral("report"));
    QTest::newRow("colour explanation") << explanation<ColorTestWindow>(colourResult);
    QTest::newRow("enneagram explanation") << explanation<EnneagramResultWindow>(enneagramResult);
    QTest::newRow("handwriting explanation")
        << explanation<GraphologyWizardWindow>([](SuiteFixture& suite) { return suite.reachWizardResult(); });
    QTest::newRow("kept handwriting explanation") << keptResults(QStringLiteral("explain"));
}

void TestSmallScreens::everyControlCanBeReached()
{
    QFETCH(Step, setUp);
    SuiteFixture suite;
    QVERIFY(QTest::qWaitForWindowExposed(&suite.main));
    QVERIFY(setUp(suite));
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
            const bool used = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)
                || qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractItemView*>(control);
            if (!used || !control->isVisible())
                continue;
            QVERIFY2(scrollIntoView(area, control), qPrintable(describe(control)));
            ++controls;
        }
    }
    if (!area->subWindowList().isEmpty())
        QVERIFY(controls > 0);
}

void TestSmallScreens::noControlCoversAnother()
{
    // Whatever lies over a control takes its clicks: at the middle of each
    // control, the control itself (or a part of it) is what a click meets.
    QFETCH(Step, setUp);
    SuiteFixture suite;
    QVERIFY(QTest::qWaitForWindowExposed(&suite.main));
    QVERIFY(setUp(suite));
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
    QFETCH(Step, setUp);
    SuiteFixture suite;
    QVERIFY(QTest::qWaitForWindowExposed(&suite.main));
    suite.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&suite.main));
    QVERIFY(setUp(suite));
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

void TestSmallScreens::windowOpensAtTopOfView_data()
{
    QTest::addColumn<Step>("setUp");
    QTest::addColumn<Step>("open");
    QTest::addColumn<WindowOf>("opened");
    QTest::newRow("next window of a test") << launch(TestKind::Enneagram) << Step([](SuiteFixture& suite) {
        return suite.click<EnneagramIntroWindow>(QStringLiteral("cmdTest"));
    }) << windowOf<QuestionsWindow>();
    QTest::newRow("another test from the launcher")
        << launch(TestKind::Color) << launch(TestKind::Graphology) << windowOf<SubjectDetailsWindow>();
    QTest::newRow("report beside its test")
        << Step([](SuiteFixture& suite) { return suite.reachColorResult(); })
        << Step([](SuiteFixture& suite) { return suite.click<ColorTestWindow>(QStringLiteral("cmdSave")); })
        << windowOf<ColorReportWindow>();
}

void TestSmallScreens::windowOpensAtTopOfView()
{
    // The user scrolled the area to reach the lower part of a window; the
    // next window opens with its top at the top of what the area shows, and
    // nothing but empty room is left to scroll up to.
    QFETCH(Step, setUp);
    QFETCH(Step, open);
    QFETCH(WindowOf, opened);
    SuiteFixture suite;
    QVERIFY(QTest::qWaitForWindowExposed(&suite.main));
    QVERIFY(setUp(suite));
    QCoreApplication::processEvents();
    QMdiArea* area = suite.main.mdiArea();
    QScrollBar* vertical = area->verticalScrollBar();
    if (vertical->maximum() == vertical->minimum()) {
        // Run by CTest with large fonts on a laptop screen, where it must scroll.
        if (qEnvironmentVariableIsSet("VELL_AREA_SCROLLS"))
            QFAIL("the test windows' area does not scroll");
        QSKIP("the test windows' area does not scroll on this screen");
    }
    vertical->setValue(vertical->maximum());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();

    QVERIFY(open(suite));
    QCoreApplication::processEvents();
    TestWindow* window = opened(suite);
    QVERIFY(window);
    const QRect frame(
        window->subWindow()->mapTo(area->viewport(), QPoint(0, 0)), window->subWindow()->size());
    QCOMPARE(frame.top(), 0);
    QVERIFY2(frame.left() >= 0, qPrintable(QString::number(frame.left())));
    QCOMPARE(vertical->value(), vertical->minimum());
}

QTEST_MAIN(TestSmallScreens)
#include "tst_smallscreens.moc"
