#include "SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>
#include <memory>
#include <vector>

// The lock is held across real processes: this test process and a probe.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void secondProcessIsRefusedAndFirstKeepsTheLock()
    {
        const QString name = uniqueName();
        SingleInstance first(name);
        QVERIFY(first.tryAcquire());

        QCOMPARE(runProbe(name), 3);
        QVERIFY2(first.tryAcquire(), "the first instance still holds its lock");
        QCOMPARE(runProbe(name), 3);
    }

    void lockOfAKilledProcessIsNotARunningInstance()
    {
        const QString name = uniqueName();
        QProcess holder;
        holder.start(QStringLiteral(INSTANCE_PROBE), { name, QStringLiteral("hold") });
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAll().trimmed(), QByteArray("locked"));

        SingleInstance whileRunning(name);
        QVERIFY(!whileRunning.tryAcquire());

        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        QVERIFY(QFile::exists(whileRunning.lockPath()));

        SingleInstance next(name);
        QVERIFY2(next.tryAcquire(), "a stale lock must not stop the next start");
    }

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
            QFile file(instance.lockPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }
        QVERIFY2(instance.tryAcquire(), "a lock left in an unknown state must not stop every start");
        // Now a lock of this process that a second one respects.
        QCOMPARE(runProbe(name), 3);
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
        for (int round = 0; round < 5; ++round) {
            const QString name = uniqueName();
            std::vector<std::unique_ptr<QProcess>> probes;
            for (int i = 0; i < copies; ++i)
                probes.push_back(std::make_unique<QProcess>());
            for (auto& probe : probes)
                probe->start(QStringLiteral(INSTANCE_PROBE), { name, QStringLiteral("hold") });
            int refused = 0;
            QProcess* running = nullptr;
            for (auto& probe : probes) {
                // Either refused (exit 3) or holding the lock ("locked").
                QByteArray said;
                QTRY_VERIFY_WITH_TIMEOUT(probe->state() == QProcess::NotRunning
                        || (said += probe->readAllStandardOutput()).contains("locked"),
                    20000);
                if (probe->state() == QProcess::NotRunning) {
                    QCOMPARE(probe->exitCode(), 3);
                    ++refused;
                } else {
                    QVERIFY2(
                        !running, qPrintable(QStringLiteral("two copies running in round %1").arg(round)));
                    running = probe.get();
                }
            }
            QVERIFY2(running, qPrintable(QStringLiteral("no copy running in round %1").arg(round)));
            QCOMPARE(refused, copies - 1);
            // The one running keeps running.
            QTest::qWait(100);
            QCOMPARE(running->state(), QProcess::Running);
            for (auto& probe : probes) {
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
            QVERIFY(first.tryAcquire());
        }
        QCOMPARE(runProbe(name), 0);
    }

private:
    static QString uniqueName()
    {
        return QStringLiteral("vell-test-") + QUuid::createUuid().toString(QUuid::Id128);
    }

    static int runProbe(const QString& name)
    {
        QProcess probe;
        probe.start(QStringLiteral(INSTANCE_PROBE), { name });
        if (!probe.waitForFinished(10000))
            return -1;
        return probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
