#include "PrintJob.h"

#include "Cups.h"
#include "NameLookup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <string>
#include <sys/un.h>
#include <utility>
#include <vector>

struct PrintJob::State
{
    State(std::unique_ptr<QTextDocument> document, const QString& title, std::chrono::milliseconds stallWait,
        QObject* receiver, Finished finished)
        : activity(stallWait)
        , document(std::move(document))
        , title(title)
        , receiver(receiver)
        , finished(std::move(finished))
    { }

    PrintActivity activity;
    std::unique_ptr<QTextDocument> document;
    const QString title;

    // Guarded by the mutex: read by the window, written by the worker.
    mutable std::mutex mutex;
    QObject* receiver;
    Finished finished;
    QString server;

    // Guarded by the registry's mutex.
    pthread_t thread {};
    bool threadKnown = false;
    bool abandoned = false;
};

namespace {

// The one job under way in the program, and whether the program is ending.
// Never destroyed: a worker stuck in the system may still reach it while the
// program's statics go.
struct Registry
{
    std::mutex mutex;
    std::condition_variable ended;
    std::shared_ptr<PrintJob::State> current;
    // Worker threads not yet deleted: a finished one goes when the next job
    // starts or the program ends; one stuck in the kernel at the end is left
    // to end with the process.
    std::vector<QThread*> workers;
    bool closing = false;
};

// A thread of Qt's own, so that what the document starts in it (timers of
// its layout) has an event dispatcher. A subclass rather than
// QThread::create: ThreadSanitizer, run as the tests run it, was seen to
// check nothing of a function run through the latter.
class Worker : public QThread
{
public:
    explicit Worker(std::function<void()> work)
        : m_work(std::move(work))
    { }

protected:
    void run() override { m_work(); }

private:
    const std::function<void()> m_work;
};

// Deletes the workers that have ended. Called with the registry locked.
void reapFinishedWorkers(Registry& jobs)
{
    std::erase_if(jobs.workers, [](QThread* worker) {
        if (!worker->isFinished())
            return false;
        delete worker;
        return true;
    });
}

Registry& registry()
{
    static auto* const instance = new Registry;
    return *instance;
}

bool closing()
{
    const std::lock_guard lock(registry().mutex);
    return registry().closing;
}

// A signal that does nothing but end a blocking system call of the worker
// (opening a settings file that is a pipe, say) with EINTR.
int wakeSignal()
{
    static const int signal = [] {
        struct sigaction action
        {
        };
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        ::sigaction(SIGRTMIN + 5, &action, nullptr);
        return SIGRTMIN + 5;
    }();
    return signal;
}

// Wakes the worker of a job given up; the registry's mutex is held, so the
// thread is still there.
void wake(const PrintJob::State& state)
{
    if (state.threadKnown)
        ::pthread_kill(state.thread, wakeSignal());
}

// The server's address: a local socket's path as it is, a name looked up
// within the job's stall wait, and given up at once when the job is.
NameLookup findServer(std::string host, int port, const PrintJob::State& state)
{
    if (!host.empty() && host.front() == '/') {
        NameLookup found { NameLookup::Kind::NotFound, {} };
        sockaddr_un local {};
        local.sun_family = AF_UNIX;
        if (host.size() >= sizeof(local.sun_path))
            return found;
        std::memcpy(local.sun_path, host.c_str(), host.size() + 1);
        std::memcpy(&found.address.address, &local, sizeof(local));
        found.address.length = sizeof(local);
        found.kind = NameLookup::Kind::Found;
        return found;
    }
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    return NameLookup::find(
        host, port, state.activity.stallWait(), [&state] { return state.activity.isCut() || closing(); });
}

// A printer that counts each page as a sign of life: painting a long report
// is the one step of a job that hears nothing from the server.
class PagePrinter : public QPrinter
{
public:
    PagePrinter(const QPrinterInfo& info, PrintActivity& activity)
        : QPrinter(info, QPrinter::HighResolution)
        , m_activity(activity)
    { }

