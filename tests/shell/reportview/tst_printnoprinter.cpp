/*
 * Checks printing when no print server can be reached. The print fails with one critical message
 * about the missing default printer, and the report's runs stay as they were. Any selection is
 * cleared and the scroll position is kept, both when the job starts and when its outcome comes
 * back. initTestCase runs once before the tests and points CUPS at a socket path that does not
 * exist.
 */
#include "FakeServices.h"
#include "PrintWait.h"
#include "ReportPrinter.h"
#include "ReportView.h"

#include <QPrinterInfo>
#include <QScrollBar>
#include <QSignalSpy>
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
        // Fails the whole run if a default printer is still found, since every test below relies
        // on there being none.
        QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    }

    void noPrinterIsReported()
    {
        RichTextBox box;
        box.insertRun({ false, 0x000000, QStringLiteral("Report text") });
        // Moving to 0 with KeepAnchor selects from the caret back to the start, so the print
        // begins with a selection that it must clear.
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(0, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        FakeServices fake;

        QVERIFY(!printAndWait(box, fake));
        QVERIFY(!box.textCursor().hasSelection());
        QCOMPARE(fake.messages.size(), 1);
        QCOMPARE(fake.messages.first().icon, QMessageBox::Critical);
        QVERIFY2(fake.messages.first().text.contains(QStringLiteral("no default printer")),
            qPrintable(fake.messages.first().text));
        // Every field of the one run must come through the failed print unchanged.
        QCOMPARE(box.runs(), (Runs { { false, 0x000000, QStringLiteral("Report text") } }));
    }

    void printLeavesTheViewWhereItWas_data()
    {
        QTest::addColumn<bool>("selection");
        QTest::newRow("caret at the end, view at the top") << false;
        QTest::newRow("part selected, view scrolled elsewhere") << true;
    }

    void printLeavesTheViewWhereItWas()
    {
        QFETCH(bool, selection);
        RichTextBox box;
        box.resize(300, 200);
        // Far more lines than a 300 by 200 box can show, so the scroll bar has a range to sit in
        // the middle of.
        for (int i = 0; i < 200; ++i)
            box.insertRun({ false, 0x000000, QStringLiteral("Line %1 of a long report\r\n").arg(i) });
        if (selection) {
            QTextCursor cursor = box.textCursor();
            cursor.setPosition(100);
            cursor.setPosition(140, QTextCursor::KeepAnchor);
            box.setTextCursor(cursor);
        }
        box.show();
        // Scroll bar values only hold once the box is laid out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QScrollBar* bar = box.verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum() / 2);
        const int where = bar->value();
        FakeServices fake;

        // Whatever the outcome, the view is left alone, both when the job
        // starts and when its outcome comes back.
        ReportPrinter printer(box, nullptr, fake.services, &box);
        QSignalSpy finished(&printer, &ReportPrinter::finished);
        printer.print();
        // Checked right after print() returns, and again once finished has fired.
        QVERIFY(!box.textCursor().hasSelection());
        QCOMPARE(bar->value(), where);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);

        QVERIFY(!box.textCursor().hasSelection());
        QCOMPARE(bar->value(), where);
    }
};

QTEST_MAIN(TestPrintNoPrinter)
#include "tst_printnoprinter.moc"
