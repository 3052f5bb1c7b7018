#include "ColorTestWindow.h"
#include "FakeServices.h"
#include "LinkLabel.h"
#include "MainWindow.h"
#include "PrintJob.h"
#include "ReportPrinter.h"
#include "SaveDialog.h"
#include "Services.h"
#include "Suite.h"
#include "TestSupport.h"
#include "TestWindow.h"
#include "Ticker.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <array>
#include <cstdio>
#include <numeric>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

// Drives the whole suite with seeded random actions, the way careless users
// and screen readers do: clicks and keys on whatever is on screen, text typed
// into boxes, windows closed, and, while a dialog waits for its answer,
// answers, cancels, and controls of other windows pressed through the
// accessibility interface, which a modal dialog does not block. Message boxes
// and save dialogs are Qt's real ones for part of the requests, so their
// owners can go away while they run.
//
// A run stops after a number of actions; the countdown ticks when the run
// says so, and so do the 100 ms after which Qt lets a pressed button go. A
// print job in its worker is waited for before the next action, which comes
// after everything the job posted. So one seed gives the same run action for
// action, and the same windows after each. After
// each action the run checks what must always hold: nothing written outside
// its scratch folder, no window off the screen, no modal box whose owner is
// gone. A failing run prints its seed and its actions; a sanitizer report
// prints the last actions before it.
// One seed runs alone, and its actions are written to a file, with
//   VELL_RANDOM_SEED=2026 VELL_RANDOM_ACTIONS=4000 VELL_RANDOM_LOG=run.txt tst_randomactions

namespace {

// Actions of each run, unless VELL_RANDOM_ACTIONS says otherwise.
constexpr int DefaultActions = 1000;
// Runs alternate between calm stretches of this many actions, in which a
// user walks on through a test, and wild ones full of closing and exiting.
constexpr int StretchLength = 400;
// How long a run may take before it is taken for hung; only a fault comes
// near it.
constexpr int HungMs = 240000;
// A print job without a print server ends at once; one still under way
// after this long is a fault.
constexpr int PrintJobEndsMs = 10000;

QString describe(const QObject* object)
{
    if (!object)
        return QStringLiteral("(gone)");
    QString text = object->objectName();
    if (text.isEmpty())
        text = QString::fromLatin1(object->metaObject()->className());
    if (const auto* button = qobject_cast<const QAbstractButton*>(object)) {
        if (!button->text().isEmpty())
            text += QStringLiteral(" \"%1\"").arg(button->text());
    }
    return text;
}

// The test window a widget belongs to, looking through dialog parents.
TestWindow* owningTestWindow(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* window = qobject_cast<TestWindow*>(w))
            return window;
    }
    return nullptr;
}

bool isInside(const QString& folder, const QString& path)
{
    const QString canonicalFolder = QDir(folder).canonicalPath();
    const QString canonical = QDir(path).canonicalPath();
    return !canonicalFolder.isEmpty()
        && (canonical == canonicalFolder || canonical.startsWith(canonicalFolder + QLatin1Char('/')));
}

class RandomRun;
RandomRun* currentRun = nullptr;
// Prints the seed and the last actions of the current run to stderr.
void printActions();

// The offscreen platform says this on every dialog it shows; thousands of
// times it would bury the lines that matter.
QtMessageHandler passMessage = nullptr;

void dropPlatformChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (type == QtFatalMsg)
        printActions();
    passMessage(type, context, message);
}

class RandomRun : public QObject
{
public:
    RandomRun(quint32 seed, int actionCount, const QString& folder, const QString& startFolder);
    ~RandomRun() override;

    // Runs the actions; false when the run did not wind down by itself.
    bool run();
    QString tail(int count) const { return m_log.mid(qMax(0, m_log.size() - count)).join(QLatin1Char('\n')); }
    const QStringList& log() const { return m_log; }
    // What the windows showed after each action, one entry per action.
    const QStringList& states() const { return m_states; }
    // The actions, each followed by a digest of what the windows showed
    // after it: two runs of one seed give the same trace.
    const QStringList& trace() const { return m_trace; }
    // The first thing found that must never happen; empty when none was.
    QString fault() const { return m_fault; }
    // Notes such a thing and ends the run.
    void fail(const QString& what);

    quint32 seed() const { return m_seed; }
    int actions() const { return m_actions; }
    qint64 elapsedMs() const { return m_elapsedMs; }
    int realDialogs() const { return m_realDialogs; }
    int ownersClosedUnderDialogs() const { return m_ownersClosed; }
    int pressesUnderDialogs() const { return m_pressesUnderDialogs; }
    QStringList windowsSeen() const
    {
        QStringList names(m_windowsSeen.cbegin(), m_windowsSeen.cend());
        names.sort();
        return names;
    }

private:
    int below(int count) { return count > 0 ? int(m_rng.bounded(quint32(count))) : 0; }
    bool chance(int percent) { return below(100) < percent; }
    template<typename T> T oneOf(const QList<T>& list) { return list.at(below(int(list.size()))); }
    void note(const QString& text)
    {
        m_log.append(QStringLiteral("%1: %2").arg(m_actions).arg(text));
        m_trace.append(m_log.constLast());
    }

