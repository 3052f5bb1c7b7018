/*
 * Tests report printing against a real CUPS spooler and a PDF file. One test prints a 120-section
 * report straight to a PDF file, then uses pdfinfo, pdftoppm and pdftotext to check that every
 * page carries ink and every section's text is there. Another prints on the default queue and
 * waits until the queue's PDF has the page count that the same page layout gives when printed to a
 * file. The last adds a queue that rejects jobs and expects one critical message naming it. Each
 * test skips when the tools, a default printer or administrator rights are missing.
 */
#include "FakeServices.h"
#include "PrintWait.h"
#include "ReportPrinter.h"
#include "ReportView.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Prints through the real spooler: scripts/start-print-queue.sh starts CUPS
// with the CUPS-PDF queue as the default printer. That queue's PDFs hold the
// pages as pictures, so the text itself is checked on a PDF file printed
// through the same code.
class TestPrintReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfFileHoldsTheWholeReport();
    void printsOnTheDefaultQueue();
    void refusedJobIsReported();

private:
    // Waits up to 60 s and only then reads standard output. exitCode gets -1 when the process did
    // not exit normally, so a crash never reads as a zero exit.
    static QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(60000);
        if (exitCode)
            *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // Takes the number from pdfinfo's "Pages:" line, so "Pages:   3" gives 3. It gives -1 when
    // there is no such line, as for a missing file.
    static int pageCount(const QString& pdf)
    {
        const QString info = run(QStringLiteral("pdfinfo"), { pdf });
        const auto match = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(info);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    // Pages that carry some ink, rendered small.
    static int inkedPages(const QString& pdf)
    {
        QTemporaryDir dir;
        run(QStringLiteral("pdftoppm"),
            { QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), pdf,
                dir.filePath(QStringLiteral("page")) });
        int inked = 0;
        // pdftoppm writes one PNG per page under the given prefix, so each PNG in the scratch
        // folder is one page.
        QDirIterator pages(dir.path(), { QStringLiteral("*.png") });
        while (pages.hasNext()) {
            const QImage image(pages.next());
            bool ink = false;
            for (int y = 0; y < image.height() && !ink; ++y) {
                for (int x = 0; x < image.width() && !ink; ++x)
                    ink = qGray(image.pixel(x, y)) < 128;
            }
            inked += ink ? 1 : 0;
        }
        return inked;
    }
    // Each of the 120 sections is a heading, a body line and a blank line, with a final run after
    // them. That is far more than one page, so the tests can ask for at least three.
    static void fillLongReport(RichTextBox& box)
    {
        for (int i = 1; i <= 120; ++i)
            box.insertRuns({ { true, rgb(0, 128, 0), QStringLiteral("Section %1\r\n").arg(i) },
                { false, 0x000000,
                    QStringLiteral("Body of section %1, a line of report text.\r\n\r\n").arg(i) } });
        box.insertRun({ true, 0x000000, QStringLiteral("The end") });
    }
    // Gives each test a selection to start from, which printing must clear.
    static void selectPart(RichTextBox& box)
    {
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(20);
        cursor.setPosition(60, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
    }
    // The PDF that the print queue writes for a job of this title.
    static QString queueOutput(const QString& title);
    static int expectedPages(RichTextBox& box, const QPrinterInfo& printerInfo);

    // Set once in initTestCase. The two PDF tests skip unless all three tools were found.
    bool m_haveTools = false;
};

