/*
 * Tests saving a report as PDF through saveReport, with FakeServices answering the save dialog,
 * and reads the result back with the poppler tools pdfinfo, pdftotext, pdftoppm and pdffonts. The
 * helpers run those tools as processes: info picks one pdfinfo field, pageText extracts one page,
 * and pagesOf gives each page's non-blank lines without the trailing page number. savePdf sets the
 * default locale before saving, and cleanup restores the system locale after every test so no
 * paper choice carries over. The last test drives a real QFileDialog through ModalScript to pick
 * the format.
 */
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
    // A missing tool skips the whole case, because every test reads its result through one of
    // them.
    void initTestCase();
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void savedPdfCarriesTextTitleAndPaper_data();
    void savedPdfCarriesTextTitleAndPaper();
    void headingNamesTestDateAndPerson();
    void everyPageIsNumbered();
    void colourAndBoldAsOnScreen();
    void pagesBreakBetweenWhatBelongsTogether_data();
    void pagesBreakBetweenWhatBelongsTogether();
    void chartDrawsEachBarWithItsValue();
    void repeatedLineSaidOnceAtTheEnd();
    void foreignContentIsLeftAsItIs();
    void realDialogChoosesTheFormat_data();
    void realDialogChoosesTheFormat();

private:
    // The standard output of a poppler tool, empty when it failed.
    static QString run(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        process.start(tool, arguments);
        // Waits up to 30 seconds. A failed start, a timeout or a nonzero exit all give an empty
        // string, so a caller's comparison fails instead of reading partial output.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    static QString info(const QString& path, const QString& field)
    {
        // pdfinfo prints lines like "Pages:   1". The field name is everything before the first
        // colon, so names with spaces such as "Page size" match, and the value is the rest,
        // trimmed. A missing field or a failed run gives an empty string.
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
        // -f and -l set the first and last page to the same number, and "-" sends the text to
        // standard output.
        return run(QStringLiteral("pdftotext"),
            { QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), path,
                QStringLiteral("-") });
    }
    // Saves the box as PDF at the path through the seam, in the locale.
    static bool savePdf(RichTextBox& box, FakeServices& fake, const QString& path, const QString& locale,
        const QStringList& heading = {}, const DocumentExtras& extras = {})
    {
        // The default locale set here decides the paper size. The request's filter and suffix are
        // the rich-text ones, so the PDF choice comes only from the fake's saveFormat.
        QLocale::setDefault(QLocale(locale));
        fake.saveAnswer = path;
        fake.saveFormat = SaveFormat::Pdf;
        return saveReport(box,
            SaveDialogRequest { &box, QStringLiteral("Save"), QStringLiteral("Rich Text Format | *.rtf "),
                QStringLiteral("txt") },
            fake.services, heading, nullptr, extras);
    }
    // The text lines of each page, blank lines and the page number left out.
    static QList<QStringList> pagesOf(const QString& path)
    {
        QList<QStringList> pages;
        // The page count comes from pdfinfo, so a failed run yields no pages at all.
        const int count = info(path, QStringLiteral("Pages")).toInt();
        for (int page = 1; page <= count; ++page) {
            QStringList lines = pageText(path, page).split(QLatin1Char('\n'));
            lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
            // The last line is dropped only when it equals the page number, so a page whose footer
            // number is missing keeps its last text line.
            if (!lines.isEmpty() && lines.last().trimmed() == QString::number(page))
                lines.removeLast();
            pages.append(lines);
        }
        return pages;
    }
};

void TestSavePdf::initTestCase()
{
    for (const QString tool : { "pdfinfo", "pdftotext", "pdftoppm", "pdffonts" }) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(tool + QStringLiteral(" (poppler-utils) is not installed")));
    }
}

// Letter for the United States, Canada and Mexico whatever the language; A4 for the rest, the C
// locale included.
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
    // A title with non-ASCII letters and angle brackets checks how it is encoded. The .txt name
    // shows that the chosen format, not the extension, decides the content.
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
    // The file is a PDF whatever extension it was saved under.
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
    // The body line, ampersand and accented letter included, must appear exactly once for each of
    // the three filled entries.
    QCOMPARE(text.count(QStringLiteral("Body text of the report, caf\u00e9 & more.")), 3);
}

