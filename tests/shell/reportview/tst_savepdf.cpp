#include "FakeServices.h"
#include "ModalScript.h"
#include "ReportPdf.h"
#include "ReportView.h"
#include "SaveDialog.h"
#include "SaveFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace SaveFixture;

// Reports saved as PDF, read back with the poppler tools a user would read
// them with.
class TestSavePdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void savedPdfCarriesTextTitleAndPaper_data();
    void savedPdfCarriesTextTitleAndPaper();
    void headingNamesTestDateAndPerson();
    void everyPageIsNumbered();
    void colourAndBoldAsOnScreen();
    void foreignContentIsLeftAsItIs();
    void realDialogChoosesTheFormat_data();
    void realDialogChoosesTheFormat();

private:
    // The standard output of a poppler tool, empty when it failed.
    static QString run(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        process.start(tool, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    static QString info(const QString& path, const QString& field)
    {
        static const QRegularExpression line(QStringLiteral("^([^:]+):\\s*(.*)$"));
        const QStringList lines = run(QStringLiteral("pdfinfo"), { path }).split(QLatin1Char('\n'));
        for (const QString& text : lines) {
            const QRegularExpressionMatch match = line.match(text);
            if (match.hasMatch() && match.captured(1) == field)
                return match.captured(2).trimmed();
        }
        return {};
    }
    static QString pageText(const QString& path, int page)
    {
        return run(QStringLiteral("pdftotext"),
            { QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), path,
                QStringLiteral("-") });
    }
    // Saves the box as PDF at the path through the seam, in the locale.
    static bool savePdf(RichTextBox& box, FakeServices& fake, const QString& path, const QString& locale)
    {
        QLocale::setDefault(QLocale(locale));
        fake.saveAnswer = path;
        fake.saveFormat = SaveFormat::Pdf;
        return saveReport(box,
            SaveDialogRequest { &box, QStringLiteral("Save"), QStringLiteral("Rich Text Format | *.rtf "),
                QStringLiteral("txt") },
            fake.services);
    }
};

void TestSavePdf::initTestCase()
{
    for (const QString tool : { "pdfinfo", "pdftotext", "pdftoppm", "pdffonts" }) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(tool + QStringLiteral(" (poppler-utils) is not installed")));
    }
}

void TestSavePdf::paperFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("Germany") << "de_DE" << QPageSize::A4;
    QTest::newRow("Britain") << "en_GB" << QPageSize::A4;
    QTest::newRow("United States") << "en_US" << QPageSize::Letter;
    QTest::newRow("Spanish in the United States") << "es_US" << QPageSize::Letter;
    QTest::newRow("Canada, metric but Letter") << "fr_CA" << QPageSize::Letter;
    QTest::newRow("Mexico") << "es_MX" << QPageSize::Letter;
    QTest::newRow("Spain") << "es_ES" << QPageSize::A4;
    QTest::newRow("plain C, the international paper") << "C" << QPageSize::A4;
}

void TestSavePdf::paperFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QPageSize::PageSizeId, paper);
    QCOMPARE(paperFor(QLocale(locale)).id(), paper);
}

void TestSavePdf::savedPdfCarriesTextTitleAndPaper_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pageSize");
    QTest::newRow("A4 in Germany") << "de_DE"
                                   << "Save Your Color Test Result"
                                   << "report.pdf"
                                   << "595 x 842 pts (A4)";
    QTest::newRow("Letter in the United States, any extension") << "en_US"
                                                                << "R\u00e9sum\u00e9 \u00f6 (1) <x>"
                                                                << "report.txt"
                                                                << "612 x 792 pts (letter)";
}