    QString randomName();
    void installServices();
    QMessageBox::StandardButton answerMessage(const MessageRequest& request);
    SaveChoice answerSave(const SaveDialogRequest& request);

    void step();
    QAbstractButton* pressOnItsWay() const;
    void landPress(QAbstractButton* button);
    bool printing() const;
    void waitForPrintJob();
    void watchdog();
    void normalAction();
    void modalAction(QWidget* modal);

    QList<QWidget*> controls() const;
    QWidget* weightedControl(const QList<QWidget*>& candidates);
    QList<QAbstractButton*> buttonsOutside(QWidget* modal) const;
    void click(QWidget* widget);
    void pressAccessibly(QAbstractButton* button);
    void pressKey(QWidget* target, bool forFileName);
    void typeInto(QLineEdit* edit);
    void triggerMenuAction();
    void closeTestWindow();
    void advanceCountdown();
    void answerDialog(QWidget* modal);
    void cancelDialog(QWidget* modal);
    void closeOwner(QWidget* modal);
    void endDialog(QWidget* modal);
    void recordWindows();
    void recordState();
    // The text without the scratch folders' names, which each process draws
    // anew.
    QString scrubbed(QString text) const
    {
        return text.replace(m_folder, QStringLiteral("SCRATCH"))
            .replace(m_fake.scratch.path(), QStringLiteral("STORE"));
    }
    QStringList surroundings() const;
    void checkInvariants();

    const quint32 m_seed;
    const int m_actionCount;
    const QString m_folder;
    const QString m_startFolder;
    // What the run's surroundings held at its start: nothing may be added.
    QStringList m_around;
    QRandomGenerator m_rng;
    // Decides apart from m_rng whether to act while the program is busy, so
    // that how busy it is leaves the other draws alone.
    QRandomGenerator m_busyRng;
    bool m_calm = true;
    QEventLoop* m_loop = nullptr;
    FakeServices m_fake;
    Suite m_suite;
    std::unique_ptr<MainWindow> m_main;
    QTimer m_watchdog;
    QElapsedTimer m_clock;
    QStringList m_log;
    QString m_fault;
    QStringList m_states;
    QStringList m_trace;
    QPointer<QWidget> m_ownerless;
    int m_ownerlessChecks = 0;
    QSet<QString> m_windowsSeen;
    int m_actions = 0;
    int m_depth = 0;
    int m_saves = 0;
    int m_realDialogs = 0;
    int m_ownersClosed = 0;
    int m_pressesUnderDialogs = 0;
    qint64 m_elapsedMs = 0;
    bool m_stopping = false;
    bool m_finished = false;
};

void printActions()
{
    if (!currentRun)
        return;
    std::fprintf(stderr, "\nRandom actions, seed %u: the last actions before the fault:\n%s\n",
        currentRun->seed(), qPrintable(currentRun->tail(40)));
}

RandomRun::RandomRun(quint32 seed, int actionCount, const QString& folder, const QString& startFolder)
    : m_seed(seed)
    , m_actionCount(actionCount)
    , m_folder(folder)
    , m_startFolder(startFolder)
    , m_rng(seed)
    , m_busyRng(seed + 1)
{
    installServices();
    m_watchdog.setInterval(100);
    connect(&m_watchdog, &QTimer::timeout, this, &RandomRun::watchdog);
    currentRun = this;
}

RandomRun::~RandomRun()
{
    currentRun = nullptr;
}

QString RandomRun::randomName()
{
    static const QStringList names = { QStringLiteral("report"), QStringLiteral("My Result"),
        QStringLiteral("a"), QStringLiteral("report.rtf"), QStringLiteral("report.txt"),
        QStringLiteral("R\u00e9sum\u00e9 \u00f6"), QStringLiteral("my \"best\" report"),
        QStringLiteral("6\" ruler.rtf"), QStringLiteral("no such folder/report"), QStringLiteral(" "),
        QStringLiteral("Ann"), QStringLiteral("O'Brien"), QStringLiteral("x") };
    return oneOf(names);
}

void RandomRun::installServices()
{
    Services& services = m_fake.services;
    // Draws for the program (panel arrangements, question order,
    // co-branding) from the run's seed.
    services.random = std::make_shared<SeededRandom>(m_seed ^ 0x5eedu);
    services.message = [this](const MessageRequest& request) { return answerMessage(request); };
    services.saveFileName = [this](const SaveDialogRequest& request) { return answerSave(request); };
}

QMessageBox::StandardButton RandomRun::answerMessage(const MessageRequest& request)
{
    const QString text = scrubbed(request.text).left(60).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!m_stopping && chance(50)) {
        ++m_realDialogs;
        note(QStringLiteral("message box \"%1\" (real)").arg(text));
        static const Services real = makeRealServices();
        return real.message(request);
    }
    QList<QMessageBox::StandardButton> buttons;
    for (int bit = 0; bit < 32; ++bit) {
        const auto button = static_cast<QMessageBox::StandardButton>(1u << bit);
        if (request.buttons.testFlag(button))
            buttons.append(button);
    }
    const auto answer = buttons.isEmpty() ? request.defaultButton : oneOf(buttons);
    note(QStringLiteral("message box \"%1\" answered %2").arg(text).arg(int(answer), 0, 16));
    return answer;
}

