/*
 * Holds the user's choice to keep results, a store made on first use, the tests that registered,
 * and the results whose writing failed. The choice is read from the settings file on first need
 * and cached. Failed results queue in m_waiting, tried by a five-second timer and once more in the
 * destructor, in order, until written or keeping is turned off. The store's problems pass through
 * noteProblem, which emits problemChanged when the message changes.
 */
#include "ResultKeeping.h"

#include "ResultsExchange.h"
#include "Settings.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Same test, finish time and inputs: the identity the store's duplicate lookup uses too; headline,
// report and the rest do not count.
bool sameResult(const KeptResult& a, const KeptResult& b)
{
    return a.test == b.test && a.finished == b.finished && a.inputs == b.inputs;
}

} // namespace

ResultKeeping::ResultKeeping(const QString& resultsFile, const QString& settingsFile)
    : m_resultsFile(resultsFile)
    , m_settingsFile(settingsFile)
    , m_retry(new QTimer(this))
{
    m_retry->setInterval(5000);
    connect(m_retry, &QTimer::timeout, this, &ResultKeeping::retryWaiting);
}

ResultKeeping::~ResultKeeping()
{
    // The last chance for a result that waited: the program is ending.
    if (!m_waiting.isEmpty())
        retryWaiting();
}

void ResultKeeping::keepLater(const KeptResult& result)
{
    if (!isWaiting(result))
        m_waiting.append(result);
    // Restarted each time, so the next try comes five seconds after the last result queued.
    m_retry->start();
}

bool ResultKeeping::isWaiting(const KeptResult& result) const
{
    return std::any_of(m_waiting.cbegin(), m_waiting.cend(),
        [&result](const KeptResult& waiting) { return sameResult(waiting, result); });
}

void ResultKeeping::retryWaiting()
{
    if (!isOn())
        m_waiting.clear();
    QList<QPair<KeptResult, qint64>> kept;
    // Results are tried in order and trying stops at the first failure, so the rest keep their
    // order for the next tick.
    while (!m_waiting.isEmpty()) {
        const auto id = store().add(m_waiting.first());
        if (!id)
            break;
        kept.append({ m_waiting.takeFirst(), *id });
    }
    QString cause;
    const QString problem = store().takeProblem(&cause);
    noteProblem(problem, cause);
    // The timer stops only once the queue is empty; a result that fails again keeps it running.
    if (m_waiting.isEmpty())
        m_retry->stop();
    // Signals come after the queue and timer are settled, so a receiver that queues again finds a
    // consistent state.
    for (const auto& [result, id] : std::as_const(kept))
        emit resultKept(result, id);
    if (!kept.isEmpty())
        emit resultsChanged();
}

bool ResultKeeping::isOn() const
{
    if (m_on < 0) {
        // m_on is mutable so that this const getter can cache the settings' answer: -1 unread,
        // then 0 or 1.
        m_on = Settings(m_settingsFile).keepsResults() ? 1 : 0;
    }
    return m_on == 1;
}

void ResultKeeping::setOn(bool on)
{
    // isOn reads the cache first, so the comparison never sees the unread -1.
    if (isOn() == on)
        return;
    m_on = on ? 1 : 0;
    if (!on)
        m_waiting.clear();
    // A settings file that is no regular file is left alone: the choice then
    // lasts until the program ends.
    Settings(m_settingsFile).setKeepsResults(on);
    emit keepingChanged(on);
}

ResultStore& ResultKeeping::store()
{
    if (!m_store)
        m_store = std::make_unique<ResultStore>(m_resultsFile);
    return *m_store;
}

void ResultKeeping::registerTest(const TestKind& kind)
{
    // Registering a key again replaces the earlier kind.
    for (TestKind& known : m_tests) {
        if (known.key == kind.key) {
            known = kind;
            return;
        }
    }
    m_tests.append(kind);
}

const ResultKeeping::TestKind* ResultKeeping::test(const QString& key) const
{
    for (const TestKind& kind : m_tests) {
        if (kind.key == key)
            return &kind;
    }
    return nullptr;
}

QString ResultKeeping::testName(const QString& key) const
{
    const TestKind* kind = test(key);
    return kind ? kind->name : key;
}

QString ResultKeeping::checkResults(QList<KeptResult>& results) const
{
    for (qsizetype i = 0; i < results.size(); ++i) {
        KeptResult& kept = results[i];
        const TestKind* kind = test(kept.test);
        QString reason;
        if (!kind || !kind->check)
            reason = QCoreApplication::translate("ResultKeeping", "\"%1\" is no test of this program")
                         .arg(kept.test);
        else
            reason = kind->check(kept);
        // Each result checked gets its headline made one line, including the one refused.
        kept.headline = ResultsExchange::oneLine(kept.headline);
        // Counts from 1: the second of five results reads as "Result 2 of 5".
        if (!reason.isEmpty())
            return QCoreApplication::translate(
                "ResultKeeping", "Result %1 of %2 (%3, finished %4) is refused: %5.")
                .arg(i + 1)
                .arg(results.size())
                .arg(kind ? kind->name : kept.test, ResultStore::timeText(kept.finished), reason);
    }
    return {};
}

bool ResultKeeping::noteProblem(const QString& problem, const QString& cause)
{
    // Only a non-empty cause that differs from the last counts as new, so retries failing for the
    // same reason ask for one message box.
    const bool isNew = !cause.isEmpty() && cause != m_cause;
    const bool changed = problem != m_problem;
    m_cause = cause;
    m_problem = problem;
    if (changed)
        emit problemChanged(problem);
    return isNew;
}
