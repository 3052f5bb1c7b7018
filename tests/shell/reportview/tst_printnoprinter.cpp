#include "FakeServices.h"
#include "ReportView.h"

#include <QPrinterInfo>
#include <QTest>

// Printing with no printer at all: CUPS is pointed at a server that does not
// exist before anything asks it for printers.
class TestPrintNoPrinter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("CUPS_SERVER", "/nonexistent/vell-cups.sock");
        QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    }

    void noPrinterIsReported()
    {
        RichTextBox box;
        box.insertRun({ false, Qt::black, QStringLiteral("Report text") });
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(0, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        FakeServices fake;

        QVERIFY(!printReport(box, fake.services));
        QVERIFY(!box.textCursor().hasSelection());
        QCOMPARE(fake.messages.size(), 1);
        QCOMPARE(fake.messages.first().icon, QMessageBox::Critical);
        QVERIFY2(fake.messages.first().text.contains(QStringLiteral("no default printer")),
            qPrintable(fake.messages.first().text));
        QCOMPARE(box.runs(), (Runs { { false, Qt::black, QStringLiteral("Report text") } }));
    }
};

QTEST_MAIN(TestPrintNoPrinter)
#include "tst_printnoprinter.moc"
