#include "FakeServices.h"
#include "HostileServer.h"
#include "PrintJob.h"
#include "ReportPrinter.h"
#include "ReportView.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <sys/stat.h>

using Manner = HostileServer::Manner;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(HostileServer::Manner)

namespace {

// How long these tests let a job go without a sign of life: shorter than the
// program's own wait, longer than the late server's delay.
constexpr auto StallWait = 3s;

// Generous: a sanitizer build on a busy machine may be slow to print.
constexpr int OutcomeWaitMs = 90000;

bool haveRealServer()
{
    return QFileInfo(QStringLiteral("/run/cups/cups.sock")).exists();
}

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A report window as the suite makes them: a box, a Print button, the
// printer wired to both.
struct ReportWindow
{
    explicit ReportWindow(const Services& services)
    {
        window->setWindowTitle(QStringLiteral("VellHostile%1").arg(QCoreApplication::applicationPid()));
        auto* layout = new QVBoxLayout(window.get());
        box = new RichTextBox;
        button = new QPushButton(QStringLiteral("&Print"));
        layout->addWidget(box);
        layout->addWidget(button);
        box->insertRun({ false, 0x000000, QStringLiteral("Report text\r\n").repeated(50) });
        printer = new ReportPrinter(*box, button, services, window.get(), StallWait);
        finished = std::make_unique<QSignalSpy>(printer, &ReportPrinter::finished);
        window->show();
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    RichTextBox* box = nullptr;
    QPushButton* button = nullptr;
    ReportPrinter* printer = nullptr;
    std::unique_ptr<QSignalSpy> finished;
};

} // namespace

// The Print button against print servers on the loopback that misbehave at
// one stage or another: the window never waits, a server that stops
// answering is said as such, a slow one still prints.
class TestPrintHostileServers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        qunsetenv("CUPS_SERVER");
        QTRY_VERIFY_WITH_TIMEOUT(!PrintJob::underWay(), OutcomeWaitMs);
    }

    void everyStageEndsInAnAnswer_data()
    {
        QTest::addColumn<Manner>("manner");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("printed");
        QTest::newRow("silent from the start") << Manner::Silent << 0 << false;
        QTest::newRow("answers the first request, then stalls")
            << Manner::AnswersOnceThenStalls << 0 << false;
        QTest::newRow("one byte of an answer, then stalls") << Manner::OneByteThenStalls << 0 << false;
        QTest::newRow("every answer a second late") << Manner::Late << 1000 << true;
    }

    void everyStageEndsInAnAnswer()
    {
        QFETCH(Manner, manner);
        QFETCH(int, delayMs);
        QFETCH(bool, printed);
        if (manner != Manner::Silent && !haveRealServer())
            QSKIP("no CUPS server: run scripts/start-print-queue.sh");
        HostileServer server(manner, std::chrono::milliseconds(delayMs));
        qputenv("CUPS_SERVER", server.address());
        FakeServices fake;
        ReportWindow report(fake.services);

        QTest::mouseClick(report.button, Qt::LeftButton);
        // Under way: shown, and no second start from the button.
        QVERIFY(report.printer->isPrinting());
        QVERIFY(!report.button->isEnabled());
        QCOMPARE(report.window->cursor().shape(), Qt::BusyCursor);

        QTRY_COMPARE_WITH_TIMEOUT(report.finished->size(), 1, OutcomeWaitMs);
        QCOMPARE(report.finished->first().first().toBool(), printed);
        QVERIFY(report.button->isEnabled());
        QCOMPARE(report.window->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(server.connections() > 0);
        if (printed) {
            QVERIFY(fake.messages.isEmpty());
            return;
        }
        QCOMPARE(fake.messages.size(), 1);
        QCOMPARE(fake.messages.first().icon, QMessageBox::Critical);
        const QString text = fake.messages.first().text;
        QVERIFY2(
            text.contains(QStringLiteral("127.0.0.1")) && text.contains(QStringLiteral("stopped answering")),
            qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("no default printer")), qPrintable(text));
    }

    void oneJobAtATime()
    {
        if (!haveRealServer())
            QSKIP("no CUPS server: run scripts/start-print-queue.sh");
        HostileServer server(Manner::Late, 1s);
        qputenv("CUPS_SERVER", server.address());
        FakeServices fake;
        ReportWindow report(fake.services);
        ReportWindow other(fake.services);

        for (int click = 0; click < 4; ++click) {
            QTest::mouseClick(report.button, Qt::LeftButton);
            report.printer->print();
            QTest::qWait(100);
        }
        // Another window meanwhile is told that it has to wait its turn.
        QTest::mouseClick(other.button, Qt::LeftButton);
        QCOMPARE(other.finished->size(), 1);
        QCOMPARE(other.finished->first().first().toBool(), false);
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY2(fake.messages.first().text.contains(QStringLiteral("another report is still being printed")),
            qPrintable(fake.messages.first().text));
        QVERIFY(other.button->isEnabled());

        QTRY_COMPARE_WITH_TIMEOUT(report.finished->size(), 1, OutcomeWaitMs);
        QVERIFY(report.finished->first().first().toBool());
        QVERIFY(!PrintJob::underWay());
        QTest::qWait(500);
        QCOMPARE(report.finished->size(), 1);
        QCOMPARE(fake.messages.size(), 1);
    }

    void outcomeAfterTheWindowClosedIsDropped()
    {
        HostileServer server(Manner::Silent);
        qputenv("CUPS_SERVER", server.address());
        FakeServices fake;
        {
            ReportWindow report(fake.services);
            QTest::mouseClick(report.button, Qt::LeftButton);
            QTRY_VERIFY(server.connections() > 0);
        }
        // The job ends on its own once the server has been silent too long.
        QTRY_VERIFY_WITH_TIMEOUT(!PrintJob::underWay(), OutcomeWaitMs);
        QTest::qWait(200);
        QVERIFY(fake.messages.isEmpty());

        // And the next window prints again, rather than waiting on the old job.
        ReportWindow next(fake.services);
        QTest::mouseClick(next.button, Qt::LeftButton);
        QVERIFY(next.printer->isPrinting());
        QTRY_COMPARE_WITH_TIMEOUT(next.finished->size(), 1, OutcomeWaitMs);
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY2(fake.messages.first().text.contains(QStringLiteral("stopped answering")),
            qPrintable(fake.messages.first().text));
    }

    // Runs last: it ends the print workers as the program's end does.
    void unreadableSettingsLeaveNoThreadBehind()
    {
        // CUPS reads ~/.cups/client.conf; a pipe there blocks the open for
        // ever. The home folder is a scratch folder of this test.
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".cups")));
        QCOMPARE(
            ::mkfifo(QFile::encodeName(home.filePath(QStringLiteral(".cups/client.conf"))).constData(), 0600),
            0);
        const QByteArray realHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const auto restoreHome = qScopeGuard([&realHome] { qputenv("HOME", realHome); });
        FakeServices fake;
        ReportWindow report(fake.services);
        const int before = threadCount();

        for (int press = 1; press <= 5; ++press) {
            QTest::mouseClick(report.button, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(report.finished->size(), press, OutcomeWaitMs);
            QVERIFY2(threadCount() <= before + 1, qPrintable(QString::number(threadCount() - before)));
        }
        QCOMPARE(fake.messages.size(), 5);
        for (const MessageRequest& message : std::as_const(fake.messages))
            QVERIFY2(message.text.contains(QStringLiteral("stopped answering")), qPrintable(message.text));

        PrintJob::finishAll(2s);
        QVERIFY(!PrintJob::underWay());
        QTRY_VERIFY(threadCount() <= before);
    }
};

QTEST_MAIN(TestPrintHostileServers)
#include "tst_printhostileservers.moc"