// A document found later in a folder says what it is: the test, the date
// and the person in its title and above the report; when it was made in its
// information; and no author, which would name the maker, not the user.
void TestSavePdf::headingNamesTestDateAndPerson()
{
    QTemporaryDir dir;
    FakeServices fake;
    // The fake clock fixes the time the file records as its creation date, so CreationDate can be
    // checked below.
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

    // The document title is the heading lines joined with a spaced em dash.
    QCOMPARE(info(path, QStringLiteral("Title")), heading.join(QStringLiteral(" \u2014 ")));
    QCOMPARE(info(path, QStringLiteral("Author")), QString());
    const QString created = info(path, QStringLiteral("CreationDate"));
    QVERIFY2(created.contains(QStringLiteral("Dec 13")) && created.contains(QStringLiteral("2026")),
        qPrintable(created));
    QStringList lines = pageText(path, 1).split(QLatin1Char('\n'));
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    // More than four lines, so lines.at(3) exists; the heading fills the first three, and the
    // report's own first heading follows.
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
    // 120 entries are enough to fill at least three pages.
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
        // Everything but the footer number is collected, so the heading check below covers the
        // whole document across page breaks.
        all += lines.mid(0, lines.size() - 1);
    }
    // Nothing lost between pages: every heading once, in order.
    const QStringList headings = all.filter(QStringLiteral("Heading "));
    // filter matches any line containing "Heading ", so a heading repeated at the top of a page
    // would raise the count above 120.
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
    // QFontInfo gives the family actually resolved for the document font. Spaces are removed to
    // match the font names pdffonts lists, and at least two matching lines are needed, one of them
    // bold.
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
            // The thresholds are loose to allow for anti-aliased edges; each comparison adds 0 or
            // 1, and each colour needs more than 20 pixels.
            magenta += c.red() > 200 && c.blue() > 200 && c.green() < 80;
            black += c.red() < 90 && c.green() < 90 && c.blue() < 90;
        }
    }
    QVERIFY2(magenta > 20 && black > 20, qPrintable(QStringLiteral("%1 %2").arg(magenta).arg(black)));
}

void TestSavePdf::pagesBreakBetweenWhatBelongsTogether_data()
{
    QTest::addColumn<int>("answerWords"); // how long each answer is
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("linesBefore"); // move the questions down the pages
    // Two rows shift the questions down by zero and by one line, so page ends fall at different
    // places within the question-answer pairs.
    for (int before = 0; before < 2; ++before)
        QTest::addRow("one-line answers, %d lines before", before) << 4 << 90 << before;
    QTest::newRow("answers of two or three lines") << 40 << 50 << 0;
    QTest::newRow("answers of five or six lines") << 95 << 30 << 0;
    QTest::newRow("answers of mixed length") << -1 << 50 << 0;
}

// A bold question ends no page: its answer follows it on the same page. A
// short answer is never split, so its first and last words share a page.
void TestSavePdf::pagesBreakBetweenWhatBelongsTogether()
{
    QFETCH(int, answerWords);
    QFETCH(int, questions);
    QFETCH(int, linesBefore);
    QTemporaryDir dir;
    FakeServices fake;
    RichTextBox box;
    for (int line = 0; line < linesBefore; ++line)
        box.insertRuns({ { false, 0x000000, QStringLiteral("Before the questions.\r\n") } });
    box.insertRuns({ { true, 0x008080, QStringLiteral("Questions-Answers\r\n\r\n") } });
    for (int q = 0; q < questions; ++q) {
        // A negative answerWords selects mixed lengths of 4 + (q·37) mod 90 words: q = 1 gives 41,
        // q = 2 gives 78, and q = 3 gives 4 + 111 mod 90 = 25.
        const int words = answerWords > 0 ? answerWords : 4 + (q * 37) % 90;
        // The StartN and EndN. markers frame each answer, so the page of its first and last word
        // can be found in the extracted text.
        QStringList answer { QStringLiteral("Start%1").arg(q) };
        for (int w = 0; w < words; ++w)
            answer += QStringLiteral("word");
        answer += QStringLiteral("End%1.").arg(q);
        box.insertRuns({ { true, 0x000000, QStringLiteral("Question %1 asks something?\r\n").arg(q) },
            { false, 0x000000, answer.join(QLatin1Char(' ')) + QStringLiteral("\r\n\r\n") } });
    }
    const QString path = dir.filePath(QStringLiteral("questions.pdf"));
    QVERIFY(savePdf(box, fake, path, QStringLiteral("de_DE"), { QStringLiteral("Vell Enneagram report") }));

    const QList<QStringList> pages = pagesOf(path);
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    static const QRegularExpression start(QStringLiteral("Start(\\d+)"));
    static const QRegularExpression end(QStringLiteral("End(\\d+)\\."));
    // −1 marks a marker not seen yet; a start that never appears fails the check below.
    QList<int> startPage(questions, -1);
    QList<int> endPage(questions, -1);
    int seen = 0;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        QVERIFY(!pages.at(page).isEmpty());
        // pagesOf has already removed blank lines and the page number, so last() is the page's
        // final text line. A question there would mean its answer begins on the next page.
        QVERIFY2(!pages.at(page).last().startsWith(QStringLiteral("Question ")),
            qPrintable(QStringLiteral("page %1 ends with %2").arg(page + 1).arg(pages.at(page).last())));
        for (const QString& line : pages.at(page)) {
            if (const QRegularExpressionMatch m = start.match(line); m.hasMatch())
                startPage[m.captured(1).toInt()] = int(page);
            if (const QRegularExpressionMatch m = end.match(line); m.hasMatch())
                endPage[m.captured(1).toInt()] = int(page);
            // Question lines are counted across all pages, to show none were dropped.
            seen += line.startsWith(QStringLiteral("Question "));
        }
    }
    // Nothing lost on the way.
    QCOMPARE(seen, questions);
    for (int q = 0; q < questions; ++q) {
        QVERIFY(startPage.at(q) >= 0);
        // Equal start and end pages mean no answer was split, even the longest at five or six
        // lines.
        QVERIFY2(startPage.at(q) == endPage.at(q), qPrintable(QStringLiteral("answer %1").arg(q)));
    }
}

