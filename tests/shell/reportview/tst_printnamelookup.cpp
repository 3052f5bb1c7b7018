#include "FakeServices.h"
#include "NameLookup.h"
#include "PrintJob.h"
#include "ReportPrinter.h"
#include "ReportView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Set in the copy of this test that runs in namespaces of its own, to the
// mount namespace it was started from.
constexpr char OwnNamespaces[] = "VELL_LOOKUP_OWN_NAMESPACES";

// A name only the hostile name server is asked about.
constexpr char PrintHost[] = "printhost.vell-lookup.example";

// How long these tests let a job go without a sign of life.
constexpr auto StallWait = 2s;

QByteArray mountNamespace()
{
    char link[256] = {};
    const ssize_t size = ::readlink("/proc/self/ns/mnt", link, sizeof(link) - 1);
    return size > 0 ? QByteArray(link, int(size)) : QByteArray();
}

// Whether this process has a mount namespace apart from the one it was
// started from: only there may /etc/resolv.conf be covered.
bool ownMountNamespace()
{
    const QByteArray own = mountNamespace();
    const QByteArray started = qgetenv(OwnNamespaces);
    return !own.isEmpty() && !started.isEmpty() && own != started;
}

bool loopbackUp()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request {};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags = short(request.ifr_flags | IFF_UP);
    up = up && ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    ::close(fd);
    return up;
}

} // namespace

// The print server's name looked up through a name server that takes every
// question and never answers, set up in namespaces of this test's own (the
// machine's own files are never touched): the lookup is bounded, the worker
// is free again at once, and nothing waits on the stuck lookup at exit.
class TestPrintNameLookup : public QObject
{
    Q_OBJECT

    int m_nameServer = -1;
    QTemporaryDir m_scratch;

    // The questions the silent name server has taken in so far.
    int questions()
    {
        static int taken = 0;
        char datagram[512];
        while (::recv(m_nameServer, datagram, sizeof(datagram), MSG_DONTWAIT) > 0)
            ++taken;
        return taken;
    }

private slots:
    void initTestCase()
    {
        if (!ownMountNamespace())
            QSKIP(
                "needs user, mount and network namespaces of its own (unshare), which this machine refuses");
        QVERIFY(loopbackUp());
        m_nameServer = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(53);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        QCOMPARE(::bind(m_nameServer, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        // The C library on its own would wait 30 s for each of five tries.
        const QString conf = m_scratch.filePath(QStringLiteral("resolv.conf"));
        QFile file(conf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("nameserver 127.0.0.1\noptions timeout:30 attempts:5\n");
        file.close();
        QCOMPARE(
            ::mount(QFile::encodeName(conf).constData(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr), 0);
        qputenv("CUPS_SERVER", QByteArray(PrintHost) + ":631");
    }

    void lookupEndsAtItsLimitOrWhenGivenUp_data()
    {
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<int>("giveUpAfterMs");
        QTest::newRow("limit") << 500 << -1;
        QTest::newRow("given up") << 60000 << 300;
    }

    void lookupEndsAtItsLimitOrWhenGivenUp()
    {
        QFETCH(int, limitMs);
        QFETCH(int, giveUpAfterMs);
        QElapsedTimer clock;
        clock.start();
        const auto giveUp = [&] { return giveUpAfterMs >= 0 && clock.elapsed() >= giveUpAfterMs; };
        const NameLookup found = NameLookup::find(PrintHost, 631, std::chrono::milliseconds(limitMs), giveUp);
        const qint64 took = clock.elapsed();
        QCOMPARE(found.kind, NameLookup::Kind::NoAnswer);
        const int expected = giveUpAfterMs >= 0 ? giveUpAfterMs : limitMs;
        QVERIFY2(took >= expected && took < expected + 2000, qPrintable(QString::number(took)));
        QTRY_VERIFY(questions() > 0);
        // Both waits joined the one lookup still stuck in the resolver.
        QCOMPARE(NameLookup::unfinished(), 1);
    }

    void printingSaysTheServerStoppedAnsweringAndIsFreeAgain()
    {
        RichTextBox box;
        box.insertRun({ false, 0x000000, QStringLiteral("Report text") });
        FakeServices fake;
        ReportPrinter printer(box, nullptr, fake.services, &box, StallWait);
        QSignalSpy finished(&printer, &ReportPrinter::finished);
        for (int press = 1; press <= 2; ++press) {
            printer.print();
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), press, 30000);
            QCOMPARE(finished.last().first().toBool(), false);
            QCOMPARE(fake.messages.size(), press);
            const QString text = fake.messages.last().text;
            QVERIFY2(
                text.contains(QStringLiteral("stopped answering")) && text.contains(QLatin1String(PrintHost)),
                qPrintable(text));
            // The worker let go of the lookup: the next press is not turned
            // away as busy, however long the resolver stays stuck.
            QTRY_VERIFY_WITH_TIMEOUT(!PrintJob::underWay(), 3000);
        }
        QCOMPARE(NameLookup::unfinished(), 1);
    }

    // Runs last. The lookup stays stuck in the resolver for minutes; the
    // program's end waits on no part of it (the test's time limit is far
    // shorter than the resolver's).
    void endingWaitsOnNoStuckLookup()
    {
        QElapsedTimer clock;
        clock.start();
        PrintJob::finishAll(2s);
        QVERIFY(!PrintJob::underWay());
        QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(NameLookup::unfinished(), 1);
    }
};

int main(int argc, char** argv)
{
    // Runs itself again in user, mount and network namespaces of its own,
    // where the name server on port 53 and the covered resolv.conf are its
    // alone; where the machine refuses them, the tests are skipped.
    if (!qEnvironmentVariableIsSet(OwnNamespaces)
        && std::system("unshare --user --map-root-user --mount --net true >/dev/null 2>&1") == 0) {
        qputenv(OwnNamespaces, mountNamespace());
        std::vector<char*> arguments { const_cast<char*>("unshare"), const_cast<char*>("--user"),
            const_cast<char*>("--map-root-user"), const_cast<char*>("--mount"), const_cast<char*>("--net"),
            const_cast<char*>("--") };
        char self[4096] = {};
        if (::readlink("/proc/self/exe", self, sizeof(self) - 1) > 0) {
            arguments.push_back(self);
            for (int i = 1; i < argc; ++i)
                arguments.push_back(argv[i]);
            arguments.push_back(nullptr);
            ::execvp("unshare", arguments.data());
        }
        qunsetenv(OwnNamespaces);
    }
    QApplication app(argc, argv);
    TestPrintNameLookup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printnamelookup.moc"
