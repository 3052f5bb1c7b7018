/*
 * Checks that printing a report fails quickly, with one critical message naming the server, when
 * the print server accepts connections but never replies. initTestCase opens a loopback listener
 * on a free port and points CUPS_SERVER at it before any test runs. The socket stays open until
 * cleanupTestCase, so the listener is there for the whole case.
 */
#include "FakeServices.h"
#include "ReportView.h"

#include <QElapsedTimer>
#include <QTest>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A print server that takes the connection and never answers: CUPS is
// pointed at a listener of this test, which accepts nothing and says
// nothing, before anything asks it for printers.
class TestPrintSilentServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        QVERIFY(m_listener >= 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The zeroed address leaves the port at zero, so the kernel picks a free one; getsockname
        // below reads back which.
        QCOMPARE(::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        // The kernel completes handshakes for the backlog without accept ever being called, so a
        // client sees a connected server that sends nothing.
        QCOMPARE(::listen(m_listener, 16), 0);
        socklen_t size = sizeof(address);
        QCOMPARE(::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(ntohs(address.sin_port)));
    }

    void cleanupTestCase() { ::close(m_listener); }

    void silentServerIsReportedWithinSeconds()
    {
        RichTextBox box;
        box.insertRun({ false, 0x000000, QStringLiteral("Report text") });
        FakeServices fake;
        QElapsedTimer clock;
        clock.start();

        QVERIFY(!printReport(box, fake.services));

        // The report must be given up on within eight seconds; the elapsed milliseconds are
        // printed on failure.
        QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(fake.messages.size(), 1);
        const QString text = fake.messages.first().text;
        QCOMPARE(fake.messages.first().icon, QMessageBox::Critical);
        QVERIFY2(
            text.contains(QStringLiteral("127.0.0.1")) && text.contains(QStringLiteral("does not answer")),
            qPrintable(text));
        // The message must blame the silent server, not fall back to the no-default-printer text.
        QVERIFY2(!text.contains(QStringLiteral("no default printer")), qPrintable(text));
    }

private:
    int m_listener = -1;
};

QTEST_MAIN(TestPrintSilentServer)
#include "tst_printsilentserver.moc"