    bool newPage() override
    {
        m_activity.mark();
        return QPrinter::newPage();
    }

private:
    PrintActivity& m_activity;
};

// Qt's print plugin hands the finished job to CUPS and drops the answer, so
// a queue that refuses the job would go unnoticed. CUPS keeps the answer of
// its last request per thread, and this is the thread that printed.
QString refusal(const Cups& cups)
{
    if (!cups.loaded())
        return {};
    // IPP status codes below 0x0400 are successes and informations.
    constexpr int firstClientError = 0x0400;
    if (cups.lastError() < firstClientError)
        return {};
    const char* reason = cups.lastErrorString();
    return reason ? QString::fromLocal8Bit(reason)
                  : QCoreApplication::translate("ReportView", "The print server refused the job.");
}

PrintOutcome stalled(const PrintJob::State& state)
{
    const std::lock_guard lock(state.mutex);
    return { PrintOutcome::Kind::Stalled, state.server, {} };
}

PrintOutcome work(PrintJob::State& state)
{
    const Cups& cups = Cups::library();
    std::unique_ptr<PrintRelay> relay;
    if (cups.loaded()) {
        // Reading the print settings and looking the server's name up may
        // each wait without end; the window watches the time.
        const char* name = cups.server();
        const std::string host = name ? name : "";
        const int port = cups.port();
        {
            const std::lock_guard lock(state.mutex);
            state.server = QString::fromLocal8Bit(host);
        }
        state.activity.mark();
        const NameLookup server = findServer(host, port, state);
        // A name that finds no answer in time would only hang the print
        // library's own lookup next.
        if (closing() || state.activity.isCut() || server.kind == NameLookup::Kind::NoAnswer)
            return stalled(state);
        state.activity.mark();
        if (server.kind == NameLookup::Kind::Found)
            relay = PrintRelay::start(server.address, state.activity);
        if (relay)
            cups.setServer(("127.0.0.1:" + std::to_string(relay->port())).c_str());
    }
    // Without a default printer Qt still hands out a valid printer, one that
    // silently prints nothing; so ask first.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (state.activity.isCut())
        return stalled(state);
    if (info.isNull())
        return { PrintOutcome::Kind::NoPrinter, {}, {} };
    PagePrinter printer(info, state.activity);
    printer.setDocName(state.title);
    printer.setPrintRange(QPrinter::AllPages);
    state.document->print(&printer);
    if (state.activity.isCut())
        return stalled(state);
    QString reason = refusal(cups);
    if (reason.isEmpty() && printer.printerState() == QPrinter::Error)
        reason = QCoreApplication::translate("ReportView", "The printer reported an error.");
    if (!reason.isEmpty())
        return { PrintOutcome::Kind::Refused, info.printerName(), reason };
    return { PrintOutcome::Kind::Printed, info.printerName(), {} };
}

void runWorker(const std::shared_ptr<PrintJob::State>& state)
{
    {
        const std::lock_guard lock(registry().mutex);
        state->thread = ::pthread_self();
        state->threadKnown = true;
    }
    state->document->moveToThread(QThread::currentThread());
    const PrintOutcome outcome = work(*state);
    {
        const std::lock_guard lock(state->mutex);
        if (state->receiver) {
            QMetaObject::invokeMethod(
                state->receiver, [finished = state->finished, outcome] { finished(outcome); },
                Qt::QueuedConnection);
        }
    }
    Registry& jobs = registry();
    const std::lock_guard lock(jobs.mutex);
    if (jobs.closing) {
        // The application may be gone already: its objects are not touched.
        (void)state->document.release();
    } else {
        state->document.reset();
    }
    if (jobs.current == state)
        jobs.current.reset();
    jobs.ended.notify_all();
}

} // namespace

std::shared_ptr<PrintJob> PrintJob::start(std::unique_ptr<QTextDocument> document, const QString& title,
    std::chrono::milliseconds stallWait, QObject* receiver, Finished finished)
{
    Registry& jobs = registry();
    const std::lock_guard lock(jobs.mutex);
    if (jobs.current || jobs.closing)
        return nullptr;
    static const bool finishAtExit = [] {
        qAddPostRoutine([] { finishAll(std::chrono::milliseconds(2000)); });
        return true;
    }();
    Q_UNUSED(finishAtExit);
    wakeSignal();
    auto state
        = std::make_shared<State>(std::move(document), title, stallWait, receiver, std::move(finished));
    // Only the document's own thread may hand it on: the worker takes it.
    state->document->moveToThread(nullptr);
    reapFinishedWorkers(jobs);
    QThread* worker = new Worker([state] { runWorker(state); });
    jobs.workers.push_back(worker);
    worker->start();
    jobs.current = state;
    return std::shared_ptr<PrintJob>(new PrintJob(state));
}

PrintOutcome PrintJob::busy()
{
    Registry& jobs = registry();
    const std::lock_guard lock(jobs.mutex);
    if (!jobs.current || !jobs.current->abandoned)
        return { PrintOutcome::Kind::Busy, {}, {} };
    // Still stuck in the call it was woken from: try once more.
    wake(*jobs.current);
    const std::lock_guard stateLock(jobs.current->mutex);
    return { PrintOutcome::Kind::Stalled, jobs.current->server, {} };
}

bool PrintJob::underWay()
{
    const std::lock_guard lock(registry().mutex);
    return registry().current != nullptr;
}

bool PrintJob::stalled() const
{
    return m_state->activity.stalled();
}

void PrintJob::abandon()
{
    release();
    m_state->activity.cut();
    Registry& jobs = registry();
    const std::lock_guard lock(jobs.mutex);
    m_state->abandoned = true;
    if (jobs.current == m_state)
        wake(*m_state);
}

void PrintJob::release()
{
    const std::lock_guard lock(m_state->mutex);
    m_state->receiver = nullptr;
}

QString PrintJob::serverName() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->server;
}

void PrintJob::finishAll(std::chrono::milliseconds wait)
{
    Registry& jobs = registry();
    std::unique_lock lock(jobs.mutex);
    jobs.closing = true;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    if (jobs.current) {
        jobs.current->activity.cut();
        jobs.current->abandoned = true;
        wake(*jobs.current);
        jobs.ended.wait_until(lock, deadline, [&jobs] { return !jobs.current; });
    }
    // A worker that has let go of its job may still be on its way out.
    const std::vector<QThread*> workers = std::exchange(jobs.workers, {});
    lock.unlock();
    std::vector<QThread*> stuck;
    for (QThread* worker : workers) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (worker->wait(QDeadlineTimer(std::max<qint64>(left.count(), 0))))
            delete worker;
        else
            stuck.push_back(worker);
    }
    // One still in the system is never deleted under itself: it stays in the
    // registry, which outlives it, and ends with the process.
    lock.lock();
    jobs.workers.insert(jobs.workers.end(), stuck.begin(), stuck.end());
}