SaveChoice RandomRun::answerSave(const SaveDialogRequest& request)
{
    if (!m_stopping && chance(50)) {
        ++m_realDialogs;
        note(QStringLiteral("save dialog \"%1\" (real)").arg(request.title));
        return runSaveDialog(request);
    }
    const int choice = below(10);
    QString path;
    if (choice < 5)
        path = QDir(m_folder).filePath(QStringLiteral("saved %1.rtf").arg(++m_saves % 4));
    else if (choice < 6)
        path = QDir(m_folder).filePath(QStringLiteral("no such folder/report.rtf"));
    const bool pdf = request.offerPdf && chance(30);
    note(QStringLiteral("save dialog \"%1\" answered \"%2\"%3")
             .arg(request.title, path, pdf ? QStringLiteral(" as PDF") : QString()));
    return SaveChoice(path, pdf ? SaveFormat::Pdf : SaveFormat::RichText);
}

bool RandomRun::run()
{
    m_main = std::make_unique<MainWindow>(m_fake.services);
    m_suite.registerTests(*m_main);
    m_main->resize(1280, 900);
    m_main->show();
    m_main->activateWindow();
    if (!QTest::qWaitForWindowActive(m_main.get()))
        return false;

    m_around = surroundings();
    m_clock.start();
    m_watchdog.start();
    QTimer::singleShot(0, this, &RandomRun::step);
    // A loop of its own, not QTest::qWaitFor, which sleeps between rounds.
    QEventLoop loop;
    m_loop = &loop;
    QTimer::singleShot(HungMs, &loop, [this] {
        note(QStringLiteral("hung; closing every dialog"));
        m_stopping = true;
    });
    QTimer::singleShot(HungMs + 10000, &loop, [&loop] { loop.exit(1); });
    const bool ended = loop.exec() == 0;
    m_loop = nullptr;
    m_elapsedMs = m_clock.elapsed();
    // Presses through the accessibility interface land a moment later.
    QTest::qWait(300);
    m_watchdog.stop();
    m_main.reset();
    return ended;
}

void RandomRun::watchdog()
{
    if (m_stopping) {
        if (QWidget* modal = QApplication::activeModalWidget())
            endDialog(modal);
    }
}

void RandomRun::endDialog(QWidget* modal)
{
    note(QStringLiteral("watchdog ends %1").arg(describe(modal)));
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->close();
}

// A key or a press through the accessibility interface pushes a button down,
// and Qt lets it go, and clicks it, when a timer of the button's own runs out
// 100 ms later, even when the button was disabled meanwhile. (Being down says
// nothing: the file dialog holds its view buttons down for good.)
QAbstractButton* RandomRun::pressOnItsWay() const
{
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    const auto widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button && !button->autoRepeat() && !dispatcher->registeredTimers(button).isEmpty())
            return button;
    }
    return nullptr;
}

// The run keeps the clock for the press as it does for the countdown: the
// 100 ms pass at once, before anything else happens, rather than while some
// number of other events, depending on the machine's speed, go through.
void RandomRun::landPress(QAbstractButton* button)
{
    note(QStringLiteral("the press on %1 lands").arg(describe(button)));
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(button);
    QPointer<QAbstractButton> guard(button);
    ++m_depth;
    for (const QAbstractEventDispatcher::TimerInfo& timer : timers) {
        if (!guard)
            break;
        QTimerEvent event(timer.timerId);
        QCoreApplication::sendEvent(button, &event);
    }
    --m_depth;
}

// From the press on Print until the outcome has come back to the window; a
// job whose window was closed runs on with nobody to hear of it.
bool RandomRun::printing() const
{
    const auto printers = m_main->findChildren<ReportPrinter*>();
    return PrintJob::underWay()
        || std::any_of(
            printers.cbegin(), printers.cend(), [](const ReportPrinter* p) { return p->isPrinting(); });
}

// A print job's worker reads the print settings and asks the print server
// for the default printer, in real time. The user-interface thread waits for
// it without handling a single event, so that its outcome comes in at the
// same point of every run: right after the action that started it.
void RandomRun::waitForPrintJob()
{
    QElapsedTimer since;
    since.start();
    while (PrintJob::underWay()) {
        if (since.elapsed() > PrintJobEndsMs) {
            fail(QStringLiteral("a print job still under way after %1 ms").arg(PrintJobEndsMs));
            return;
        }
        QThread::msleep(1);
    }
}

