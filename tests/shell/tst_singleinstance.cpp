/*
 * Checks, across real processes, that SingleInstance lets only one owner of a name run at a time.
 * The test process locks through SingleInstance itself and starts a probe program with the same
 * name: alone, the probe reports by exit code, which the tests read as 3 for refused and 0 for
 * started; with "hold", it prints "locked" and keeps running until killed. initTestCase points
 * XDG_RUNTIME_DIR at a private temporary folder, so every lock path, this process's and each
 * probe's, lands there. Each test takes a fresh uniqueName, so no lock carries over between tests
 * or runs.
 */
#include "SingleInstance.h"
#include "SpecialFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>
#include <sys/mount.h>
#include <vector>

// The lock is held across real processes: this test process and a probe.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Keeps QStandardPaths away from the user's real folders; the comparison below confirms
        // that the runtime location still follows XDG_RUNTIME_DIR.
        QStandardPaths::setTestModeEnabled(true);
        // A runtime folder of the test's own, for this process and its probes.
        QVERIFY(m_runtime.isValid());
        // Set in this process's own environment, so probes started with systemEnvironment()
        // inherit the same runtime folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), m_runtime.path());
    }

    void secondProcessIsRefusedAndFirstKeepsTheLock()
    {
        const QString name = uniqueName();
        SingleInstance first(name);
        QVERIFY(first.tryAcquire());

        QCOMPARE(runProbe(name), 3);
        // A repeated tryAcquire on the holder must succeed without dropping the lock, which the
        // second probe then confirms.
        QVERIFY2(first.tryAcquire(), "the first instance still holds its lock");
        QCOMPARE(runProbe(name), 3);
    }

    void lockOfAKilledProcessIsNotARunningInstance()
    {
        const QString name = uniqueName();
        QProcess holder;
        holder.start(QStringLiteral(INSTANCE_PROBE), { name, QStringLiteral("hold") });
        // The holder writes only once it holds the lock, so its first output proves the lock is
        // taken.
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAll().trimmed(), QByteArray("locked"));

        SingleInstance whileRunning(name);
        QVERIFY(!whileRunning.tryAcquire());

        // A kill gives the holder no chance to tidy up, and the next check proves its file stays
        // behind, so the next start meets a stale lock rather than no file.
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        QVERIFY(QFile::exists(whileRunning.lockPath()));

        SingleInstance next(name);
        QVERIFY2(next.tryAcquire(), "a stale lock must not stop the next start");
    }

    // The last row gives this test's own live pid with another host, so a live pid alone must not
    // make the lock count as held.
    void lockThatCannotBeJudgedIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x01\xffnot a lock at all\n\n");
        QTest::newRow("another host") << QByteArray("4242\nvell\nsome-other-host\n");
        QTest::newRow("another host, pid of a live process")
            << QByteArray::number(QCoreApplication::applicationPid()) + "\nvell\nsome-other-host\n";
    }

    void lockThatCannotBeJudgedIsTakenOver()
    {
        QFETCH(QByteArray, content);
        const QString name = uniqueName();
        SingleInstance instance(name);
        {
            // Written before tryAcquire, as if another process had left it; the scope closes the
            // file first.
            QFile file(instance.lockPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }
        QVERIFY2(instance.tryAcquire(), "a lock left in an unknown state must not stop every start");
        // Now a lock of this process that a second one respects.
        QCOMPARE(runProbe(name), 3);
    }

    // Whatever sits at the lock's place, the program starts without waiting,
    // a copy that runs still refuses the next, and the thing is left alone.
    void somethingElseAtTheLocksPlace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("socket") << "socket";
        QTest::newRow("device") << "device";
        QTest::newRow("link leading nowhere") << "broken link";
        QTest::newRow("link to a pipe") << "link to pipe";
    }

    void somethingElseAtTheLocksPlace()
    {
        QFETCH(QString, kind);
        const QString name = uniqueName();
        // A temporary instance serves only to learn the path and takes no lock.
        const QString path = SingleInstance(name).lockPath();
        // makeNode returns an empty string on success; otherwise the reason it gives becomes the
        // skip message.
        const QString made = makeNode(kind, path);
        if (!made.isEmpty())
            QSKIP(qPrintable(made));
        // The node's own type is recorded so the end can check it was not replaced; 0 would mean
        // nothing is there.
        const auto before = lstatType(path);
        QVERIFY(before != 0);

        QProcess holder;
        holder.start(QStringLiteral(INSTANCE_PROBE), { name, QStringLiteral("hold") });
        QVERIFY2(holder.waitForReadyRead(10000), "the first copy did not start");
        QCOMPARE(holder.readAll().trimmed(), QByteArray("locked"));
        QCOMPARE(runProbe(name), 3);
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        // Once the holder is gone, a new copy starts even with the odd node still in place.
        QCOMPARE(runProbe(name), 0);
        // lstat reports a link itself rather than its target, so a link replaced by a file, or a
        // pipe by a file, would fail here.
        QCOMPARE(lstatType(path), before);
    }

    // A runtime folder of its own, mounted for the test: start-up must not
    // take a folder it cannot write to for a copy that runs.
    void runtimeFolderThatTakesNoLock_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("runningCopyRefuses");
        QTest::newRow("read-only, empty") << "read-only" << false;
        QTest::newRow("read-only, lock file from before") << "read-only with lock" << true;
        QTest::newRow("no space left") << "no space" << true;
        QTest::newRow("no file entries left") << "no entries" << false;
    }

    void runtimeFolderThatTakesNoLock()
    {
        QFETCH(QString, state);
        QFETCH(bool, runningCopyRefuses);
        if (::geteuid() != 0)
            QSKIP("mounting a folder needs root");
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QByteArray folder = QFile::encodeName(scratch.path());
        // Private to its owner, as the runtime folder must be to be used.
        QByteArray options = "size=64k,mode=0700";
        if (state == QLatin1String("no entries"))
            options += ",nr_inodes=2";
        if (::mount("tmpfs", folder.constData(), "tmpfs", 0, options.constData()) != 0)
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs: %1").arg(strerror(errno))));
        // The guard runs on every exit, including a failed QVERIFY; MNT_DETACH unmounts even while
        // something still uses the folder.
        const auto unmount = qScopeGuard([&] { ::umount2(folder.constData(), MNT_DETACH); });

        const QString name = uniqueName();
        if (state == QLatin1String("read-only with lock"))
            QVERIFY(QFile(scratch.filePath(name + QStringLiteral(".lock"))).open(QIODevice::WriteOnly));
        if (state.startsWith(QLatin1String("read-only"))) {
            QVERIFY(::mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, options.constData())
                == 0);
        } else {
            // Fills the space, or the one entry left beside the folder's own.
            QFile filler(scratch.filePath(QStringLiteral("filler")));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            // Writes stop at the first short write or failed flush, so at most 16 blocks of 4096
            // fit into the 64k.
            while (filler.write(block) == block.size() && filler.flush()) { }
        }

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch.path());
        // A lone copy must start even though the folder takes no new lock.
        QCOMPARE(runProbe(name, environment), 0);
        QProcess holder;
        holder.setProcessEnvironment(environment);
        holder.start(QStringLiteral(INSTANCE_PROBE), { name, QStringLiteral("hold") });
        QVERIFY2(holder.waitForReadyRead(10000), "the first copy did not start");
        // Per the rows, the second copy is refused where a lock file already exists or an entry
        // for one is still free; with no entries left, both copies run.
        QCOMPARE(runProbe(name, environment), runningCopyRefuses ? 3 : 0);
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
    }

    void copiesStartedAtOnceLeaveOneRunning_data()
    {
        QTest::addColumn<int>("copies");
        QTest::newRow("two") << 2;
        QTest::newRow("five") << 5;
    }

    void copiesStartedAtOnceLeaveOneRunning()
    {
        QFETCH(int, copies);
        // Several rounds give the race between copies more chances to show.
        for (int round = 0; round < 5; ++round) {
            const QString name = uniqueName();
            std::vector<std::unique_ptr<QProcess>> probes;
            for (int i = 0; i < copies; ++i)
                probes.push_back(std::make_unique<QProcess>());
            // All copies start before any is waited on, so they contend for the lock at once.
            for (auto& probe : probes)
                probe->start(QStringLiteral(INSTANCE_PROBE), { name, QStringLiteral("hold") });
            int refused = 0;
            QProcess* running = nullptr;
            for (auto& probe : probes) {
                // Either refused (exit 3) or holding the lock ("locked").
                QByteArray said;
                // The condition is retried until the timeout, and said keeps earlier reads, so
                // "locked" is found even when it arrives in pieces; output is read only while the
                // probe still runs.
                QTRY_VERIFY_WITH_TIMEOUT(probe->state() == QProcess::NotRunning
                        || (said += probe->readAllStandardOutput()).contains("locked"),
                    20000);
                if (probe->state() == QProcess::NotRunning) {
                    // A copy that finished must have been refused, not crashed or started and then
                    // exited.
                    QCOMPARE(probe->exitCode(), 3);
                    ++refused;
                } else {
                    QVERIFY2(
                        !running, qPrintable(QStringLiteral("two copies running in round %1").arg(round)));
                    running = probe.get();
                }
            }
            QVERIFY2(running, qPrintable(QStringLiteral("no copy running in round %1").arg(round)));
            // With 5 copies, exactly 4 refused and 1 running.
            QCOMPARE(refused, copies - 1);
            // The one running keeps running.
            QTest::qWait(100);
            QCOMPARE(running->state(), QProcess::Running);
            for (auto& probe : probes) {
                // Refused copies have already finished, so only the winner is really killed here.
                probe->kill();
                probe->waitForFinished(10000);
            }
        }
    }

    void releasedWhenTheOwnerEnds()
    {
        const QString name = uniqueName();
        {
            SingleInstance first(name);
            // The lock is released when the instance is destroyed at the end of this scope, so the
            // probe below starts.
            QVERIFY(first.tryAcquire());
        }
        QCOMPARE(runProbe(name), 0);
    }