void TestSavePdf::savedPdfCarriesTextTitleAndPaper()
{
    QFETCH(QString, locale);
    QFETCH(QString, title);
    QFETCH(QString, name);
    QFETCH(QString, pageSize);
    QTemporaryDir dir;
    FakeServices fake;
    RichTextBox box;
    box.setWindowTitle(title);
    fillReport(box, 3);
    const QString path = dir.filePath(name);

    QVERIFY(savePdf(box, fake, path, locale));
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(fake.saveRequests.size(), 1);
    QVERIFY(fake.saveRequests.first().offerPdf);
    QVERIFY(contentOf(path).startsWith("%PDF-"));
    QCOMPARE(info(path, QStringLiteral("Title")), title);
    QCOMPARE(info(path, QStringLiteral("Author")), QString());
    QVERIFY2(
        info(path, QStringLiteral("Creator")).startsWith(QStringLiteral("Vell Vevivizared Ovor Ideve v")),
        qPrintable(info(path, QStringLiteral("Creator"))));
    QCOMPARE(info(path, QStringLiteral("Page size")), pageSize);
    QCOMPARE(info(path, QStringLiteral("Pages")), QStringLiteral("1"));
    const QString text = pageText(path, 1);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(text.contains(QStringLiteral("Heading %1").arg(i)), qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("Body text of the report, caf\u00e9 & more.")), 3);
}

// A document found later in a folder says what it is: the test, the date
// and the person in its title and above the report; when it was made in its
// information; and no author, which would name the maker, not the user.
void TestSavePdf::headingNamesTestDateAndPerson()
{
    QTemporaryDir dir;
    FakeServices fake;
    fake.now = QDateTime(QDate(2026, 12, 13), QTime(9, 0), Qt::UTC);
    RichTextBox box;
    box.setWindowTitle(QStringLiteral("Vell Graphology"));
    fillReport(box, 2);
    const QString path = dir.filePath(QStringLiteral("ann.pdf"));
    fake.saveAnswer = path;
    fake.saveFormat = SaveFormat::Pdf;
    const QStringList heading { QStringLiteral("Vell Graphology report"), QStringLiteral("Ann Smith"),
        QStringLiteral("13 December 2026") };
    QString savedTo;
    QVERIFY(saveReport(box,
        SaveDialogRequest { &box, QStringLiteral("Save"), QStringLiteral("Rich Text Format | *.rtf "),
            QStringLiteral("doc") },
        fake.services, heading, &savedTo));
    QCOMPARE(savedTo, path);

    QCOMPARE(info(path, QStringLiteral("Title")), heading.join(QStringLiteral(" \u2014 ")));
    QCOMPARE(info(path, QStringLiteral("Author")), QString());
    const QString created = info(path, QStringLiteral("CreationDate"));
    QVERIFY2(created.contains(QStringLiteral("Dec 13")) && created.contains(QStringLiteral("2026")),
        qPrintable(created));
    QStringList lines = pageText(path, 1).split(QLatin1Char('\n'));
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    QVERIFY(lines.size() > 4);
    QCOMPARE(lines.mid(0, 3), heading);
    QCOMPARE(lines.at(3).trimmed(), QStringLiteral("Heading 0"));
    // The box on screen keeps its own text.
    QVERIFY(!box.toPlainText().contains(QStringLiteral("Ann Smith")));
}

void TestSavePdf::everyPageIsNumbered()
{
    QTemporaryDir dir;
    FakeServices fake;
    RichTextBox box;
    fillReport(box, 120);
    const QString path = dir.filePath(QStringLiteral("long.pdf"));
    QVERIFY(savePdf(box, fake, path, QStringLiteral("de_DE")));

    const int pages = info(path, QStringLiteral("Pages")).toInt();
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    QStringList all;
    for (int page = 1; page <= pages; ++page) {
        QStringList lines = pageText(path, page).split(QLatin1Char('\n'));
        lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
        QVERIFY(!lines.isEmpty());
        // The number stands at the foot, after the page's text.
        QCOMPARE(lines.last().trimmed(), QString::number(page));
        all += lines.mid(0, lines.size() - 1);
    }
    // Nothing lost between pages: every heading once, in order.
    const QStringList headings = all.filter(QStringLiteral("Heading "));
    QCOMPARE(headings.size(), 120);
    for (int i = 0; i < 120; ++i)
        QCOMPARE(headings.at(i).trimmed(), QStringLiteral("Heading %1").arg(i));
}