void RandomRun::step()
{
    if (m_finished)
        return;
    if (printing()) {
        waitForPrintJob();
        // The job's outcome, posted as the worker ended, comes first.
        QTimer::singleShot(0, this, &RandomRun::step);
        return;
    }
    if (QAbstractButton* button = pressOnItsWay()) {
        // The next step after whatever the click posts, or inside the dialog
        // it opens.
        QTimer::singleShot(0, this, &RandomRun::step);
        landPress(button);
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!m_stopping) {
        // What the last action left, once the events it posted are handled.
        checkInvariants();
        if (m_actions >= m_actionCount) {
            recordState();
            note(QStringLiteral("end of the run"));
            m_stopping = true;
        }
    }
    if (m_stopping) {
        // Done once every dialog is closed and every action has returned.
        if (!modal && m_depth == 0) {
            m_finished = true;
            if (m_loop)
                m_loop->exit(0);
        } else {
            QTimer::singleShot(10, this, &RandomRun::step);
        }
        return;
    }
    // The next action runs inside any dialog this one opens.
    QTimer::singleShot(0, this, &RandomRun::step);
    // Inside the program's own event processing (a long job that lets
    // events through) a user gets in a click now and then, not hundreds.
    if (m_depth > 0 && !modal && m_busyRng.bounded(100) >= 3)
        return;
    recordState();
    ++m_depth;
    ++m_actions;
    if (m_actions % StretchLength == 1) {
        m_calm = chance(60);
        note(m_calm ? QStringLiteral("calm stretch") : QStringLiteral("wild stretch"));
    }
    if (modal) {
        modalAction(modal);
    } else if (!m_main->isVisible()) {
        note(QStringLiteral("the program ended; it starts again"));
        m_main->show();
    } else {
        normalAction();
    }
    // Before the event loop gets a turn, in which Qt's own timer could come
    // first if the machine is slow enough.
    while (QAbstractButton* button = pressOnItsWay())
        landPress(button);
    recordWindows();
    --m_depth;
}

void RandomRun::recordWindows()
{
    if (!m_main)
        return;
    for (const TestWindow* window : m_main->openTestWindows())
        m_windowsSeen.insert(window->objectName());
    if (QWidget* modal = QApplication::activeModalWidget())
        m_windowsSeen.insert(QString::fromLatin1(modal->metaObject()->className()));
}

// The windows as a user or a screen reader finds them: each window with its
// caption, the test windows with their places, which one is in front, where
// the focus is, and the values of the controls shown.
void RandomRun::recordState()
{
    QStringList windows;
    auto valuesOf = [this](QWidget* window) {
        QStringList values;
        const auto widgets = window->findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            if (!widget->isVisible())
                continue;
            QString value;
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                value = QStringLiteral("%1%2%3").arg(button->text(),
                    button->isChecked() ? QStringLiteral(" [x]") : QString(),
                    button->isEnabled() ? QString() : QStringLiteral(" (off)"));
            else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
                value = QStringLiteral("'%1'").arg(edit->text());
            else if (const auto* label = qobject_cast<const QLabel*>(widget))
                value = scrubbed(label->text()).left(60);
            else if (const auto* text = qobject_cast<const QTextEdit*>(widget))
                value = QStringLiteral("%1 characters: %2")
                            .arg(text->document()->characterCount())
                            .arg(scrubbed(text->toPlainText()).left(60));
            else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
                value = combo->currentText();
            else
                continue;
            values.append(QStringLiteral("  %1 = %2").arg(describe(widget), value));
        }
        return values;
    };
    const auto topLevels = QApplication::topLevelWidgets();
    for (QWidget* window : topLevels) {
        // A tooltip comes when the pointer has rested for a while: by the clock.
        if (!window->isVisible() || window == m_main.get() || window->windowType() == Qt::ToolTip)
            continue;
        QStringList lines { QStringLiteral("%1 \"%2\"%3")
                                .arg(describe(window), window->windowTitle(),
                                    window->isModal() ? QStringLiteral(" modal") : QString()) };
        lines += valuesOf(window);
        windows.append(lines.join(QLatin1Char('\n')));
    }
    // QApplication keeps its windows in a hash: their order says nothing.
    windows.sort();
    QStringList lines { QStringLiteral("main \"%1\"%2, focus on %3")
                            .arg(m_main->windowTitle(),
                                m_main->isVisible() ? QString() : QStringLiteral(" hidden"),
                                describe(QApplication::focusWidget())) };
    const QMdiSubWindow* front = m_main->mdiArea()->activeSubWindow();
    const auto frames = m_main->mdiArea()->subWindowList();
    for (QMdiSubWindow* frame : frames) {
        if (!frame->isVisible() || !frame->widget())
            continue;
        const QRect place = frame->geometry();
        lines.append(QStringLiteral("%1 \"%2\" at %3,%4 %5x%6%7")
                         .arg(describe(frame->widget()), frame->windowTitle())
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height())
                         .arg(frame == front ? QStringLiteral(" in front") : QString()));
        lines += valuesOf(frame->widget());
    }
    lines += windows;
    const QString state = scrubbed(lines.join(QLatin1Char('\n')));
    m_states.append(state);
    m_trace.append(
        QStringLiteral("%1: state %2")
            .arg(m_actions)
            .arg(QString::fromLatin1(
                QCryptographicHash::hash(state.toUtf8(), QCryptographicHash::Sha1).toHex().left(12))));
}

void RandomRun::fail(const QString& what)
{
    note(QStringLiteral("FAULT: ") + what);
    if (m_fault.isEmpty())
        m_fault = what;
    m_stopping = true;
}