private:
    // Lives as long as the test object, so the runtime folder outlasts every test function.
    QTemporaryDir m_runtime;

    // Makes the node; empty when done, else why not.
    static QString makeNode(const QString& kind, const QString& path)
    {
        using SpecialFiles::Kind;
        if (kind == QLatin1String("folder"))
            return SpecialFiles::make(Kind::Folder, path);
        if (kind == QLatin1String("pipe"))
            return SpecialFiles::make(Kind::Pipe, path);
        if (kind == QLatin1String("socket"))
            return SpecialFiles::make(Kind::Socket, path);
        if (kind == QLatin1String("device"))
            return ::geteuid() == 0 ? SpecialFiles::make(Kind::Device, path)
                                    : QStringLiteral("a device node needs root");
        // For "broken link" no target is ever made, so the link leads nowhere; for "link to pipe"
        // a pipe is made there first.
        const QString target = path + QStringLiteral(".target");
        if (kind == QLatin1String("link to pipe") && !SpecialFiles::make(Kind::Pipe, target).isEmpty())
            return QStringLiteral("cannot make a pipe");
        // QFile::link makes a symbolic link at path that points to target.
        return QFile::link(target, path) ? QString() : QStringLiteral("cannot make a link");
    }

    static mode_t lstatType(const QString& path)
    {
        struct stat status
        {
        };
        // S_IFMT keeps only the file-type bits; a failed lstat, such as when nothing exists at
        // path, gives 0.
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
    }

    static QString uniqueName()
    {
        // Id128 gives 32 hex digits without braces or dashes, safe inside a file name.
        return QStringLiteral("vell-test-") + QUuid::createUuid().toString(QUuid::Id128);
    }

    static int runProbe(const QString& name,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(INSTANCE_PROBE), { name });
        // Both a timeout and a crash give -1, a result no test expects, unlike 0 or 3.
        if (!probe.waitForFinished(10000))
            return -1;
        return probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
