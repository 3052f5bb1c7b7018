#pragma once

// The results store: finished tests and unfinished ones (drafts) kept in one
// SQLite file through Qt SQL. The file is opened only when first needed; each
// change is one transaction, written with synchronous=FULL so that a crash or
// a kill leaves either the old or the new state. The schema carries its
// version in PRAGMA user_version and is brought forward one step per version
// (StoreSchema), and the program's PRAGMA application_id. A file of a newer
// version is opened read-only; a damaged one, or another program's database,
// is moved aside and a fresh file takes its place; anything but a regular
// file at the path (or at its journal's) is refused and left alone. The file
// is made readable by its owner alone; one deleted while the program runs is
// started afresh.
//
// The store runs no widgets: windows ask it, and show its problem() texts.

#include "KeptResult.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

class ResultStore
{
public:
    enum class State {
        Closed, // not opened yet
        Open,
        ReadOnly, // written by a newer version: shown, never changed
        Refused, // not a regular file, or cannot be opened: nothing is kept
    };

    explicit ResultStore(const QString& path);
    ~ResultStore();
    ResultStore(const ResultStore&) = delete;
    ResultStore& operator=(const ResultStore&) = delete;

    QString path() const { return m_path; }
    State state() const { return m_state; }

    // How long a step waits for another copy of the program to finish
    // writing before it fails; taken when the file is next opened.
    void setBusyTimeout(int milliseconds) { m_busyTimeout = milliseconds; }

    // Opens the file if it is not open yet. True when results can be read.
    bool open();
    bool isWritable() { return open() && m_state == State::Open; }
    // Opens the file only if it is there: reading never makes one.
    bool openExisting();
    void close();

    // What went wrong last, as a sentence for the user naming the file; empty
    // when nothing did. Reading it clears it. The cause, if asked for, is
    // what the problem is whatever step met it (a full disk, a folder in the
    // way), for telling a new problem from one said before.
    QString takeProblem(QString* cause = nullptr);

    // Keeps the result and returns its id; a result already kept (same test,
    // finish time and inputs) is not kept twice: its id comes back.
    std::optional<qint64> add(const KeptResult& result);
    // Keeps a test's result and drops its draft in one transaction: a kill at
    // any moment leaves either the draft or the result, never neither. A test
    // finished again after going back replaces the result it kept before
    // (replacing, when not 0), so that one run keeps one result.
    std::optional<qint64> finish(const KeptResult& result, qint64 replacing = 0);
    // Keeps all of them in one transaction, or none; how many were new.
    std::optional<int> addAll(const QList<KeptResult>& results);
    std::optional<KeptResult> result(qint64 id);
    QList<KeptResult> results(const QList<qint64>& ids);
    // Every kept result, newest first.
    QList<KeptResult> allResults();
    int count();
    bool contains(qint64 id);

    bool remove(const QList<qint64>& ids);
    // Deletes every result and draft, and compacts the file.
    bool removeAll();

    // The files moved aside beside the store (damaged ones, other programs'
    // databases, with their journals), which Delete All does not touch.
    QStringList setAsideFiles() const;
    // Deletes them; false when one of them stays.
    bool removeSetAsideFiles();

    bool saveDraft(const KeptDraft& draft);
    std::optional<KeptDraft> draft(const QString& test);
    bool dropDraft(const QString& test);
    // Keeps a draft that cannot be continued under another name, where it is
    // never offered again but stays for a look until Delete All.
    bool setDraftAside(const QString& test, const QDateTime& now);

    // The open connection, for read-only views over the results table.
    QSqlDatabase database() const;

    // Finish time as kept: UTC to the millisecond, sorting as text.
    static QString timeText(const QDateTime& time);
    static QDateTime readTime(const QString& text);
    static QString jsonText(const QJsonObject& object);

private:
    enum class DraftToo { Keep, Drop };
    std::optional<qint64> keep(const KeptResult& result, DraftToo draft, qint64 replacing);
    bool openFile();
    bool setUp(bool& damaged, bool& foreign);
    void noticeReplacedFile();
    bool moveAside();
    bool fail(const QString& what, const QString& reason);
    template<typename Change> bool inTransaction(const QString& what, Change change);

    QString m_path;
    QString m_connection;
    State m_state = State::Closed;
    QString m_problem;
    QString m_cause;
    int m_busyTimeout = 5000;
    quint64 m_inode = 0; // of the file opened, to notice it replaced
};
