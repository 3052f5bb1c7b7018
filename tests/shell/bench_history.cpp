/*
 * Benchmarks the results history against 10,000 generated results. initTestCase fills the fake
 * services' store, closes it and shows a main window. windowOpens opens the results window through
 * its menu action, and scrollsWithoutStalls looks that window up again, so the slots rely on
 * QtTest running them in declared order. keepingAFinishedResult builds its own SuiteFixture and
 * store for each data row. Every timing is printed, and bounds fail the test only when
 * VELL_TIMING_CHECKS is defined.
 */
#include "FakeServices.h"
#include "KeepingChoice.h"
#include "MainWindow.h"
#include "ResultKeeping.h"
#include "ResultListModel.h"
#include "ResultsExchange.h"
#include "ResultsWindow.h"
#include "SuiteFixture.h"

#include <QAction>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

// A results file of 10,000 generated results: how long the results window
// takes to open, the longest stall while its list scrolls from top to
// bottom, exporting them all, and what keeping adds to finishing each test.
class BenchHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowOpens();
    void scrollsWithoutStalls();
    void exportsAll();
    void keepingAFinishedResult_data();
    void keepingAFinishedResult();

private:
    static KeptResult generated(int i);
    static void check(const char* what, double milliseconds, double bound);

    std::unique_ptr<FakeServices> m_fake;
    std::unique_ptr<MainWindow> m_main;
};

// Results cycle through the three tests by i % 3 and start one hour apart from 08:00 UTC on the
// first day of 2020, each finishing 900 s later; for example, i = 4 gives enneagram, started at
// 12:00, with type 4 % 9 + 1 = 5.
KeptResult BenchHistory::generated(int i)
{
    static const QStringList tests { QStringLiteral("color"), QStringLiteral("enneagram"),
        QStringLiteral("graphology") };
    KeptResult kept;
    kept.test = tests.at(i % 3);
    kept.started = QDateTime(QDate(2020, 1, 1), QTime(8, 0), Qt::UTC).addSecs(qint64(i) * 3600);
    kept.finished = kept.started.addSecs(900);
    kept.programVersion = QStringLiteral("1.20");
    QJsonArray answers;
    // Each of the 54 answers is Yes when (a + i) % 3 == 0, so about a third are Yes, in a pattern
    // that shifts with i.
    for (int a = 0; a < 54; ++a)
        answers.append((a + i) % 3 == 0 ? QStringLiteral("Yes") : QStringLiteral("No"));
    kept.inputs = { { QStringLiteral("answers"), answers }, { QStringLiteral("n"), i } };
    kept.result = { { QStringLiteral("type"), i % 9 + 1 } };
    kept.headline = QStringLiteral("Result number %1").arg(i);
    // The 19-character phrase repeated 150 times gives about 2,850 characters, which is why the
    // check in keepingAFinishedResult can demand a report over 1000.
    kept.report = QStringLiteral("<p><b>Report %1</b> ").arg(i)
        + QStringLiteral("text of the report ").repeated(150) + QStringLiteral("</p>");
    return kept;
}

// The figure is always logged. Without VELL_TIMING_CHECKS the bound is only shown, so slow
// machines still pass.
void BenchHistory::check(const char* what, double milliseconds, double bound)
{
    qInfo("%s: %.1f ms (bound %.0f ms)", what, milliseconds, bound);
#ifdef VELL_TIMING_CHECKS
    QVERIFY2(milliseconds <= bound, what);
#else
    Q_UNUSED(bound);
#endif
}

void BenchHistory::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_fake = std::make_unique<FakeServices>();
    ResultKeeping& keeping = *m_fake->services.keeping;
    keeping.registerTest({ QStringLiteral("color"), QStringLiteral("Color Test"), {}, {}, {}, {}, {} });
    keeping.registerTest({ QStringLiteral("enneagram"), QStringLiteral("Enneagram"), {}, {}, {}, {}, {} });
    keeping.registerTest({ QStringLiteral("graphology"), QStringLiteral("Graphology"), {}, {}, {}, {}, {} });
    QList<KeptResult> results;
    for (int i = 0; i < 10000; ++i)
        results.append(generated(i));
    // addAll's return is compared to 10000, so any result the store rejects fails setup here.
    QCOMPARE(keeping.store().addAll(results), 10000);
    // Opened afresh by the window, as at the first opening of a run.
    keeping.store().close();
    m_main = std::make_unique<MainWindow>(m_fake->services);
    m_main->resize(1366, 768);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void BenchHistory::cleanupTestCase()
{
    m_main.reset();
    m_fake.reset();
}

void BenchHistory::windowOpens()
{
    QElapsedTimer timer;
    timer.start();
    // The action is found by object name, and it opens the window the same way the menu does.
    m_main->findChild<QAction*>(QStringLiteral("mnuResults"))->trigger();
    auto* window = m_main->testWindow<ResultsWindow>();
    QVERIFY(window);
    // Pending events are handled and the viewport is repainted synchronously, so the first visible
    // rows are painted inside the timed span.
    QCoreApplication::processEvents();
    window->view()->viewport()->repaint();
    const double elapsed = timer.nsecsElapsed() / 1e6;
    QCOMPARE(window->model()->totalCount(), 10000);
    check("results window opens with 10,000 results", elapsed, 200);
}

