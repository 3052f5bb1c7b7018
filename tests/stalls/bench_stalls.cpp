// How long the window stops answering during each main action of every
// window, the print system included: a watchdog (StallWatch) measures it while
// a user's actions are played through the real main window. Each action's
// longest stall is reported; in the optimised build without sanitizers
// (VELL_TIMING_CHECKS) none may reach 100 ms, and a silent print server is
// said within 10 s.

#include "ColorReportWindow.h"
#include "ColorTestWindow.h"
#include "EnneagramIntroWindow.h"
#include "EnneagramReportWindow.h"
#include "EnneagramResultWindow.h"
#include "ExplainWindow.h"
#include "FakeServices.h"
#include "Features.h"
#include "GraphologyWizardWindow.h"
#include "HostileServer.h"
#include "MainWindow.h"
#include "QuestionsWindow.h"
#include "ReportPrinter.h"
#include "StallWatch.h"
#include "SubjectDetailsWindow.h"
#include "Suite.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTest>
#include <cmath>
#include <functional>

using namespace std::chrono_literals;

namespace {

// An action whose longest stall equals or exceeds this is listed as slow.
constexpr auto StallBound = 100ms;
// Upper bound on the time from starting a print against the silent server until measure() returns.
constexpr auto SilentServerBound = 10s;
// How long measure() waits for an action's done condition, 90 seconds, before it gives up with a
// warning.
constexpr int OutcomeWaitMs = 90000;

} // namespace

class BenchStalls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void colourTest();
    void enneagramTest();
    void handwritingTest();
    void noActionStallsTheWindow();

private:
    // Looked up afresh on each call rather than kept, so it is null once the window is gone.
    template<typename Window> Window* window() const { return m_main->testWindow<Window>(); }
    static QWidget* control(const QWidget* owner, const QString& name)
    {
        // A null owner gives null, so lookups on a window that is not open fail without a crash.
        return owner ? owner->findChild<QWidget*>(name) : nullptr;
    }
    // Clicks the control; false, and why, when it is not there to click.
    template<typename Window> [[nodiscard]] bool click(const QString& name)
    {
        return TestSupport::click(window<Window>(), name);
    }
    // Runs the action, waits until it is done, and keeps its longest stall.
    [[nodiscard]] bool measure(
        const QString& action, const std::function<bool()>& work, const std::function<bool()>& done = {});
    // Both print actions of a report window.
    template<typename Window> [[nodiscard]] bool printReport();
    // Opens the explanation of the result on show, then closes it.
    template<typename Window> [[nodiscard]] bool explainResult();

    FakeServices m_fake;
    Suite m_suite;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<StallWatch> m_watch;
    // One row per action name, holding the worst stall over all its runs, in the order actions
    // were first seen.
    QList<std::pair<QString, std::chrono::milliseconds>> m_longest;
    // One row per report window: milliseconds taken by the silent-server print, as measured around
    // measure().
    QList<std::pair<QString, qint64>> m_silentServerMs;
};

void BenchStalls::initTestCase()
{
    // Gives save actions a path inside the fake's scratch folder.
    m_fake.saveAnswer = m_fake.scratch.filePath(QStringLiteral("report.rtf"));
    // Draws spread over [0, 1), so that the question order can be shuffled.
    m_fake.random->values.clear();
    for (int draw = 0; draw < 101; ++draw)
        m_fake.random->values.append(std::fmod(draw * 0.618034, 1.0));
    m_main = std::make_unique<MainWindow>(m_fake.services);
    m_suite.registerTests(*m_main);
    m_main->resize(1280, 1000);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    // Created last, once the window is exposed, so start-up and first painting are not counted; it
    // lives on this thread, where its calls are served.
    m_watch = std::make_unique<StallWatch>();
}

bool BenchStalls::measure(
    const QString& action, const std::function<bool()>& work, const std::function<bool()>& done)
{
    // Lets events left by the previous action be served first, so they are not charged to this
    // one.
    QTest::qWait(10);
    m_watch->reset();
    // A failing work step returns at once, and no row is kept for the action.
    if (!work())
        return false;
    // Without a done condition the action counts as finished when work returns.
    if (done && !QTest::qWaitFor(done, OutcomeWaitMs)) {
        qWarning("%s did not finish", qPrintable(action));
        return false;
    }
    // Serves the watchdog's call that waited behind the action.
    QTest::qWait(20);
    const std::chrono::milliseconds longest = m_watch->longest();
    // Repeated actions share one row with their worst stall; e.g. stalls of 12, 40 and 7 ms for
    // "pick a colour" leave 40 ms.
    auto entry = std::find_if(
        m_longest.begin(), m_longest.end(), [&action](const auto& row) { return row.first == action; });
    if (entry == m_longest.end())
        m_longest.append({ action, longest });
    else
        entry->second = std::max(entry->second, longest);
    return true;
}

