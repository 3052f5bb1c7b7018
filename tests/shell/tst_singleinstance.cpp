#include "SingleInstance.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>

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
