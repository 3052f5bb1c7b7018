#pragma once

#include "ResultStore.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class Shell;

// The user's choice to keep results, and the store they are kept in. Off
// until the user turns it on; while off, nothing is opened or written. The
// choice itself is one entry of the per-user settings file, so that start-up
// learns it without opening the results file.
//
// Each test registers what only it knows (its name, and how its report window
// shows a kept report), so that the results window needs no test's code.
class ResultKeeping : public QObject
{
    Q_OBJECT

public:
    struct TestKind
    {
        QString key; // as kept in KeptResult::test
        QString name; // as the user reads it
        std::function<void(Shell&, const KeptResult&)> openReport;
        // Shows two results of this test side by side, older first; while
        // unset, the results window offers no comparison for the test.
        std::function<void(Shell&, const KeptResult&, const KeptResult&)> compare;
        // Checks a result from elsewhere by the test's own rules: empty when
        // it fits, else why not. The result and the headline are set anew
        // from the inputs, in today's words. A test without a check takes
        // no result from elsewhere.
        std::function<QString(KeptResult&)> check;
        // Shows how the result was worked out, again from its kept inputs;
        // while unset, the results window offers no explanation for the test.
        std::function<void(Shell&, const KeptResult&)> explain;
        // The headline rebuilt from the kept result in today's language;
        // empty where it cannot be, and while unset the list shows the
        // headline as it was kept.
        std::function<QString(const KeptResult&)> headline;
    };

    ResultKeeping(const QString& resultsFile, const QString& settingsFile);
    ~ResultKeeping() override;

    bool isOn() const;
    // Writes the choice; emits keepingChanged when it changes. Deleting what
    // is kept is a separate step (ResultStore::removeAll).
    void setOn(bool on);

    // The store, not yet opened: opening is up to the first reader.
    ResultStore& store();
    QString resultsFile() const { return m_resultsFile; }

    void registerTest(const TestKind& kind);
    const QList<TestKind>& tests() const { return m_tests; }
    const TestKind* test(const QString& key) const;
    QString testName(const QString& key) const;

    // A finished result that could not be written (another copy of the
    // program held the file the whole time, the disk was full) waits here:
    // it is tried again every few seconds and once more as the program
    // ends, until it is written or keeping is turned off.
    void keepLater(const KeptResult& result);
    bool isWaiting(const KeptResult& result) const;
    // Tries the waiting results now; emits resultKept for each one written.
    void retryWaiting();

    // Checks results from elsewhere, each by its test's rules; all of them
    // fit, or the reason the first that does not is refused, naming it.
    QString checkResults(QList<KeptResult>& results) const;

    // Notes how the last step of keeping went: the store's problem and its
    // cause, or empty ones when it worked. True when the problem is new,
    // that is not the one noted last: only then is it worth a message box.
    // Emits problemChanged when the problem changes or is gone.
    bool noteProblem(const QString& problem, const QString& cause);
    // The problem of keeping as last noted; empty while keeping works.
    QString problem() const { return m_problem; }

    // Tells open windows that the kept results changed.
    void notifyResultsChanged() { emit resultsChanged(); }

signals:
    void keepingChanged(bool on);
    void resultsChanged();
    void problemChanged(const QString& problem);
    // A result that waited is kept now, under that id.
    void resultKept(const KeptResult& result, qint64 id);

private:
    QString m_resultsFile;
    QString m_settingsFile;
    mutable int m_on = -1; // read from the settings when first asked
    std::unique_ptr<ResultStore> m_store;
    QList<TestKind> m_tests;
    QString m_problem;
    QString m_cause;
    QList<KeptResult> m_waiting;
    QTimer* m_retry = nullptr;
};