template<typename Window> bool BenchStalls::printReport()
{
    const QString windowName(Window::FormName);
    auto* printer = window<Window>() ? window<Window>()->template findChild<ReportPrinter*>() : nullptr;
    if (!printer) {
        qWarning("%s has no printer", qPrintable(windowName));
        return false;
    }
    // Done once the printer no longer reports that it is printing.
    const auto printed = [printer] { return !printer->isPrinting(); };
    const auto print = [this] { return click<Window>(QStringLiteral("cmdPrint")); };
    // The first print goes to the local print system's default queue, with no server override.
    qunsetenv("CUPS_SERVER");
    // Without a default printer the PDF queue step is skipped with a warning, and the
    // silent-server step still runs.
    if (QPrinterInfo::defaultPrinter().isNull())
        qWarning("no default printer: run scripts/start-print-queue.sh; the PDF queue was not measured");
    else if (!measure(QStringLiteral("print to the PDF queue"), print, printed))
        return false;

    // CUPS_SERVER points the print system at this server, which does not answer, for the second
    // print.
    HostileServer silent(HostileServer::Manner::Silent);
    qputenv("CUPS_SERVER", silent.address());
    // Unsets the variable on every return path, the failures below included.
    const auto unset = qScopeGuard([] { qunsetenv("CUPS_SERVER"); });
    // Counted beforehand, so exactly one new message, saying that the server stopped answering, is
    // expected.
    const qsizetype messages = m_fake.messages.size();
    QElapsedTimer clock;
    clock.start();
    if (!measure(QStringLiteral("print to a silent server"), print, printed))
        return false;
    // The time includes measure()'s waits of 10 ms before and 20 ms after, about 30 ms beyond the
    // print itself.
    m_silentServerMs.append({ windowName, clock.elapsed() });
    if (m_fake.messages.size() != messages + 1
        || !m_fake.messages.last().text.contains(QStringLiteral("stopped answering"))) {
        qWarning("the silent server was not said");
        return false;
    }
    return true;
}

template<typename Window> bool BenchStalls::explainResult()
{
    // Opening and closing are measured as separate actions, finished when the explanation window
    // appears and when it is gone.
    if (!measure(
            QStringLiteral("open an explanation"),
            [this] { return click<Window>(QStringLiteral("cmdExplain")); },
            [this] { return window<ExplainWindow>() != nullptr; }))
        return false;
    return measure(
        QStringLiteral("close an explanation"),
        [this] { return click<ExplainWindow>(QStringLiteral("cmdClose")); },
        [this] { return window<ExplainWindow>() == nullptr; });
}

void BenchStalls::colourTest()
{
    // The comma makes the work step return true; the action is done once the colour test window
    // exists.
    QVERIFY(measure(
        QStringLiteral("open a test"), [this] { return m_main->launchTest(TestKind::Color), true; },
        [this] { return window<ColorTestWindow>() != nullptr; }));
    // Clicks the first of the eight picture boxes still visible; false when none is left.
    const auto pickOne = [this] {
        for (int panel = 0; panel < 8; ++panel) {
            QWidget* box = control(window<ColorTestWindow>(), QStringLiteral("lblPicBox(%1)").arg(panel));
            if (box && box->isVisible())
                return click<ColorTestWindow>(box->objectName());
        }
        return false;
    };
    for (int pick = 0; pick < 8; ++pick)
        QVERIFY(measure(QStringLiteral("pick a colour"), pickOne));
    auto* proceed
        = qobject_cast<QAbstractButton*>(control(window<ColorTestWindow>(), QStringLiteral("cmdContinue")));
    QVERIFY(proceed);
    // The countdown's ticks, as its timer would give them.
    for (int tick = 0; tick < 200 && !proceed->isEnabled(); ++tick) {
        QVERIFY(measure(QStringLiteral("countdown tick"),
            [this] { return QMetaObject::invokeMethod(window<ColorTestWindow>(), "countdownStep"); }));
    }
    QVERIFY(
        measure(QStringLiteral("next question"), [this] { return click<ColorTestWindow>("cmdContinue"); }));
    for (int pick = 0; pick < 8; ++pick)
        QVERIFY(measure(QStringLiteral("pick a colour"), pickOne));
    QVERIFY(
        measure(QStringLiteral("display result"), [this] { return click<ColorTestWindow>("cmdContinue"); }));
    // Four clicks on Next Frame step through the result's sections.
    for (int section = 0; section < 4; ++section)
        QVERIFY(measure(
            QStringLiteral("next section"), [this] { return click<ColorTestWindow>("cmdNextFrame"); }));
    QVERIFY(explainResult<ColorTestWindow>());
    QVERIFY(measure(
        QStringLiteral("open report"), [this] { return click<ColorTestWindow>("cmdSave"); },
        [this] { return window<ColorReportWindow>() != nullptr; }));
    // With no done condition, saving counts as finished when the click returns.
    QVERIFY(measure(
        QStringLiteral("save RTF"), [this] { return click<ColorReportWindow>(QStringLiteral("cmdSave")); }));
    QVERIFY(printReport<ColorReportWindow>());
}