void TestSavePdf::chartDrawsEachBarWithItsValue()
{
    QTemporaryDir dir;
    FakeServices fake;
    RichTextBox box;
    fillReport(box, 2);
    DocumentExtras extras;
    // Each bar gets a label, a value text, a share from 0 to 1 and a colour. The shares 1, 0.5 and
    // 0 check a full bar, a half bar and an empty one.
    extras.chart = { { QStringLiteral("The Reformer"), QStringLiteral("100%"), 1.0, QColor(255, 0, 0) },
        { QStringLiteral("The Helper"), QStringLiteral("50%"), 0.5, QColor(0, 160, 0) },
        { QStringLiteral("The Achiever"), QStringLiteral("0%"), 0.0, QColor(0, 0, 255) } };
    const QString path = dir.filePath(QStringLiteral("chart.pdf"));
    QVERIFY(savePdf(
        box, fake, path, QStringLiteral("de_DE"), { QStringLiteral("Vell Enneagram report") }, extras));

    // Under the heading and above the report, each name with its value.
    const QString text = pageText(path, 1).simplified();
    // Each search starts at the previous hit, which enforces the order: the heading, then each
    // label before its value, then the report's first heading.
    qsizetype at = text.indexOf(QStringLiteral("Vell Enneagram report"));
    QVERIFY2(at >= 0, qPrintable(text));
    for (const ChartBar& bar : extras.chart) {
        at = text.indexOf(bar.label, at);
        QVERIFY2(at >= 0, qPrintable(bar.label + QLatin1Char('\n') + text));
        at = text.indexOf(bar.value, at);
        QVERIFY2(at >= 0, qPrintable(bar.value + QLatin1Char('\n') + text));
    }
    QVERIFY(text.indexOf(QStringLiteral("Heading 0"), at) > at);

    // Each bar in its colour, as long as its share.
    QVERIFY(QProcess::execute(QStringLiteral("pdftoppm"),
                { QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), path, dir.filePath(QStringLiteral("page")) })
        == 0);
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    // For each colour, widest keeps the largest count of matching pixels in any one row, which is
    // the length of that bar in pixels.
    std::array<int, 3> widest {};
    for (int y = 0; y < page.height(); ++y) {
        std::array<int, 3> row {};
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            row[0] += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            row[1] += c.green() > 120 && c.red() < 60 && c.blue() < 60;
            row[2] += c.blue() > 200 && c.red() < 60 && c.green() < 60;
        }
        for (int i = 0; i < 3; ++i)
            widest[i] = std::max(widest[i], row[i]);
    }
    QVERIFY2(widest[0] > 100, qPrintable(QString::number(widest[0])));
    // The half share must be half the full bar within 4 pixels: a 300-pixel red bar needs a green
    // bar of 148 to 152.
    QVERIFY2(qAbs(widest[1] * 2 - widest[0]) <= 4,
        qPrintable(QStringLiteral("%1 %2").arg(widest[0]).arg(widest[1])));
    // A zero share must draw no blue pixel at all.
    QCOMPARE(widest[2], 0);
}

