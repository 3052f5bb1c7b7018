#pragma once

#include "ResultStore.h"

#include <QList>
#include <QObject>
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
        // Shows how the result was worked out, again from its kept inputs;
        // while unset, the results window offers no explanation for the test.
        std::function<void(Shell&, const KeptResult&)> explain;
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

    // Tells open windows that the kept results changed.
    void notifyResultsChanged() { emit resultsChanged(); }

signals:
    void keepingChanged(bool on);
    void resultsChanged();

private:
    QString m_resultsFile;
    QString m_settingsFile;
    mutable int m_on = -1; // read from the settings when first asked
    std::unique_ptr<ResultStore> m_store;
    QList<TestKind> m_tests;
};