void TestSavePdf::colourAndBoldAsOnScreen()
{
    QTemporaryDir dir;
    FakeServices fake;
    RichTextBox box;
    fillReport(box, 2);
    const QString path = dir.filePath(QStringLiteral("look.pdf"));
    QVERIFY(savePdf(box, fake, path, QStringLiteral("de_DE")));

    // The box's family, and a bold face of it beside the regular one, as
    // fonts of the file (embedded, so the text looks the same elsewhere).
    const QString fonts = run(QStringLiteral("pdffonts"), { path });
    const QFontInfo screen(box.document()->defaultFont());
    const QString family = QString(screen.family()).remove(QLatin1Char(' '));
    const QStringList lines = fonts.split(QLatin1Char('\n')).filter(family, Qt::CaseInsensitive);
    QVERIFY2(lines.size() >= 2, qPrintable(family + QLatin1Char('\n') + fonts));
    QVERIFY2(!lines.filter(QStringLiteral("Bold")).isEmpty(), qPrintable(fonts));
    for (const QString& line : lines)
        QVERIFY2(line.contains(QStringLiteral(" yes ")), qPrintable(fonts));

    // The headings' magenta and the body's black, drawn on white.
    QVERIFY(QProcess::execute(QStringLiteral("pdftoppm"),
                { QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), path, dir.filePath(QStringLiteral("page")) })
        == 0);
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    int magenta = 0;
    int black = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            magenta += c.red() > 200 && c.blue() > 200 && c.green() < 80;
            black += c.red() < 90 && c.green() < 90 && c.blue() < 90;
        }
    }
    QVERIFY2(magenta > 20 && black > 20, qPrintable(QStringLiteral("%1 %2").arg(magenta).arg(black)));
}

void TestSavePdf::foreignContentIsLeftAsItIs()
{
    const PdfDetails details { QStringLiteral("T"), QStringLiteral("C"), QLocale(), {}, {} };
    for (const QByteArray& content : { QByteArray(), QByteArray("{\\rtf1 trailer }"),
             QByteArray("%PDF-1.4\ntrailer\n<<\n/Info 1 0 R\n>>\nstartxref\n9\n%%EOF\n") })
        QCOMPARE(withInformation(content, details), content);
}

void TestSavePdf::realDialogChoosesTheFormat_data()
{
    QTest::addColumn<QList<int>>("keys"); // pressed on the list of entries
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("pdf");
    const QList<int> none;
    const QList<int> down { Qt::Key_Down };
    QTest::newRow("rich text as ever") << none << "report"
                                       << "report.txt" << false;
    QTest::newRow("PDF, no extension gets pdf") << down << "report"
                                                << "report.pdf" << true;
    QTest::newRow("PDF, a typed extension is kept") << down << "report.rtf"
                                                    << "report.rtf" << true;
    QTest::newRow("PDF, quotes are part of the name") << down << R"(my "best" report)"
                                                      << R"(my "best" report.pdf)" << true;
    QTest::newRow("PDF, then rich text again") << QList<int> { Qt::Key_Down, Qt::Key_Up } << "report"
                                               << "report.txt" << false;
}

void TestSavePdf::realDialogChoosesTheFormat()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(bool, pdf);
    QTemporaryDir dir;
    FakeServices fake;
    fake.services.saveFileName = runSaveDialog;
    RichTextBox box;
    fillReport(box, 2);
    ModalScript script;
    QStringList filters;
    script.expect<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        dialog->setDirectory(dir.path());
        auto* entries = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(entries && edit);
        for (const int key : keys)
            QTest::keyClick(entries, Qt::Key(key));
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
    });

    QVERIFY(saveReport(box,
        SaveDialogRequest { &box, QStringLiteral("Save"), QStringLiteral("Rich Text Format | *.rtf "),
            QStringLiteral("txt") },
        fake.services));
    QVERIFY2(script.finished() && script.failure().isEmpty(), qPrintable(script.failure()));
    QCOMPARE(filters,
        (QStringList {
            QStringLiteral("Rich Text Format ( *.rtf )"), QStringLiteral("PDF document (*.pdf)") }));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { saved });
    const QString path = dir.filePath(saved);
    if (pdf)
        QVERIFY(pageText(path, 1).contains(QStringLiteral("Heading 1")));
    else
        QCOMPARE(contentOf(path), toRtf(box));
}

QTEST_MAIN(TestSavePdf)
#include "tst_savepdf.moc"