QStringList RandomRun::surroundings() const
{
    QStringList entries;
    for (const QString& folder : { QDir(m_folder).absoluteFilePath(QStringLiteral("..")), m_startFolder }) {
        const auto names
            = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names)
            entries.append(QDir(folder).absoluteFilePath(name));
    }
    return entries;
}

void RandomRun::checkInvariants()
{
    if (surroundings() != m_around)
        fail(QStringLiteral("written outside the scratch folder: %1")
                 .arg(QSet<QString>(surroundings().cbegin(), surroundings().cend())
                          .subtract(QSet<QString>(m_around.cbegin(), m_around.cend()))
                          .values()
                          .join(QLatin1String(", "))));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget* ownerless = nullptr;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (!window->isVisible())
            continue;
        if (!screen.intersects(window->frameGeometry()))
            fail(QStringLiteral("%1 off the screen at %2,%3")
                     .arg(describe(window))
                     .arg(window->x())
                     .arg(window->y()));
        // A box whose owner just closed goes with it once the owner's
        // deletion comes round: a fault only when it stays.
        if (window->isModal()
            && (!window->parentWidget() || !window->parentWidget()->window()->isVisible())) {
            ownerless = window;
            if (window == m_ownerless && ++m_ownerlessChecks >= 5)
                fail(QStringLiteral("modal %1 without an owner").arg(describe(window)));
        }
    }
    if (ownerless != m_ownerless) {
        m_ownerless = ownerless;
        m_ownerlessChecks = 0;
    }
    const QRect area = m_main->mdiArea()->viewport()->rect();
    const auto frames = m_main->mdiArea()->subWindowList();
    for (QMdiSubWindow* frame : frames) {
        if (frame->isVisible() && !area.intersects(frame->geometry()))
            fail(QStringLiteral("%1 outside the window area at %2,%3")
                     .arg(describe(frame->widget()))
                     .arg(frame->x())
                     .arg(frame->y()));
    }
}

QList<QWidget*> RandomRun::controls() const
{
    QList<QWidget*> found;
    const auto widgets = m_main->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->window() != m_main.get())
            continue;
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<LinkLabel*>(widget)
            || qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget))
            found.append(widget);
    }
    return found;
}

// Mostly the controls of the window in front, and of those rather the ones
// that lead on, so that runs get deep into each test; now and then anything.
QWidget* RandomRun::weightedControl(const QList<QWidget*>& candidates)
{
    static const QRegularExpression onwards(
        QStringLiteral("Next|Continue|cmdTest|GoTo|Report|Save|Calculate|Print|lblPicBox|opt|chk"));
    static const QRegularExpression away(QStringLiteral("Back|Exit|Nav|cmdStart"));
    QMdiSubWindow* front = m_main->mdiArea()->activeSubWindow();
    const bool anyTestWindow = !m_main->mdiArea()->subWindowList().isEmpty();
    QList<double> weights;
    double total = 0;
    for (QWidget* widget : candidates) {
        double weight = 1;
        const bool inTestWindow = m_main->mdiArea()->isAncestorOf(widget);
        if (front && front->isAncestorOf(widget))
            weight = 6;
        else if (!inTestWindow && anyTestWindow)
            weight = m_calm ? 0.01 : 0.1;
        // Links and report text lead away to web pages, or nowhere.
        if (qobject_cast<LinkLabel*>(widget) || qobject_cast<QTextEdit*>(widget))
            weight *= 0.3;
        const QString name = widget->objectName();
        if (name.contains(onwards))
            weight *= 3;
        else if (name.contains(away))
            weight *= m_calm ? 0.02 : 0.3;
        weights.append(weight);
        total += weight;
    }
    double draw = m_rng.generateDouble() * total;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        draw -= weights.at(i);
        if (draw < 0)
            return candidates.at(i);
    }
    return candidates.isEmpty() ? nullptr : candidates.constLast();
}

void RandomRun::click(QWidget* widget)
{
    QWidget* target = widget;
    if (auto* text = qobject_cast<QTextEdit*>(widget))
        target = text->viewport();
    const QPoint at(below(qMax(1, target->width())), below(qMax(1, target->height())));
    note(QStringLiteral("click %1 at %2,%3").arg(describe(widget)).arg(at.x()).arg(at.y()));
    QPointer<QWidget> guard(target);
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    if (guard)
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

// What a screen reader or voice control does: the button's press action,
// which no modal dialog blocks.
void RandomRun::pressAccessibly(QAbstractButton* button)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    note(QStringLiteral("accessible press %1%2")
             .arg(describe(button), actions ? QString() : QStringLiteral(" (no action)")));
    if (actions)
        actions->doAction(QAccessibleActionInterface::pressAction());
}

void RandomRun::pressKey(QWidget* target, bool forFileName)
{
    static const QList<Qt::Key> keys = { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape,
        Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down, Qt::Key_A, Qt::Key_N, Qt::Key_Y, Qt::Key_S };
    // In the save dialog only keys that cannot take it out of the scratch
    // folder: no Backspace, no focus moves to its folder list.
    static const QList<Qt::Key> fileNameKeys
        = { Qt::Key_Return, Qt::Key_Escape, Qt::Key_A, Qt::Key_X, Qt::Key_Period, Qt::Key_Space };
    const Qt::Key key = oneOf(forFileName ? fileNameKeys : keys);
    note(QStringLiteral("key %1 to %2").arg(QKeySequence(key).toString(), describe(target)));
    QTest::keyClick(target, key);
}