void BenchHistory::scrollsWithoutStalls()
{
    auto* window = m_main->testWindow<ResultsWindow>();
    QVERIFY(window);
    QScrollBar* bar = window->view()->verticalScrollBar();
    double longest = 0;
    int steps = 0;
    QElapsedTimer timer;
    // The loop runs until the model's rowCount reaches 10000 as well as the bar's maximum, since
    // rowCount can lag totalCount while the view scrolls.
    while (window->model()->rowCount() < 10000 || bar->value() < bar->maximum()) {
        timer.start();
        bar->setValue(bar->value() + bar->pageStep());
        QCoreApplication::processEvents();
        window->view()->viewport()->repaint();
        longest = std::max(longest, timer.nsecsElapsed() / 1e6);
        // The 5000-step cap ends the test rather than looping forever if the end is never reached.
        QVERIFY(++steps < 5000);
    }
    QCOMPARE(window->model()->rowCount(), 10000);
    check("longest step while scrolling through 10,000 results", longest, 50);
}

void BenchHistory::exportsAll()
{
    QElapsedTimer timer;
    timer.start();
    const QList<KeptResult> all = m_fake->services.keeping->store().allResults();
    const QByteArray json = ResultsExchange::write(all, QDateTime::currentDateTimeUtc());
    const double elapsed = timer.nsecsElapsed() / 1e6;
    QCOMPARE(all.size(), 10000);
    // This requires more than 100 bytes of JSON per result on average.
    QVERIFY(json.size() > 10000 * 100);
    check("exporting 10,000 results to JSON", elapsed, 2000);
}

void BenchHistory::keepingAFinishedResult_data()
{
    QTest::addColumn<WindowOf>("window");
    QTest::addColumn<Step>("finish");
    // Each row pairs the window that holds the keep box with a step that drives its test to a
    // result.
    QTest::newRow("colour") << windowOf<ColorTestWindow>()
                            << Step([](SuiteFixture& suite) { return suite.reachColorResult(); });
    QTest::newRow("enneagram") << windowOf<EnneagramResultWindow>()
                               << Step([](SuiteFixture& suite) { return suite.reachEnneagramResult(); });
    QTest::newRow("graphology") << windowOf<GraphologyWizardWindow>()
                                << Step([](SuiteFixture& suite) { return suite.reachWizardResult(); });
}

void BenchHistory::keepingAFinishedResult()
{
    // What keeping adds to the action that finishes a test is the keep box's
    // work on the result coming up: the kept record built, with the report's
    // rich text, written, and the results window (open, over 10,000 results)
    // brought up to date. Timed as the finishing action runs it, a few times
    // over; the median is held to the bound.
    QFETCH(WindowOf, window);
    QFETCH(Step, finish);
    SuiteFixture suite;
    QVERIFY(QTest::qWaitForWindowExposed(&suite.main));
    ResultKeeping& keeping = *suite.fake.services.keeping;
    QList<KeptResult> results;
    for (int i = 0; i < 10000; ++i)
        results.append(generated(i));
    QCOMPARE(keeping.store().addAll(results), 10000);
    keeping.setOn(true);
    // Keeping is switched on before finishing, so reaching the result already keeps one record.
    QVERIFY(finish(suite));
    suite.main.findChild<QAction*>(QStringLiteral("mnuResults"))->trigger();
    auto* list = suite.main.testWindow<ResultsWindow>();
    QVERIFY(list);
    auto* box = window(suite)->findChild<KeepResultBox*>(QStringLiteral("chkKeepResult"));
    QVERIFY(box);
    // A positive id shows that the finishing step kept its result.
    QVERIFY(box->keptId() > 0);

    QList<double> times;
    for (int round = 0; round < 7; ++round) {
        const qint64 before = box->keptId();
        QElapsedTimer timer;
        timer.start();
        // Each call keeps a new record; the id must grow every round.
        box->resultReady();
        times.append(timer.nsecsElapsed() / 1e6);
        QVERIFY(box->keptId() > before);
        QVERIFY(keeping.store().result(box->keptId())->report.size() > 1000);
    }
    // The total is the 10,000 generated results, plus the one kept by finishing, plus one per
    // round.
    QCOMPARE(list->model()->totalCount(), 10000 + 1 + 7);
    // With seven sorted times, index 7 / 2 = 3 is the median, held to 20 ms.
    std::sort(times.begin(), times.end());
    qInfo("slowest of %d: %.1f ms", int(times.size()), times.last());
    check(qPrintable(QStringLiteral("keeping the finished %1 result").arg(QTest::currentDataTag())),
        times.at(times.size() / 2), 20);
}

QTEST_MAIN(BenchHistory)
#include "bench_history.moc"