void TestPrintReport::initTestCase()
{
    m_haveTools = !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

void TestPrintReport::pdfFileHoldsTheWholeReport()
{
    if (!m_haveTools)
        QSKIP("poppler-utils are not installed (scripts/install-deps.sh installs them)");
    RichTextBox box;
    fillLongReport(box);
    selectPart(box);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
    printWholeReport(box, printer);

    QVERIFY(!box.textCursor().hasSelection());
    const int pages = pageCount(printer.outputFileName());
    // At least three pages, with every page inked, so no blank page slipped in between.
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    QCOMPARE(inkedPages(printer.outputFileName()), pages);
    const QString text = run(QStringLiteral("pdftotext"), { printer.outputFileName(), QStringLiteral("-") });
    for (int i = 1; i <= 120; ++i) {
        // The newline after the number keeps "Section 1" from matching inside "Section 10" or
        // "Section 120".
        QVERIFY2(text.contains(QStringLiteral("Section %1\n").arg(i)), qPrintable(QString::number(i)));
        QVERIFY(text.contains(QStringLiteral("Body of section %1, a line of report text.").arg(i)));
    }
    QVERIFY(text.contains(QStringLiteral("The end")));
}

QString TestPrintReport::queueOutput(const QString& title)
{
    // CUPS-PDF writes into the job owner's ~/PDF, or into its spool folder
    // for anonymous jobs, naming the file after the job's title.
    const QStringList folders { QDir::homePath() + QStringLiteral("/PDF"),
        QStringLiteral("/var/spool/cups-pdf") };
    for (const QString& folder : folders) {
        // The title may sit anywhere in the file name, and subfolders are searched too. A match
        // under the home folder wins over the spool folder.
        QDirIterator files(
            folder, { QStringLiteral("*%1*.pdf").arg(title) }, QDir::Files, QDirIterator::Subdirectories);
        if (files.hasNext())
            return files.next();
    }
    return {};
}

int TestPrintReport::expectedPages(RichTextBox& box, const QPrinterInfo& printerInfo)
{
    // The same pages as on the queue: its page layout, printed to a file.
    const QPrinter queue(printerInfo, QPrinter::HighResolution);
    QTemporaryDir dir;
    QPrinter file(QPrinter::HighResolution);
    file.setOutputFormat(QPrinter::PdfFormat);
    file.setOutputFileName(dir.filePath(QStringLiteral("expected.pdf")));
    // The queue's page layout makes the file break its pages where the queue should. The file
    // printer's own default page size could give a different count.
    file.setPageLayout(queue.pageLayout());
    printWholeReport(box, file);
    return pageCount(file.outputFileName());
}

void TestPrintReport::printsOnTheDefaultQueue()
{
    if (!m_haveTools)
        QSKIP("poppler-utils are not installed (scripts/install-deps.sh installs them)");
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        QSKIP("no default printer: run scripts/start-print-queue.sh to start CUPS with a PDF queue");

    QWidget window;
    // The process id and the current milliseconds make the title unique, so a PDF left from an
    // earlier run is not taken for this job's output.
    const QString title = QStringLiteral("VellPrintTest%1x%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(QDateTime::currentMSecsSinceEpoch());
    window.setWindowTitle(title);
    auto* box = new RichTextBox(&window);
    fillLongReport(*box);
    selectPart(*box);
    FakeServices fake;

    QVERIFY(printAndWait(*box, fake));
    QVERIFY(fake.messages.isEmpty());
    QVERIFY(!box->textCursor().hasSelection());

    // The queue converts the job in the background: wait until its PDF is
    // there and complete.
    const int expected = expectedPages(*box, printerInfo);
    QVERIFY(expected >= 3);
    QString output;
    QElapsedTimer waited;
    waited.start();
    // Polls every 250 ms for up to a minute. A file found while the queue is still writing may
    // show fewer pages, so the loop keeps going until the count matches. After a timeout, the
    // checks below report what was found.
    while (waited.elapsed() < 60000) {
        output = queueOutput(title);
        if (!output.isEmpty() && pageCount(output) == expected)
            break;
        QTest::qWait(250);
    }
    QVERIFY2(!output.isEmpty(), "the print queue wrote no PDF for the job");
    QCOMPARE(pageCount(output), expected);
    QCOMPARE(inkedPages(output), expected);
    // Removed so that the queue's folders do not fill up over repeated runs.
    QFile::remove(output);
}

void TestPrintReport::refusedJobIsReported()
{
    // A second queue that refuses jobs, made the default of this process
    // only (CUPS reads LPDEST at every call).
    if (QPrinterInfo::defaultPrinter().isNull())
        QSKIP("no CUPS server: run scripts/start-print-queue.sh");
    // Takes the first model that lpinfo lists for the PDF driver, to build the new queue on.
    const QString ppd = run(QStringLiteral("sh"),
        { QStringLiteral("-c"), QStringLiteral("lpinfo -m 2>/dev/null | awk '/CUPS-PDF/ {print $1; exit}'") })
                            .trimmed();
    int exitCode = -1;
    run(QStringLiteral("lpadmin"),
        { QStringLiteral("-p"), QStringLiteral("VellRefuse"), QStringLiteral("-E"), QStringLiteral("-v"),
            QStringLiteral("cups-pdf:/"), QStringLiteral("-m"), ppd },
        &exitCode);
    if (exitCode != 0)
        QSKIP("cannot add a print queue here (lpadmin needs administrator rights)");
    // Set up before cupsreject, so that whichever check fails below, LPDEST is cleared and the
    // queue is removed when the test returns.
    const auto removeQueue = qScopeGuard([] {
        qunsetenv("LPDEST");
        QProcess::execute(QStringLiteral("lpadmin"), { QStringLiteral("-x"), QStringLiteral("VellRefuse") });
    });
    // The queue stays enabled but refuses new jobs, so the print reaches a printer and is turned
    // away, rather than finding none.
    run(QStringLiteral("cupsreject"), { QStringLiteral("VellRefuse") }, &exitCode);
    QCOMPARE(exitCode, 0);
    qputenv("LPDEST", "VellRefuse");
    // Confirms that the LPDEST override took effect for this process before anything is printed.
    QCOMPARE(QPrinterInfo::defaultPrinterName(), QStringLiteral("VellRefuse"));

    RichTextBox box;
    box.insertRun({ false, 0x000000, QStringLiteral("A report nobody will print.") });
    FakeServices fake;
    QVERIFY(!printAndWait(box, fake));
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages.first().icon, QMessageBox::Critical);
    // The message must name the refusing queue and say that it is not accepting jobs.
    QVERIFY2(fake.messages.first().text.contains(QStringLiteral("VellRefuse"))
            && fake.messages.first().text.contains(QStringLiteral("not accepting jobs")),
        qPrintable(fake.messages.first().text));
}

QTEST_MAIN(TestPrintReport)
#include "tst_printreport.moc"