void RandomRun::typeInto(QLineEdit* edit)
{
    const QString text = randomName();
    note(QStringLiteral("type \"%1\" into %2").arg(text, describe(edit)));
    if (chance(50))
        edit->clear();
    // Key by key, as typed; QTest::keyClicks knows only ASCII.
    QPointer<QLineEdit> guard(edit);
    for (const QChar ch : text) {
        if (!guard)
            return;
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void RandomRun::triggerMenuAction()
{
    QList<QAction*> actions;
    const auto bar = m_main->menuBar()->actions();
    for (QAction* action : bar) {
        if (QMenu* menu = action->menu()) {
            for (QAction* entry : menu->actions()) {
                if (!entry->isSeparator() && entry->isEnabled() && entry->isVisible())
                    actions.append(entry);
            }
        } else if (action->isEnabled()) {
            actions.append(action);
        }
    }
    if (actions.isEmpty())
        return;
    QAction* action = oneOf(actions);
    note(QStringLiteral("menu %1 \"%2\"").arg(action->objectName(), action->text()));
    action->trigger();
}

void RandomRun::closeTestWindow()
{
    const auto frames = m_main->mdiArea()->subWindowList();
    if (frames.isEmpty())
        return;
    QMdiSubWindow* frame = oneOf(frames);
    note(QStringLiteral("close box of %1").arg(describe(frame->widget())));
    frame->close();
}

void RandomRun::advanceCountdown()
{
    // Only while it counts down, as its timer would.
    TestWindow* window = m_main->testWindow<ColorTestWindow>();
    QPointer<ManualTicker> ticker = window
        ? qobject_cast<ManualTicker*>(window->findChild<Ticker*>(QStringLiteral("Timer1")))
        : nullptr;
    if (!ticker || !ticker->isActive())
        return;
    // Mostly to the end, as a user who waits the minute out.
    const int ticks = chance(60) ? 60 : 1 + below(59);
    note(QStringLiteral("countdown %1 ticks").arg(ticks));
    for (int tick = 0; tick < ticks && ticker; ++tick)
        ticker->fire();
}

void RandomRun::normalAction()
{
    enum Kind { Click, Key, Type, Menu, CloseBox, Countdown, AccessiblePress, KindCount };
    // A calm stretch has no closing, no menus and few keys.
    static constexpr std::array<int, KindCount> calm { 60, 4, 8, 0, 0, 6, 0 };
    static constexpr std::array<int, KindCount> wild { 60, 12, 8, 6, 3, 6, 5 };
    const auto& weights = m_calm ? calm : wild;
    int draw = below(std::accumulate(weights.cbegin(), weights.cend(), 0));
    int kind = 0;
    while (draw >= weights.at(kind))
        draw -= weights.at(kind++);

    switch (kind) {
    case Click:
        if (QWidget* widget = weightedControl(controls())) {
            if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && chance(60))
                typeInto(edit);
            else
                click(widget);
        }
        break;
    case Key: {
        QWidget* focus = QApplication::focusWidget();
        pressKey(focus ? focus : m_main.get(), false);
        break;
    }
    case Type: {
        QList<QLineEdit*> edits;
        for (QWidget* widget : controls()) {
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                edits.append(edit);
        }
        if (!edits.isEmpty())
            typeInto(oneOf(edits));
        break;
    }
    case Menu:
        triggerMenuAction();
        break;
    case CloseBox:
        closeTestWindow();
        break;
    case Countdown:
        advanceCountdown();
        break;
    default: {
        const auto buttons = buttonsOutside(nullptr);
        if (auto* button = qobject_cast<QAbstractButton*>(
                weightedControl(QList<QWidget*>(buttons.cbegin(), buttons.cend()))))
            pressAccessibly(button);
        break;
    }
    }
}

QList<QAbstractButton*> RandomRun::buttonsOutside(QWidget* modal) const
{
    QList<QAbstractButton*> buttons;
    const auto all = m_main->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : all) {
        if (button->isVisible() && button->isEnabled() && button->window() == m_main.get()
            && !(modal && modal->isAncestorOf(button)))
            buttons.append(button);
    }
    return buttons;
}

void RandomRun::answerDialog(QWidget* modal)
{
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!isInside(m_folder, files->directory().absolutePath()) || !edit) {
            // Nothing the run types can take it there.
            fail(QStringLiteral("save dialog outside the scratch folder (%1)")
                     .arg(files->directory().absolutePath()));
            files->reject();
            return;
        }
        if (chance(70))
            typeInto(edit);
        note(QStringLiteral("save dialog: Return on \"%1\"").arg(edit->text()));
        QTest::keyClick(edit, Qt::Key_Return);
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const auto buttons = box->buttons();
        if (!buttons.isEmpty()) {
            QAbstractButton* button = oneOf(buttons);
            note(QStringLiteral("answer %1 with %2").arg(describe(box), describe(button)));
            button->click();
            return;
        }
    }
    const auto buttons = modal->findChildren<QAbstractButton*>();
    QList<QAbstractButton*> shown;
    for (QAbstractButton* button : buttons) {
        if (button->isVisible() && button->isEnabled())
            shown.append(button);
    }
    if (!shown.isEmpty()) {
        QAbstractButton* button = oneOf(shown);
        note(QStringLiteral("answer %1 with %2").arg(describe(modal), describe(button)));
        button->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        note(QStringLiteral("accept %1").arg(describe(modal)));
        dialog->accept();
    }
}

