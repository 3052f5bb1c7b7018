/*
 * Exercises the SQLite-backed result store end to end: adding, reading, de-duplicating and
 * removing results, and drafts with the finish that turns a draft into a result. It also covers
 * schema migration, damaged and foreign files, locks held by other connections, a full disk, and
 * processes killed mid-write. The remaining tests cover JSON export and import and the paged list
 * model. Helpers open named Qt SQL connections of their own to the same file, standing in for
 * another program, and remove each connection once its handle has gone out of scope. Crash tests
 * start an external writer, kill it at a random moment and then inspect what the file holds.
 */
#include "../SpecialFiles.h"
#include "ResultKeeping.h"
#include "ResultListModel.h"
#include "ResultStore.h"
#include "ResultsExchange.h"
#include "StoreSchema.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <future>
#include <sys/stat.h>

namespace {

// Builds a distinct result per test and minute. The start is fixed and the finish comes minute
// minutes later. The inputs end with the minute, the result type cycles 1 to 9 (minute 10 gives
// type 2), and the headline is "test minute". The report puts the marker in bold before the
// minute. Two calls with the same test and minute give equal test, finish and inputs, which the
// store treats as one result.
KeptResult sample(const QString& test, int minute, const QString& marker = QStringLiteral("report"))
{
    KeptResult kept;
    kept.test = test;
    kept.started = QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
    kept.finished = kept.started.addSecs(60 * minute);
    kept.programVersion = QStringLiteral("1.20");
    kept.inputs = { { QStringLiteral("answers"), QJsonArray { 1, 2, minute } } };
    kept.result = { { QStringLiteral("type"), minute % 9 + 1 } };
    kept.headline = QStringLiteral("%1 %2").arg(test).arg(minute);
    kept.report = QStringLiteral("<p><b>%1</b> %2</p>").arg(marker).arg(minute);
    return kept;
}

// Runs SQL on a file through a connection of its own, as another program would.
void runSql(const QString& path, const QStringList& statements)
{
    {
        // A separately named connection never shares state with the store's own; the inner block
        // lets this handle go out of scope before removeDatabase, as Qt requires.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString& statement : statements) {
            QSqlQuery query(db);
            // A failing statement fails the running test, printing the statement followed by
            // SQLite's error text.
            QVERIFY2(query.exec(statement), qPrintable(statement + query.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

// Returns SQLite's integrity_check answer ("ok" for a sound file) or the query's error. With
// numbers given, it also lists each result's headline read as a number, in id order. When a
// report's length is not 20000 plus the digits of n, the outcome becomes "report n cut"; e.g. n =
// 37 expects length 20002.
QString checkIntegrity(const QString& path, QList<qint64>* numbers = nullptr)
{
    QString outcome;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("checker"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next())
            outcome = query.lastError().text();
        else
            outcome = query.value(0).toString();
        if (numbers
            && query.exec(QStringLiteral("SELECT headline, length(report) FROM results ORDER BY id"))) {
            while (query.next()) {
                const qint64 n = query.value(0).toLongLong();
                // Each report is whole: its body and its number.
                if (query.value(1).toInt() != 20000 + QString::number(n).size())
                    outcome = QStringLiteral("report %1 cut").arg(n);
                numbers->append(n);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("checker"));
    return outcome;
}

QByteArray fileBytes(const QString& path)
{
    // A pipe would block the reader.
    if (!QFileInfo(path).isFile())
        return {};
    // Returns empty for anything that is not a regular file or cannot be read, so folders, pipes
    // and dangling links all compare as empty bytes.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestResultStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void keepsReadsAndDeletes()
    {
        QTemporaryDir dir;
        // The sub folder does not exist yet, so the store must make it when it first writes.
        const QString path = dir.filePath(QStringLiteral("sub/results.sqlite"));
        ResultStore store(path);
        // A new store stays closed until something needs the file.
        QCOMPARE(store.state(), ResultStore::State::Closed);
        QVERIFY(!QFile::exists(path)); // nothing made before it is needed

        const auto first = store.add(sample(QStringLiteral("enneagram"), 1));
        KeptResult bare = sample(QStringLiteral("color"), 2);
        // Empty optional fields must still be accepted as a result of their own.
        bare.programVersion.clear();
        bare.headline.clear();
        bare.result = {};
        const auto second = store.add(bare);
        QVERIFY(first && second && *first != *second);
        struct stat status
        {
        };
        // The new file is readable and writable by its owner only.
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
        // The same test, finish time and inputs are one result.
        QCOMPARE(store.add(sample(QStringLiteral("enneagram"), 1)), first);
        QCOMPARE(store.count(), 2);

        // Every kept field reads back equal to a freshly built sample with the same arguments.
        const auto read = store.result(*first);
        QVERIFY(read);
        const KeptResult expected = sample(QStringLiteral("enneagram"), 1);
        QCOMPARE(read->test, expected.test);
        QCOMPARE(read->started, expected.started);
        QCOMPARE(read->finished, expected.finished);
        QCOMPARE(read->inputs, expected.inputs);
        QCOMPARE(read->result, expected.result);
        QCOMPARE(read->report, expected.report);
        // The minute-2 color result finishes later than the minute-1 one, so it is listed first.
        QCOMPARE(store.allResults().first().id, *second); // newest first

        // remove takes a list of ids; a removed id reads back as nothing.
        QVERIFY(store.remove({ *first }));
        QCOMPARE(store.count(), 1);
        QVERIFY(!store.result(*first));
    }

    void deletedResultsLeaveTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.sqlite"));
        // A random marker, so a match in the raw file bytes can only come from these results.
        const QString marker = QStringLiteral("Secret%1").arg(QRandomGenerator::global()->generate());
        {
            ResultStore store(path);
            // Fifty reports, minutes 0 to 49, each carrying the marker; the draft below carries it
            // too.
            for (int i = 0; i < 50; ++i)
                QVERIFY(store.add(sample(QStringLiteral("enneagram"), i, marker)));
            QVERIFY(store.saveDraft({ QStringLiteral("enneagram"), QDateTime::currentDateTimeUtc(),
                { { QStringLiteral("note"), marker } } }));
            // The first listed is the newest, minute 49, whose report ends in "</b> 49".
            const auto one = store.allResults().first();
            QVERIFY(store.remove({ one.id }));
            // After removal the file itself no longer holds that report's text, while the other
            // results and the draft still hold the marker.
            QVERIFY(!fileBytes(path).contains((marker + QStringLiteral("</b> 49")).toUtf8()));
            QVERIFY(fileBytes(path).contains(marker.toUtf8()));
            QVERIFY(store.removeAll());
            QCOMPARE(store.count(), 0);
            QVERIFY(!store.draft(QStringLiteral("enneagram")));
        }
        // Once everything is removed and the store is closed, no byte of the marker is left in the
        // file, draft included.
        QVERIFY(!fileBytes(path).contains(marker.toUtf8()));
    }

    void draftsReplaceAndDrop()
    {
        QTemporaryDir dir;
        ResultStore store(dir.filePath(QStringLiteral("results.sqlite")));
        QVERIFY(!store.draft(QStringLiteral("color")));
        // A second save for the same test replaces the first, so the step read back is 2.
        QVERIFY(store.saveDraft(
            { QStringLiteral("color"), QDateTime::currentDateTimeUtc(), { { QStringLiteral("step"), 1 } } }));
        QVERIFY(store.saveDraft(
            { QStringLiteral("color"), QDateTime::currentDateTimeUtc(), { { QStringLiteral("step"), 2 } } }));
        QCOMPARE(store.draft(QStringLiteral("color"))->state.value(QStringLiteral("step")).toInt(), 2);
        // Drafts are kept per test; color's draft does not answer for enneagram.
        QVERIFY(!store.draft(QStringLiteral("enneagram")));
        QVERIFY(store.dropDraft(QStringLiteral("color")));
        QVERIFY(!store.draft(QStringLiteral("color")));
    }

    // A finished test's result and the end of its draft are one change: when
    // either half cannot be written, the draft stays, so that the test can
    // still be resumed.
    void finishKeepsResultAndDropsDraftAtOnce_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("nothing fails") << QString();
        // The triggers abort one half of the finish with an SQLite error; the empty row lets both
        // halves through.
        QTest::newRow("the result cannot be written")
            << QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON results "
                              "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        QTest::newRow("the draft cannot be dropped")
            << QStringLiteral("CREATE TRIGGER fail BEFORE DELETE ON drafts "
                              "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }

    void finishKeepsResultAndDropsDraftAtOnce()
    {
        QFETCH(QString, failure);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.sqlite"));
        {
            ResultStore store(path);
            for (const char* test : { "enneagram", "color" }) {
                QVERIFY(store.saveDraft({ QLatin1String(test), QDateTime::currentDateTimeUtc(),
                    { { QStringLiteral("position"), 53 } } }));
            }
            // Installed after the drafts exist, through a connection of its own, so only the
            // finish runs into the trigger.
            if (!failure.isEmpty())
                runSql(path, { failure });
            // finish returns an id only when both halves went through, and leaves a problem text
            // otherwise.
            const auto id = store.finish(sample(QStringLiteral("enneagram"), 1));
            QCOMPARE(bool(id), failure.isEmpty());
            QCOMPARE(store.takeProblem().isEmpty(), failure.isEmpty());
        }
        // Read afresh, as the next start of the program would.
        ResultStore again(path);
        QCOMPARE(again.count(), failure.isEmpty() ? 1 : 0);
        // A failed finish leaves the enneagram draft and no result; a successful one leaves the
        // result and no draft.
        QCOMPARE(bool(again.draft(QStringLiteral("enneagram"))), !failure.isEmpty());
        // Another test's draft is not touched.
        QVERIFY(again.draft(QStringLiteral("color")));
    }

    // A writer that runs tests one after another (drafts, then the finish) is
    // killed at random moments: after the last draft it wrote, the file holds
    // either that draft or that test's result, never neither and never both;
    // after a finish, the result.
    void killedTestKeepsDraftOrResult()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.sqlite"));
        int betweenDraftAndResult = 0;
        // Sixteen rounds on the same file; rounds where the kill lands before any change are
        // skipped.
        for (int round = 0; round < 16; ++round) {
            QProcess writer;
            // STORE_WRITER is a path set at build time. Its output is read as lines "draft n" or
            // "finished n", and the last line names the last change it reported.
            writer.start(QStringLiteral(STORE_WRITER), { path, QStringLiteral("finish") });
            // Waiting for the first output makes sure the writer is running before it is killed 20
            // to 139 ms later.
            QVERIFY(writer.waitForReadyRead(10000));
            QTest::qWait(20 + QRandomGenerator::global()->bounded(120));
            writer.kill(); // SIGKILL
            QVERIFY(writer.waitForFinished(5000));
            const QList<QByteArray> lines = writer.readAllStandardOutput().trimmed().split('\n');
            const QList<QByteArray> last = lines.last().split(' ');
            if (last.size() != 2)
                continue; // killed before its first change
            const qint64 n = last.at(1).toLongLong();

            ResultStore store(path);
            bool resultKept = false;
            for (const KeptResult& result : store.allResults())
                resultKept = resultKept || result.inputs.value(QStringLiteral("n")).toInteger() == n;
            const auto draft = store.draft(QStringLiteral("enneagram"));
            // A missing draft counts as 0, which no reported n equals.
            const qint64 drafted = draft ? draft->state.value(QStringLiteral("n")).toInteger() : 0;
            if (last.at(0) == "draft") {
                // After "draft n" exactly one holds: the draft is still n, or n's result is
                // already kept because the finish landed before the kill.
                QVERIFY2(resultKept != (drafted == n), qPrintable(lines.last()));
                // Counts kills where the draft alone was left.
                betweenDraftAndResult += resultKept ? 0 : 1;
            } else {
                QCOMPARE(last.at(0), QByteArray("finished"));
                QVERIFY(resultKept);
                // After "finished n" the draft is gone, or it already belongs to the next run, n +
                // 1.
                QVERIFY2(drafted == 0 || drafted == n + 1, qPrintable(QString::number(drafted)));
            }
        }
        // Some kills hit a test under way, with its draft the only trace.
        QVERIFY(betweenDraftAndResult > 0);
    }

    void migratesEveryEarlierVersion_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("results");
        // SQL fixtures with results of earlier schema versions; the second column is how many
        // results each holds.
        QTest::newRow("version 1") << QStringLiteral(FIXTURES "/results-v1.sql") << 2;
        QTest::newRow("version 2") << QStringLiteral(FIXTURES "/results-v2.sql") << 3;
    }
    void migratesEveryEarlierVersion()
    {
        QFETCH(QString, fixture);
        QFETCH(int, results);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.sqlite"));
        QStringList statements;
        // Each non-blank line that does not start with "--" runs as one statement, so fixture
        // statements must each stay on a single line.
        for (const QString& line : QString::fromUtf8(fileBytes(fixture)).split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1String("--")))
                statements.append(line);
        }
        runSql(path, statements);

        ResultStore store(path);
        // If opening fails, the problem text is printed.
        QVERIFY2(store.open(), qPrintable(store.takeProblem()));
        QCOMPARE(store.state(), ResultStore::State::Open);
        QSqlQuery version(store.database());
        QVERIFY(version.exec(QStringLiteral("PRAGMA user_version")) && version.next());
        // Opening raises user_version to the current schema version.
        QCOMPARE(version.value(0).toInt(), StoreSchema::CurrentVersion);
        QCOMPARE(store.count(), results);
        // The result with id 1 still holds its report as markup.
        QVERIFY(store.result(1)->report.startsWith(QLatin1String("<p>")));
        // Before results carried their language, every one was taken in English.
        for (const KeptResult& kept : store.allResults())
            QCOMPARE(kept.language, QStringLiteral("en"));
        // Writing keeps working after migration, including a language other than English and a
        // draft.
        KeptResult german = sample(QStringLiteral("graphology"), 3);
        german.language = QStringLiteral("de");
        const auto id = store.add(german);
        QVERIFY(id);
        QCOMPARE(store.result(*id)->language, QStringLiteral("de"));
        QVERIFY(store.saveDraft({ QStringLiteral("enneagram"), QDateTime::currentDateTimeUtc(), {} }));
    }

    // Each row names a way the file can be bad, the state the store must end in, whether the file
    // is moved aside as damaged, and whether a problem is reported. An empty file counts as new, a
    // newer version opens read-only, and anything that is not a file is refused.
    void brokenFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<ResultStore::State>("state");
        QTest::addColumn<bool>("movedAside");
        QTest::addColumn<bool>("problem");
        QTest::newRow("garbage") << "garbage" << ResultStore::State::Open << true << true;
        QTest::newRow("truncated") << "truncated" << ResultStore::State::Open << true << true;
        QTest::newRow("zero bytes is an empty file") << "empty" << ResultStore::State::Open << false << false;
        QTest::newRow("newer version") << "newer" << ResultStore::State::ReadOnly << false << true;
        QTest::newRow("folder") << "folder" << ResultStore::State::Refused << false << true;
        QTest::newRow("fifo") << "fifo" << ResultStore::State::Refused << false << true;
        QTest::newRow("link to nowhere") << "dangling" << ResultStore::State::Refused << false << true;
        QTest::newRow("fifo at the journal")
            << "fifo-journal" << ResultStore::State::Refused << false << true;
        QTest::newRow("fifo at the log") << "fifo-wal" << ResultStore::State::Refused << false << true;
        QTest::newRow("folder at the log index")
            << "folder-shm" << ResultStore::State::Refused << false << true;
        QTest::newRow("damaged, with its log") << "garbage-wal" << ResultStore::State::Open << true << true;
    }
    void brokenFiles()
    {
        QFETCH(QString, kind);
        QFETCH(ResultStore::State, state);
        QFETCH(bool, movedAside);
        QFETCH(bool, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.sqlite"));
        if (kind.startsWith(QLatin1String("fifo-")) || kind.startsWith(QLatin1String("folder-"))) {
            // A store that was fine, and something else beside it.
            {
                ResultStore earlier(path);
                QVERIFY(earlier.add(sample(QStringLiteral("color"), 1)));
            }
            // The companion path adds the kind's suffix; e.g. "fifo-wal" makes results.sqlite-wal
            // a pipe and "folder-shm" makes results.sqlite-shm a folder.
            const QString companion = path + QLatin1Char('-') + kind.section(QLatin1Char('-'), 1);
            QCOMPARE(SpecialFiles::make(kind.startsWith(QLatin1String("fifo")) ? SpecialFiles::Kind::Pipe
                                                                               : SpecialFiles::Kind::Folder,
                         companion),
                QString());
        } else if (kind.startsWith(QLatin1String("garbage"))) {
            if (kind.endsWith(QLatin1String("-wal"))) {
                // A log of 4096 'w' bytes beside the garbage, to check it travels with the damaged
                // file.
                QFile log(path + QStringLiteral("-wal"));
                QVERIFY(log.open(QIODevice::WriteOnly));
                log.write(QByteArray(4096, 'w'));
            }
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 8192 random bytes written where the store file should be.
            QByteArray bytes(8192, '\0');
            for (char& byte : bytes)
                byte = char(QRandomGenerator::global()->bounded(256));
            file.write(bytes);
        } else if (kind == QLatin1String("truncated")) {
            {
                ResultStore full(path);
                // Two hundred results with 500-character markers make the file long enough that
                // halving it cuts through kept data.
                for (int i = 0; i < 200; ++i)
                    QVERIFY(full.add(sample(QStringLiteral("color"), i, QString(500, QLatin1Char('r')))));
            }
            QFile file(path);
            QVERIFY(file.resize(file.size() / 2));
        } else if (kind == QLatin1String("empty")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("newer")) {
            // The store's own application id with a user_version above the current one.
            runSql(path,
                { QStringLiteral("CREATE TABLE future (x)"), QStringLiteral("PRAGMA user_version = 99"),
                    QStringLiteral("PRAGMA application_id = %1").arg(StoreSchema::ApplicationId) });
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("results.sqlite")));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("dangling")) {
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), path));
        }
        // Bytes and mode before opening, to show that refused and read-only stores leave the path
        // untouched.
        const QByteArray before = fileBytes(path);
        struct stat statusBefore
        {
        };
        ::lstat(QFile::encodeName(path).constData(), &statusBefore);

        ResultStore store(path);
        const bool opened = store.open();
        QCOMPARE(store.state(), state);
        // open returns false only when refused; read-only still counts as opened.
        QCOMPARE(opened, state != ResultStore::State::Refused);
        const QString message = store.takeProblem();
        QCOMPARE(!message.isEmpty(), problem);
        if (problem)
            QVERIFY2(message.contains(path), qPrintable(message));

        // Moved-aside files are named results.sqlite.damaged-*; companions ending -wal, -journal
        // or -shm are counted apart from them.
        QStringList aside = QDir(dir.path()).entryList({ QStringLiteral("results.sqlite.damaged-*") });
        const QStringList companions
            = aside.filter(QRegularExpression(QStringLiteral("-(wal|journal|shm)$")));
        for (const QString& companion : companions)
            aside.removeOne(companion);
        QCOMPARE(aside.size(), movedAside ? 1 : 0);
        // A log goes with its damaged file, never to the new one.
        if (kind == QLatin1String("garbage-wal")) {
            QCOMPARE(companions, QStringList { aside.first() + QStringLiteral("-wal") });
            QCOMPARE(fileBytes(dir.filePath(companions.first())), QByteArray(4096, 'w'));
        }
        if (movedAside) {
            // The suffix is eight digits, a dash, then six digits.
            QVERIFY(QRegularExpression(QStringLiteral("^results\\.sqlite\\.damaged-\\d{8}-\\d{6}$"))
                        .match(aside.first())
                        .hasMatch());
            QVERIFY(message.contains(aside.first()));
        }
        // Keeping goes on where the file allows it, and nothing else is touched.
        QCOMPARE(bool(store.add(sample(QStringLiteral("color"), 1))), state == ResultStore::State::Open);
        if (state != ResultStore::State::Open) {
            struct stat statusAfter
            {
            };
            ::lstat(QFile::encodeName(path).constData(), &statusAfter);
            // Mode and bytes are unchanged; a dangling link and a pipe compare equal as empty
            // bytes.
            QCOMPARE(statusAfter.st_mode, statusBefore.st_mode);
            QCOMPARE(fileBytes(path), before);
            // The failed add leaves a problem of its own.
            QVERIFY(!store.takeProblem().isEmpty());
        }
    }

    void anotherCopyWritingIsWaitedForAndAKeepWaits()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.sqlite"));
        // Keeping wraps a store on this path, with a settings file beside it in the temporary
        // folder.
        ResultKeeping keeping(path, dir.filePath(QStringLiteral("vell.conf")));
        keeping.setOn(true);
        ResultStore& store = keeping.store();
        // Waits up to 2000 ms for a lock, longer than the other thread's 400 ms hold.
        store.setBusyTimeout(2000);
        QVERIFY(store.add(sample(QStringLiteral("color"), 1)));

        // Another copy writes for a moment: the keep waits and goes through.
        std::promise<void> locked;
        // A thread with its own connection takes an exclusive lock, signals through the promise,
        // holds the lock 400 ms and commits.
        std::unique_ptr<QThread> other(QThread::create([&path, &locked] {
            {
                QSqlDatabase db
                    = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
                db.setDatabaseName(path);
                db.open();
                QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
                locked.set_value();
                QThread::msleep(400);
                QSqlQuery(db).exec(QStringLiteral("COMMIT"));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("other"));
        }));
        other->start();
        // The add below starts only once the lock is held, so it must wait for it.
        locked.get_future().wait();
        QVERIFY(store.add(sample(QStringLiteral("color"), 2)));
        QVERIFY(other->wait(5000));

        // Another copy writes for longer than is waited: the result waits in
        // the program and is kept once the file is free.
        store.close();
        store.setBusyTimeout(100);
        QSignalSpy kept(&keeping, &ResultKeeping::resultKept);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE")));
            const KeptResult waiting = sample(QStringLiteral("enneagram"), 3);
            QVERIFY(!store.add(waiting));
            QVERIFY2(store.takeProblem().contains(QStringLiteral("locked")), "says the file is in use");
            // keepLater queues the result inside the program; a retry while the lock is held
            // leaves it waiting and emits nothing.
            keeping.keepLater(waiting);
            keeping.retryWaiting();
            QVERIFY(keeping.isWaiting(waiting));
            QCOMPARE(kept.size(), 0);
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("COMMIT")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        // With the lock gone, the retry keeps it, emits resultKept once and clears the problem,
        // for 3 results in all.
        keeping.retryWaiting();
        QCOMPARE(kept.size(), 1);
        QVERIFY(!keeping.isWaiting(sample(QStringLiteral("enneagram"), 3)));
        QCOMPARE(store.count(), 3);
        QVERIFY(keeping.problem().isEmpty());
    }

    void anotherProgramsDatabaseIsMovedAsideUnchanged_data()
    {
        QTest::addColumn<QStringList>("statements");
        // Each row makes a database the store must not take as its own: foreign tables, another
        // application id, or a version without a results table.
        QTest::newRow("tables of its own") << QStringList { QStringLiteral("CREATE TABLE photos (x)") };
        QTest::newRow("another id, our tables and version") << QStringList { QStringLiteral(
                                                                                 "CREATE TABLE results (x)"),
            QStringLiteral("PRAGMA user_version = 2"), QStringLiteral("PRAGMA application_id = 1234") };
        QTest::newRow("no id, a version, no results table")
            << QStringList { QStringLiteral("CREATE TABLE notes (x)"),
                   QStringLiteral("PRAGMA user_version = 1") };
    }
    void anotherProgramsDatabaseIsMovedAsideUnchanged()
    {
        QFETCH(QStringList, statements);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.sqlite"));
        runSql(path, statements);
        const QByteArray before = fileBytes(path);
        ResultStore store(path);
        // open succeeds with a new file, while the foreign one is moved byte for byte to
        // results.sqlite.foreign-* and named in the problem text.
        QVERIFY(store.open());
        QCOMPARE(store.state(), ResultStore::State::Open);
        const QString message = store.takeProblem();
        const QStringList aside = QDir(dir.path()).entryList({ QStringLiteral("results.sqlite.foreign-*") });
        QCOMPARE(aside.size(), 1);
        QVERIFY2(message.contains(aside.first()) && message.contains(QStringLiteral("another program")),
            qPrintable(message));
        QCOMPARE(fileBytes(dir.filePath(aside.first())), before);
        QVERIFY(store.add(sample(QStringLiteral("color"), 1)));
        QSqlQuery id(store.database());
        QVERIFY(id.exec(QStringLiteral("PRAGMA application_id")) && id.next());
        // The new file carries the store's own application id.
        QCOMPARE(id.value(0).toInt(), StoreSchema::ApplicationId);
    }

    void earlierStoresAreAdoptedAndMadePrivate()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.sqlite"));
        {
            ResultStore store(path);
            QVERIFY(store.add(sample(QStringLiteral("color"), 1)));
        }
        // As an earlier version left it: no id, readable by all.
        runSql(path, { QStringLiteral("PRAGMA application_id = 0") });
        QVERIFY(QFile::setPermissions(path,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                | QFileDevice::ReadOther));
        // A file with id 0 is adopted with no problem reported, its result intact. Opening it sets
        // the id and narrows the mode to 0600.
        ResultStore store(path);
        QCOMPARE(store.count(), 1);
        QCOMPARE(store.takeProblem(), QString());
        struct stat status
        {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
        QSqlQuery id(store.database());
        QVERIFY(id.exec(QStringLiteral("PRAGMA application_id")) && id.next());
        QCOMPARE(id.value(0).toInt(), StoreSchema::ApplicationId);
    }

    void aStoreDeletedWhileRunningStartsAfresh()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.sqlite"));
        // A file removed under an open store: the next add makes it again, holding only the new
        // result and no draft, and reports no problem.
        ResultStore store(path);
        QVERIFY(store.add(sample(QStringLiteral("color"), 1)));
        QVERIFY(store.saveDraft({ QStringLiteral("enneagram"), QDateTime::currentDateTimeUtc(), {} }));
        QVERIFY(QFile::remove(path));
        QVERIFY(store.add(sample(QStringLiteral("color"), 2)));
        QCOMPARE(store.takeProblem(), QString());
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(store.count(), 1);
        QVERIFY(!store.draft(QStringLiteral("enneagram")));
    }

    void fullDiskKeepsWhatWasKept()
    {
        QTemporaryDir dir;
        const QString mountPoint = dir.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(mountPoint));
        QProcess mount;
        // Mounting needs root rights; without them the test is skipped with the mount error.
        mount.start(QStringLiteral("mount"),
            { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                QStringLiteral("size=256k"), QStringLiteral("tmpfs"), mountPoint });
        if (!mount.waitForFinished(10000) || mount.exitCode() != 0)
            QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs here (needs root): %1")
                                 .arg(QString::fromLocal8Bit(mount.readAllStandardError()).trimmed())));
        // The guard unmounts on every way out of the test, including a failed check that returns
        // early.
        const auto unmount
            = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), { mountPoint }); });

        const QString path = QDir(mountPoint).filePath(QStringLiteral("results.sqlite"));
        ResultStore store(path);
        QVERIFY(store.add(sample(QStringLiteral("enneagram"), 1)));
        bool full = false;
        // Adds 20000-character reports, minutes 2 to 199, until an add fails.
        for (int i = 2; i < 200 && !full; ++i)
            full = !store.add(sample(QStringLiteral("enneagram"), i, QString(20000, QLatin1Char('f'))));
        QVERIFY(full);
        const QString message = store.takeProblem();
        QVERIFY2(message.contains(path), qPrintable(message));
        const int kept = store.count();
        // At least the first small result survived the failure.
        QVERIFY(kept >= 1);
        store.close();
        // After closing, the file passes SQLite's integrity check, and a fresh store sees the same
        // count and the first result.
        QCOMPARE(checkIntegrity(path), QStringLiteral("ok"));
        ResultStore again(path);
        QCOMPARE(again.count(), kept);
        QVERIFY(again.result(1));
    }

    void killedWhileWritingLeavesOldOrNew()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.sqlite"));
        qint64 highest = 0;
        for (int round = 0; round < 12; ++round) {
            QProcess writer;
            // Without "finish", the headline of each result the writer keeps is its number, and
            // checkIntegrity checks the report length against it.
            writer.start(QStringLiteral(STORE_WRITER), { path });
            QVERIFY(writer.waitForReadyRead(10000));
            QTest::qWait(20 + QRandomGenerator::global()->bounded(120));
            writer.kill(); // SIGKILL
            QVERIFY(writer.waitForFinished(5000));

            QList<qint64> numbers;
            QCOMPARE(checkIntegrity(path, &numbers), QStringLiteral("ok"));
            // Killed before anything was kept.
            if (numbers.isEmpty())
                continue;
            // The file holds at most five results, numbered one after another with no gap.
            QVERIFY2(numbers.size() <= 5, qPrintable(QString::number(numbers.size())));
            for (qsizetype i = 1; i < numbers.size(); ++i)
                QCOMPARE(numbers.at(i), numbers.at(i - 1) + 1);
            // Numbers never go back between rounds; a kill leaves either the old content or the
            // new.
            QVERIFY(numbers.last() >= highest);
            highest = numbers.last();
        }
        // At least one round must have kept something.
        QVERIFY(highest > 0);
    }

    void exchangeRoundTrip()
    {
        QTemporaryDir dir;
        ResultStore store(dir.filePath(QStringLiteral("results.sqlite")));
        QList<KeptResult> results { sample(QStringLiteral("color"), 1),
            sample(QStringLiteral("enneagram"), 2) };
        // Quotes, a non-ASCII letter and a CJK character check escaping through the JSON.
        results[0].report = QStringLiteral("<p>\"quoted\" ü \u4e2d</p>");
        const QByteArray json = ResultsExchange::write(results, QDateTime::currentDateTimeUtc());
        const auto read = ResultsExchange::read(json);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.results.size(), 2);
        // Report text from a file is read as flat markup of the same text.
        QVERIFY2(read.results.at(0).report.contains(QStringLiteral("&quot;quoted&quot; ü \u4e2d")),
            qPrintable(read.results.at(0).report));
        QCOMPARE(read.results.at(1).inputs, results.at(1).inputs);
        QCOMPARE(read.results.at(1).finished, results.at(1).finished);

        // addAll returns how many results were new.
        QCOMPARE(store.addAll(read.results), 2);
        // A second import merges: nothing is kept twice.
        QCOMPARE(store.addAll(ResultsExchange::read(json).results), 0);
        QVERIFY(store.add(sample(QStringLiteral("graphology"), 3)));
        // A round trip of the whole store, exported with an empty time, adds nothing.
        QCOMPARE(
            store.addAll(ResultsExchange::read(ResultsExchange::write(store.allResults(), {})).results), 0);
        QCOMPARE(store.count(), 3);
    }

    void keepsAndCarriesTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt_BR");
        QTest::newRow("Simplified Chinese") << QStringLiteral("zh_CN");
        QTest::newRow("Arabic") << QStringLiteral("ar");
    }
    void keepsAndCarriesTheLanguage()
    {
        QFETCH(QString, language);
        QTemporaryDir dir;
        // The same result is kept once per language row.
        KeptResult kept = sample(QStringLiteral("enneagram"), 4);
        kept.language = language;
        {
            ResultStore store(dir.filePath(QStringLiteral("results.sqlite")));
            QVERIFY(store.add(kept));
        }
        // Read back from the file by a store of its own, then exported and
        // imported into another.
        ResultStore reopened(dir.filePath(QStringLiteral("results.sqlite")));
        const QList<KeptResult> all = reopened.allResults();
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().language, language);
        const auto read = ResultsExchange::read(ResultsExchange::write(all, QDateTime::currentDateTimeUtc()));
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.results.size(), 1);
        QCOMPARE(read.results.first().language, language);
        ResultStore other(dir.filePath(QStringLiteral("other.sqlite")));
        QCOMPARE(other.addAll(read.results), 1);
        QCOMPARE(other.allResults().first().language, language);
    }

    void importsWithoutALanguageAsEnglish()
    {
        KeptResult german = sample(QStringLiteral("color"), 1);
        german.language = QStringLiteral("de");
        // A file written before results carried their language.
        QJsonObject file = QJsonDocument::fromJson(ResultsExchange::write({ german }, {})).object();
        QJsonArray entries = file.value(QLatin1String("results")).toArray();
        QJsonObject entry = entries.at(0).toObject();
        QCOMPARE(entry.take(QLatin1String("language")).toString(), QStringLiteral("de"));
        entries[0] = entry;
        file[QStringLiteral("results")] = entries;
        const auto read = ResultsExchange::read(QJsonDocument(file).toJson());
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.results.size(), 1);
        // A result without a language is read as English.
        QCOMPARE(read.results.first().language, QStringLiteral("en"));
    }

    void refusesWrongFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("says");
        // A valid export, broken below in one place for each row.
        const QByteArray good = ResultsExchange::write({ sample(QStringLiteral("color"), 1) }, {});
        QByteArray brokenEntry = good;
        // Prefixing the finish time with text makes it unreadable; the error names the entry as
        // "Result 1 of 1".
        brokenEntry.replace("\"finished\": \"", "\"finished\": \"not a time");
        QByteArray missingReport = good;
        // Renaming the key leaves the report field missing.
        missingReport.replace("\"report\"", "\"rapport\"");
        QTest::newRow("not json") << QByteArray("hello {") << "JSON";
        QTest::newRow("other program's json") << QByteArray(R"({"format":"photos","version":1,"results":[]})")
                                              << "not a file of exported results";
        QTest::newRow("array at the top") << QByteArray("[1,2]") << "not a file of exported results";
        QTest::newRow("newer format")
            << QByteArray(R"({"format":"vell-results","version":2,"results":[]})") << "newer version";
        QTest::newRow("version not a number")
            << QByteArray(R"({"format":"vell-results","version":"1","results":[]})") << "version";
        QTest::newRow("no list") << QByteArray(R"({"format":"vell-results","version":1})") << "no list";
        QTest::newRow("bad time in an entry") << brokenEntry << "Result 1 of 1";
        QTest::newRow("missing field") << missingReport << "\"report\"";
        // Codes the reader must refuse: unknown, upper case, a dash instead of an underscore, a
        // region form, and no code at all.
        for (const char* code : { "xx", "EN", "pt-BR", "de_DE", "" }) {
            QByteArray unknownLanguage = good;
            unknownLanguage.replace("\"language\": \"en\"", QByteArray("\"language\": \"") + code + '"');
            QTest::addRow("language \"%s\"", code) << unknownLanguage << "\"language\"";
        }
        QByteArray languageNumber = good;
        languageNumber.replace("\"language\": \"en\"", "\"language\": 7");
        QTest::newRow("language a number") << languageNumber << "\"language\"";
    }
    void refusesWrongFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        const auto read = ResultsExchange::read(content);
        // A refused file yields no results, and its error names the problem.
        QVERIFY(read.results.isEmpty());
        QVERIFY2(read.error.contains(says), qPrintable(read.error));
    }

    void listModelFetchesLazilySortsAndFilters()
    {
        QTemporaryDir dir;
        ResultStore store(dir.filePath(QStringLiteral("results.sqlite")));
        QList<KeptResult> many;
        // PageSize + 10 results, every third one color; the first page alone holds PageSize rows.
        for (int i = 0; i < ResultListModel::PageSize + 10; ++i)
            many.append(sample(i % 3 == 0 ? QStringLiteral("color") : QStringLiteral("enneagram"), i));
        QCOMPARE(store.addAll(many), int(many.size()));

        // The display function upper-cases the test name for the test column.
        ResultListModel model(store, [](const QString& test) { return test.toUpper(); });
        QCOMPARE(model.rowCount(), ResultListModel::PageSize);
        QVERIFY(model.canFetchMore({}));
        QCOMPARE(model.totalCount(), int(many.size()));
        QCOMPARE(model.index(0, ResultListModel::HeadlineColumn).data().toString(),
            many.last().headline); // newest first
        QCOMPARE(model.index(0, ResultListModel::TestColumn).data().toString(), many.last().test.toUpper());
        model.fetchMore({});
        QCOMPARE(model.rowCount(), int(many.size()));
        QVERIFY(!model.canFetchMore({}));

        // Sorting by date ascending puts the earliest, minute 0, first.
        model.sort(ResultListModel::DateColumn, Qt::AscendingOrder);
        QCOMPARE(model.index(0, ResultListModel::HeadlineColumn).data().toString(), many.first().headline);
        model.sort(ResultListModel::TestColumn, Qt::AscendingOrder);
        QCOMPARE(model.testAt(0), QStringLiteral("color"));
        model.sort(ResultListModel::TestColumn, Qt::DescendingOrder);
        QCOMPARE(model.testAt(0), QStringLiteral("enneagram"));

        model.setTestFilter(QStringLiteral("color"));
        // Fetches every filtered page before counting rows.
        while (model.canFetchMore({}))
            model.fetchMore({});
        // (size + 2) / 3 counts i = 0, 3, 6, … below the size; e.g. 13 results give 5 color rows.
        QCOMPARE(model.rowCount(), int((many.size() + 2) / 3));
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.testAt(row), QStringLiteral("color"));
        // idAt gives a store id that reads back the same result.
        QCOMPARE(store.result(model.idAt(0))->test, QStringLiteral("color"));
    }
};

QTEST_GUILESS_MAIN(TestResultStore)
#include "tst_resultstore.moc"