void TestSavePdf::repeatedLineSaidOnceAtTheEnd()
{
    QTemporaryDir dir;
    FakeServices fake;
    RichTextBox box;
    const QString footer = QStringLiteral("Report Generated By https://example.org");
    for (int i = 0; i < 3; ++i) {
        // All three sections end with the same footer line; the last one has no trailing break.
        box.insertRuns({ { true, 0xFF00FF, QStringLiteral("Section %1\r\n").arg(i) },
            { false, 0x000000, QStringLiteral("Reading %1\r\n").arg(i) },
            { false, 0x000000, footer + (i < 2 ? QStringLiteral("\r\n\r\n") : QString()) } });
    }
    const QByteArray rtf = toRtf(box);
    const QString path = dir.filePath(QStringLiteral("once.pdf"));
    // The footer is passed as the second member of DocumentExtras, with an empty chart. The page
    // must show it only once, after the last section.
    QVERIFY(savePdf(box, fake, path, QStringLiteral("de_DE"), {}, DocumentExtras { {}, footer }));

    const QList<QStringList> pages = pagesOf(path);
    QCOMPARE(pages.size(), 1);
    QStringList lines = pages.first();
    for (QString& line : lines)
        line = line.trimmed();
    QCOMPARE(lines,
        (QStringList { QStringLiteral("Section 0"), QStringLiteral("Reading 0"), QStringLiteral("Section 1"),
            QStringLiteral("Reading 1"), QStringLiteral("Section 2"), QStringLiteral("Reading 2"), footer }));
    // The box and its rich text keep every one.
    QCOMPARE(box.toPlainText().count(footer), 3);
    // The RTF taken before the save must equal the RTF after it, so saving leaves the box's
    // content as it was.
    QCOMPARE(toRtf(box), rtf);
}

void TestSavePdf::foreignContentIsLeftAsItIs()
{
    // Each input (empty, RTF text, and a short PDF-like trailer) must come back byte for byte
    // unchanged.
    const PdfDetails details { QStringLiteral("T"), QStringLiteral("C"), QLocale(), {}, {} };
    for (const QByteArray& content : { QByteArray(), QByteArray("{\\rtf1 trailer }"),
             QByteArray("%PDF-1.4\ntrailer\n<<\n/Info 1 0 R\n>>\nstartxref\n9\n%%EOF\n") })
        QCOMPARE(withInformation(content, details), content);
}

void TestSavePdf::realDialogChoosesTheFormat_data()
{
    // The filters list rich text first and PDF second, so one Down selects PDF, and Down then Up
    // returns to rich text.
    QTest::addColumn<QList<int>>("keys"); // pressed on the list of entries
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("pdf");
    const QList<int> none;
    const QList<int> down { Qt::Key_Down };
    // With no suffix typed, rich text takes the request's default suffix txt.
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
    // The fake's save-file-name hook is replaced by runSaveDialog, so saveReport opens a real
    // QFileDialog, which the script below operates.
    fake.services.saveFileName = runSaveDialog;
    RichTextBox box;
    fillReport(box, 2);
    ModalScript script;
    QStringList filters;
    // The script runs once the modal dialog appears. It records the filters, points the dialog at
    // the temporary folder, presses the keys on the type combo, types the name and confirms with
    // Return. A QVERIFY in here returns only from the lambda.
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
    // The request's filter text appears reformatted as the first entry, and the PDF entry is added
    // after it.
    QCOMPARE(filters,
        (QStringList {
            QStringLiteral("Rich Text Format ( *.rtf )"), QStringLiteral("PDF document (*.pdf)") }));
    // Exactly one file, hidden ones included, so no second or leftover file may stay in the
    // folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { saved });
    const QString path = dir.filePath(saved);
    // A PDF is checked by extracting its text; rich text must match toRtf byte for byte.
    if (pdf)
        QVERIFY(pageText(path, 1).contains(QStringLiteral("Heading 1")));
    else
        QCOMPARE(contentOf(path), toRtf(box));
}

QTEST_MAIN(TestSavePdf)
#include "tst_savepdf.moc"