void BenchStalls::enneagramTest()
{
    QVERIFY(measure(
        QStringLiteral("open a test"), [this] { return m_main->launchTest(TestKind::Enneagram), true; },
        [this] { return window<EnneagramIntroWindow>() != nullptr; }));
    QVERIFY(measure(
        QStringLiteral("open the questionnaire"), [this] { return click<EnneagramIntroWindow>("cmdTest"); },
        [this] { return window<QuestionsWindow>() != nullptr; }));
    // 54 questions, each given its first option and then advanced.
    for (int question = 0; question < 54; ++question) {
        QVERIFY(measure(QStringLiteral("answer"), [this] { return click<QuestionsWindow>("optAnswer(0)"); }));
        QVERIFY(
            measure(QStringLiteral("next question"), [this] { return click<QuestionsWindow>("cmdNext"); }));
    }
    // One Next beyond the answered questions must bring up the result window.
    QVERIFY(measure(
        QStringLiteral("display result"), [this] { return click<QuestionsWindow>("cmdNext"); },
        [this] { return window<EnneagramResultWindow>() != nullptr; }));
    QVERIFY(explainResult<EnneagramResultWindow>());
    QVERIFY(measure(
        QStringLiteral("open report"), [this] { return click<EnneagramResultWindow>("cmdSave"); },
        [this] { return window<EnneagramReportWindow>() != nullptr; }));
    QVERIFY(measure(QStringLiteral("save RTF"),
        [this] { return click<EnneagramReportWindow>(QStringLiteral("cmdSave")); }));
    QVERIFY(printReport<EnneagramReportWindow>());
}

void BenchStalls::handwritingTest()
{
    QVERIFY(measure(
        QStringLiteral("open a test"), [this] { return m_main->launchTest(TestKind::Graphology), true; },
        [this] { return window<SubjectDetailsWindow>() != nullptr; }));
    for (const char* name : { "txtFirstName", "txtLastName" }) {
        auto* field
            = qobject_cast<QLineEdit*>(control(window<SubjectDetailsWindow>(), QString::fromLatin1(name)));
        QVERIFY(field);
        // Both name fields get text before the wizard is opened.
        field->setText(QStringLiteral("Ann"));
    }
    QVERIFY(measure(
        QStringLiteral("open the wizard"),
        [this] { return click<SubjectDetailsWindow>("cmdGoToGraphology"); },
        [this] { return window<GraphologyWizardWindow>() != nullptr; }));
    // For each feature page, its first option is picked and then its Next button, named cmd, the
    // page name and Next.
    for (int step = 0; step < Features::Count; ++step) {
        const QString option = QStringLiteral("%1(0)").arg(Features::optionControlName(step));
        const QString next = QStringLiteral("cmd%1Next").arg(QLatin1String(Features::at(step).page));
        QVERIFY(measure(QStringLiteral("wizard option"),
            [this, option] { return click<GraphologyWizardWindow>(option); }));
        QVERIFY(measure(
            QStringLiteral("wizard step"), [this, next] { return click<GraphologyWizardWindow>(next); }));
    }
    QVERIFY(measure(QStringLiteral("save RTF"),
        [this] { return click<GraphologyWizardWindow>(QStringLiteral("cmdSave")); }));
    QVERIFY(explainResult<GraphologyWizardWindow>());
}

void BenchStalls::noActionStallsTheWindow()
{
    QStringList slow;
    // Prints every action with its worst stall and collects those at or above the bound.
    for (const auto& [action, longest] : std::as_const(m_longest)) {
        qInfo("%-26s longest stall %4lld ms", qPrintable(action), static_cast<long long>(longest.count()));
        if (longest >= StallBound)
            slow << action;
    }
    for (const auto& [windowName, ms] : std::as_const(m_silentServerMs))
        qInfo("silent print server said after %lld ms (%s)", static_cast<long long>(ms),
            qPrintable(windowName));
#ifdef VELL_TIMING_CHECKS
    // Only this build fails on slow actions or a late silent-server message; other builds just
    // report.
    QVERIFY2(slow.isEmpty(), qPrintable(slow.join(QStringLiteral(", "))));
    for (const auto& [windowName, ms] : std::as_const(m_silentServerMs))
        QVERIFY2(std::chrono::milliseconds(ms) <= SilentServerBound, qPrintable(windowName));
#else
    // Marks the constant as used when the checks are compiled out.
    Q_UNUSED(SilentServerBound);
    if (!slow.isEmpty())
        qInfo("over %lld ms in this build (not checked here): %s", static_cast<long long>(StallBound.count()),
            qPrintable(slow.join(QStringLiteral(", "))));
#endif
}

QTEST_MAIN(BenchStalls)
#include "bench_stalls.moc"