void RandomRun::cancelDialog(QWidget* modal)
{
    if (chance(50)) {
        QWidget* focus = modal->focusWidget();
        note(QStringLiteral("Escape to %1").arg(describe(modal)));
        QTest::keyClick(focus ? focus : modal, Qt::Key_Escape);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        note(QStringLiteral("reject %1").arg(describe(modal)));
        dialog->reject();
    } else {
        note(QStringLiteral("close %1").arg(describe(modal)));
        modal->close();
    }
}

// Closes the test window the dialog belongs to (or, for a dialog of the main
// window, any test window) while the dialog still waits for its answer.
void RandomRun::closeOwner(QWidget* modal)
{
    TestWindow* owner = owningTestWindow(modal->parentWidget());
    if (!owner) {
        const auto frames = m_main->mdiArea()->subWindowList();
        if (!frames.isEmpty())
            owner = qobject_cast<TestWindow*>(oneOf(frames)->widget());
    }
    if (!owner || owner->isUnloaded())
        return;
    ++m_ownersClosed;
    note(QStringLiteral("close %1 under %2").arg(describe(owner), describe(modal)));
    owner->unload();
}

void RandomRun::modalAction(QWidget* modal)
{
    auto* files = qobject_cast<QFileDialog*>(modal);
    const int choice = below(100);
    if (choice < 25) {
        answerDialog(modal);
    } else if (choice < 40) {
        cancelDialog(modal);
    } else if (choice < 50) {
        if (files) {
            if (auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                if (isInside(m_folder, files->directory().absolutePath()))
                    pressKey(edit, true);
            }
        } else {
            QWidget* focus = modal->focusWidget();
            pressKey(focus ? focus : modal, false);
        }
    } else if (choice < 70) {
        closeOwner(modal);
    } else {
        // Mostly the launcher buttons: they close every test window.
        QList<QAbstractButton*> buttons = buttonsOutside(modal);
        QList<QAbstractButton*> launchers;
        for (QAbstractButton* button : std::as_const(buttons)) {
            if (button->objectName().startsWith(QLatin1String("cmdCallMainForm")))
                launchers.append(button);
        }
        if (!launchers.isEmpty() && chance(50))
            buttons = launchers;
        if (!buttons.isEmpty()) {
            ++m_pressesUnderDialogs;
            pressAccessibly(oneOf(buttons));
        }
    }
}

} // namespace

// The run's length and seeds: VELL_RANDOM_SEED runs that seed alone,
// VELL_RANDOM_ACTIONS sets the number of actions.
int actionCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("VELL_RANDOM_ACTIONS", &ok);
    return ok && count > 0 ? count : DefaultActions;
}

class TestRandomActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomActions_data();
    void randomActions();
    void runsReachedWhatTheyAreFor();
    void seedReplaysActionForAction_data();
    void seedReplaysActionForAction();

private:
    // Runs the seed in the scratch folder inside m_outer.
    std::unique_ptr<RandomRun> runSeed(quint32 seed, int actions);

    QTemporaryDir m_outer;
    QString m_startFolder;
    int m_realDialogs = 0;
    int m_ownersClosed = 0;
    int m_pressesUnderDialogs = 0;
};

void TestRandomActions::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_outer.isValid());
    m_startFolder = QDir::currentPath();
    // Printing goes to a print server that is not there, so that "&Print"
    // only ever reports that no printer is set up.
    qputenv("CUPS_SERVER", m_outer.filePath(QStringLiteral("no-cups.sock")).toLocal8Bit());
    QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "a print job would go out for real");
    QVERIFY(QPrinterInfo::availablePrinters().isEmpty());
    passMessage = qInstallMessageHandler(&dropPlatformChatter);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(&printActions);
#endif
}

void TestRandomActions::cleanupTestCase()
{
    qInstallMessageHandler(passMessage);
    QDir::setCurrent(m_startFolder);
}

std::unique_ptr<RandomRun> TestRandomActions::runSeed(quint32 seed, int actions)
{
    // Each run starts from an empty scratch folder at the same place, which
    // the file dialog also remembers from run to run.
    const QString scratch = m_outer.filePath(QStringLiteral("run"));
    if (!QDir(scratch).removeRecursively() || !QDir().mkpath(scratch))
        return nullptr;
    // The save dialog opens in the working, documents or home folder: all
    // of them the scratch folder, so whatever a run saves stays there, and
    // so do Qt's own files.
    QDir::setCurrent(scratch);
    qputenv("HOME", QFile::encodeName(scratch));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir().mkpath(documents) || !isInside(scratch, documents))
        return nullptr;
    auto run = std::make_unique<RandomRun>(seed, actions, scratch, m_startFolder);
    const bool ended = run->run();
    qInfo("seed %u: %d actions in %lld ms, %d real dialogs, %d owners closed and %d presses under a dialog; "
          "windows: %s",
        seed, run->actions(), run->elapsedMs(), run->realDialogs(), run->ownersClosedUnderDialogs(),
        run->pressesUnderDialogs(), qPrintable(run->windowsSeen().join(QLatin1Char(' '))));
    if (!ended)
        run->fail(QStringLiteral("the run did not wind down"));
    const QByteArray logFile = qgetenv("VELL_RANDOM_LOG");
    QFile log(QFile::decodeName(logFile));
    if (!logFile.isEmpty() && log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write((run->trace().join(QLatin1Char('\n')).replace(scratch, QStringLiteral("SCRATCH"))
            + QLatin1Char('\n'))
                      .toUtf8());
    return run;
}

void TestRandomActions::randomActions_data()
{
    QTest::addColumn<quint32>("seed");
    bool given = false;
    const quint32 seed = qEnvironmentVariable("VELL_RANDOM_SEED").toUInt(&given);
    const QList<quint32> seeds = given ? QList<quint32> { seed } : QList<quint32> { 2026u, 12u, 7u };
    for (quint32 each : seeds)
        QTest::addRow("seed %u", each) << each;
}

void TestRandomActions::randomActions()
{
    QFETCH(quint32, seed);
    const auto run = runSeed(seed, actionCount());
    QVERIFY(run);
    const QString failure
        = QStringLiteral("seed %1: %2; the last actions:\n%3").arg(seed).arg(run->fault(), run->tail(60));
    QVERIFY2(run->fault().isEmpty(), qPrintable(failure));
    QVERIFY2(!QApplication::activeModalWidget(), qPrintable(failure));
    m_realDialogs += run->realDialogs();
    m_ownersClosed += run->ownersClosedUnderDialogs();
    m_pressesUnderDialogs += run->pressesUnderDialogs();
}

// The runs of full length, together, must have done what they are for: real
// dialogs with their owners closed and other windows pressed under them.
void TestRandomActions::runsReachedWhatTheyAreFor()
{
    if (actionCount() != DefaultActions || qEnvironmentVariableIsSet("VELL_RANDOM_SEED"))
        QSKIP("a run of another length or seed than the suite's");
    QVERIFY(m_realDialogs > 0);
    QVERIFY(m_ownersClosed > 0);
    QVERIFY(m_pressesUnderDialogs > 0);
}

// A seed is worth printing only if it brings the same run back: the same
// actions on the same controls, and the same windows after each, up to the
// end of the run. Shorter runs than the suite's, so that several seeds fit;
// seed 7 once went its own way at its 149th action, after a press under a
// dialog that closed the dialog's window.
void TestRandomActions::seedReplaysActionForAction_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : { 31u, 7u, 12u })
        QTest::addRow("seed %u", seed) << seed;
}

void TestRandomActions::seedReplaysActionForAction()
{
    QFETCH(quint32, seed);
    constexpr int Actions = 250;
    std::array<QStringList, 2> traces;
    std::array<QStringList, 2> states;
    for (int round = 0; round < 2; ++round) {
        const auto run = runSeed(seed, Actions);
        QVERIFY(run);
        QVERIFY2(run->fault().isEmpty(), qPrintable(run->fault()));
        const QStringList& trace = run->trace();
        const auto end = trace.indexOf(QRegularExpression(QStringLiteral("^\\d+: end of the run$")));
        QVERIFY(end > 0);
        traces.at(round) = trace.mid(0, end + 1);
        states.at(round) = run->states();
    }
    QCOMPARE(states.at(0).size(), Actions + 1);
    const qsizetype shorter = qMin(traces.at(0).size(), traces.at(1).size());
    for (qsizetype line = 0; line < shorter; ++line) {
        if (traces.at(0).at(line) == traces.at(1).at(line))
            continue;
        const qsizetype from = qMax<qsizetype>(0, line - 8);
        QString report = QStringLiteral("seed %1 went another way at line %2:\n%3\n  first: %4\n  then:  %5")
                             .arg(seed)
                             .arg(line)
                             .arg(traces.at(0).mid(from, line - from).join(QLatin1Char('\n')),
                                 traces.at(0).at(line), traces.at(1).at(line));
        // Where the windows differ, what each run showed.
        const int action = traces.at(0).at(line).section(QLatin1Char(':'), 0, 0).toInt();
        if (traces.at(0).at(line).contains(QLatin1String(": state ")) && action < states.at(1).size())
            report += QStringLiteral("\nfirst run's windows:\n%1\nsecond run's windows:\n%2")
                          .arg(states.at(0).at(action), states.at(1).at(action));
        QFAIL(qPrintable(report));
    }
    QCOMPARE(traces.at(1).size(), traces.at(0).size());
}

QTEST_MAIN(TestRandomActions)
#include "tst_randomactions.moc"
