/*
 * GUI tests of the report window that Save opens from the result page. They check its size and
 * placement in twips, its rich text against ResultSections::reportRuns, its links, that it opens
 * only once, how it closes, saving to RTF through a save dialog, and printing. init drives a whole
 * colour test through ColorTestDriver to the result page and opens the report, and cleanup drops
 * the driver, so each test starts from that point. The driver's FakeServices supplies scripted
 * answers and records opened URLs, save requests and messages for the tests to check.
 */
#include "ColorReportWindow.h"
#include "ColorTestDriver.h"
#include "ReportPrinter.h"
#include "ReportView.h"
#include "ResultPage.h"
#include "ResultSections.h"
#include "Twips.h"
#include "WebPages.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>

class TestColorReport : public QObject
{
    Q_OBJECT

private slots:
    // Qt's test mode keeps standard paths away from the user's own locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void reportWindowShowsTheWholeResult();
    void saveAgainBringsTheOpenWindowToTheFront();
    void openReportFollowsANewResult();
    void closingTheReportBringsTheLauncherBack_data();
    void closingTheReportBringsTheLauncherBack();
    void launcherClosesBothWindows();
    void savedFileIsRichText();
    void cancelledSaveWritesNothing();
    void printLeavesTheReportAsItWas();

private:
    // Returns null when no report window is open, and several tests depend on that.
    ColorReportWindow* report() const { return m_driver->main().testWindow<ColorReportWindow>(); }
    RichTextBox* reportBox() const { return report()->findChild<RichTextBox*>(QStringLiteral("RTB")); }
    // Like the driver's click, false (and why) when the report window has no
    // such control shown.
    [[nodiscard]] bool clickInReport(const QString& name)
    {
        // Returns false with a warning when the report, or the named widget, is missing or hidden.
        // The QVERIFY around each call then fails with that warning as the reason.
        QWidget* widget = report() ? report()->findChild<QWidget*>(name) : nullptr;
        if (!widget || !widget->isVisible()) {
            qWarning("cannot click %s in the report window", qPrintable(name));
            return false;
        }
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, 3));
        return true;
    }

    std::unique_ptr<ColorTestDriver> m_driver;
};

void TestColorReport::init()
{
    // First ranking the worked example, the second the other way round.
    m_driver = std::make_unique<ColorTestDriver>();
    m_driver->launch();
    // The second ranking reverses the worked example, and reachResult returns false if the result
    // page is not reached.
    QList<int> reversed = workedExample();
    std::reverse(reversed.begin(), reversed.end());
    QVERIFY(m_driver->reachResult(workedExample(), reversed));
    QVERIFY(m_driver->isShown("fraResult"));
    // The report window exists only after Save is clicked on the result page.
    QVERIFY(!report());
    QVERIFY(m_driver->click("cmdSave"));
    QVERIFY(report());
}

void TestColorReport::cleanup()
{
    // Each test gets a new driver from init.
    m_driver.reset();
}

void TestColorReport::reportWindowShowsTheWholeResult()
{
    ColorReportWindow* window = report();
    QCOMPARE(window->windowTitle(), QStringLiteral("Vell Color Test"));
    QVERIFY(window->isVisible());
    // The sizes and places below are given in twips and converted by Twips.
    QCOMPARE(window->size(), Twips::size(7725, 7620));
    QVERIFY(!(window->subWindow()->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->subWindow()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(reportBox()->geometry(), Twips::rect(30, 390, 7665, 6135));
    QCOMPARE(reportBox()->font().pointSizeF(), 9.75);
    QVERIFY(window->menuBarActions().isEmpty());
    QCOMPARE(m_driver->main().mdiArea()->activeSubWindow(), window->subWindow());
    QVERIFY(m_driver->form());
    QVERIFY(!m_driver->main().isLauncherPanelVisible());

    const QStringList texts = m_driver->form()->resultPage()->resultTexts();
    QCOMPARE(texts.size(), 10);
    // Titles use magenta here.
    QCOMPARE(reportBox()->runs(), mergedRuns(ResultSections::reportRuns(texts, rgb(128, 0, 128))));
    const QString plain = reportBox()->toPlainText();
    // In the plain text, the runs' \r\n breaks read as \n.
    QVERIFY(
        plain.startsWith(QStringLiteral("Your Desired Objectives: \n") + texts.at(0) + "\n\n" + texts.at(1)));
    QVERIFY(
        plain.contains(QStringLiteral("\n\nYour Actual Problem: \n") + texts.at(8) + "\n\n" + texts.at(9)));

    // Button places are given in twips as x, y, width and height.
    const struct
    {
        const char* name;
        const char* text;
        QRect place;
    } buttons[] = { { "cmdSave", "&Save", QRect(5377, 6570, 1125, 345) },
        { "cmdPrint", "&Print", QRect(6555, 6570, 1125, 345) } };
    for (const auto& button : buttons) {
        const auto* widget = window->findChild<QAbstractButton*>(button.name);
        QCOMPARE(widget->text(), QString::fromLatin1(button.text));
        QCOMPARE(widget->geometry(),
            Twips::rect(button.place.x(), button.place.y(), button.place.width(), button.place.height()));
    }
    QCOMPARE(window->findChild<QLabel*>("Label14")->text(), WebPages::forumSlogan());
    QCOMPARE(window->findChild<QLabel*>("Label1")->text(),
        "Click Here To Visit " + WebPages::forumAddress() + " Now");
    QCOMPARE(window->findChild<QLabel*>("Label7")->text(), WebPages::fullBrandingLong());
    QVERIFY(clickInReport("Label14"));
    QVERIFY(clickInReport("Label1"));
    QVERIFY(clickInReport("Label7"));
    // The first two labels both open the home page and the third opens the full branding page,
    // recorded in click order.
    QCOMPARE(m_driver->fake().openedUrls,
        QList<QUrl>({ QUrl(WebPages::address(WebPage::HomePage)), QUrl(WebPages::address(WebPage::HomePage)),
            QUrl(WebPages::address(WebPage::FullBrandingPage)) }));
}

void TestColorReport::saveAgainBringsTheOpenWindowToTheFront()
{
    // A QPointer goes null if the window is deleted, which makes the comparison below meaningful.
    QPointer<ColorReportWindow> first = report();
    m_driver->form()->bringToFront();
    QCOMPARE(m_driver->main().mdiArea()->activeSubWindow(), m_driver->form()->subWindow());

    QVERIFY(m_driver->click("cmdSave"));
    QCOMPARE(report(), first.data());
    QCOMPARE(m_driver->main().mdiArea()->activeSubWindow(), first->subWindow());
    // A second Save reuses the open window and brings it to the front rather than building
    // another.
    QCOMPARE(m_driver->main().findChildren<ColorReportWindow*>().size(), 1);
}

void TestColorReport::openReportFollowsANewResult()
{
    // The report window stays open while the test starts again by Back; the
    // new result must not leave it showing the old one.
    const QStringList before = m_driver->form()->resultPage()->resultTexts();
    QPointer<ColorReportWindow> window = report();
    m_driver->form()->bringToFront();
    // Starting again over an unsaved result asks first.
    m_driver->fake().answers = { QMessageBox::Yes };
    QVERIFY(m_driver->click("cmdBack"));
    // With the same ranking twice, the texts differ from those of init's run.
    QVERIFY(m_driver->reachResult(workedExample(), workedExample()));

    const QStringList after = m_driver->form()->resultPage()->resultTexts();
    QVERIFY(after != before);
    QCOMPARE(report(), window.data());
    QCOMPARE(reportBox()->runs(), mergedRuns(ResultSections::reportRuns(after, rgb(128, 0, 128))));
}

void TestColorReport::closingTheReportBringsTheLauncherBack_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("close box") << false;
    QTest::newRow("Esc") << true;
}

void TestColorReport::closingTheReportBringsTheLauncherBack()
{
    QFETCH(bool, escape);
    // Esc is sent with the report box focused. The other row closes the MDI subwindow directly.
    if (escape) {
        report()->activateWindow();
        reportBox()->setFocus();
        QTest::keyClick(reportBox(), Qt::Key_Escape);
    } else {
        report()->subWindow()->close();
    }
    // The window may be deleted later than the close, so the check waits until report() is null.
    QTRY_VERIFY(!report());
    QVERIFY(m_driver->main().isLauncherPanelVisible());
    QVERIFY(m_driver->form());
    QVERIFY(m_driver->isShown("fraResult"));

    // A new report window is built from the result again.
    QVERIFY(m_driver->click("cmdSave"));
    QVERIFY(report());
    QVERIFY(reportBox()->toPlainText().startsWith(QStringLiteral("Your Desired Objectives: ")));
}

void TestColorReport::launcherClosesBothWindows()
{
    QPointer<ColorReportWindow> old = report();
    // Launching again over an unsaved result asks first. The Yes answer lets it close the report
    // and send the form back to the colour boxes.
    m_driver->fake().answers = { QMessageBox::Yes };
    m_driver->launch();
    QTRY_VERIFY(!old);
    QVERIFY(!report());
    QVERIFY(m_driver->form());
    QVERIFY(m_driver->isShown("fraColorBoxes"));
    QVERIFY(!m_driver->main().isLauncherPanelVisible());
}

void TestColorReport::savedFileIsRichText()
{
    // unrtf turns the saved file into HTML so its text and colours can be checked.
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty())
        QSKIP("unrtf, the RTF reader of these tests, is not installed");
    FakeServices& fake = m_driver->fake();
    // The file is named .txt, matching the dialog's default extension, yet its content must be
    // RTF.
    const QString path = fake.scratch.filePath(QStringLiteral("My Color Result.txt"));
    fake.saveAnswer = path;
    QVERIFY(clickInReport("cmdSave"));

    QCOMPARE(fake.saveRequests.size(), 1);
    const SaveDialogRequest& request = fake.saveRequests.constFirst();
    QCOMPARE(request.title, QStringLiteral("Save Your Color Test Result"));
    QCOMPARE(request.filter, QStringLiteral("Rich Text Format | *.rtf"));
    QCOMPARE(request.defaultExtension, QStringLiteral("txt"));
    QCOMPARE(request.parent, report());
    QVERIFY(fake.messages.isEmpty());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("{\\rtf1"));

    QProcess reader;
    reader.start(unrtf, { QStringLiteral("--html"), path });
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    // simplified collapses line breaks, so the searches below do not depend on how unrtf wraps
    // lines.
    const QString html = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    const QStringList texts = m_driver->form()->resultPage()->resultTexts();
    for (int section = 1; section <= 5; ++section)
        QVERIFY2(html.contains(ResultSections::reportTitle(section).trimmed()), qPrintable(html.left(400)));
    // The texts run long; their first words and last words are enough.
    for (const QString& text : texts) {
        // The HTML escapes special characters, so the expected slices are escaped too.
        QVERIFY2(html.contains(text.left(40).toHtmlEscaped()), qPrintable(text.left(40)));
        QVERIFY2(html.contains(text.right(30).toHtmlEscaped()), qPrintable(text.right(30)));
    }
    // The magenta titles appear as #800080, and at least one run is in bold.
    QVERIFY(html.contains(QLatin1String("#800080"), Qt::CaseInsensitive));
    QVERIFY(html.contains(QLatin1String("<b>")));
}

void TestColorReport::cancelledSaveWritesNothing()
{
    FakeServices& fake = m_driver->fake();
    // An empty answer means the dialog was cancelled.
    fake.saveAnswer.clear();
    const Runs before = reportBox()->runs();
    QVERIFY(clickInReport("cmdSave"));
    QCOMPARE(fake.saveRequests.size(), 1);
    QVERIFY(fake.messages.isEmpty());
    // Neither a file nor any change to the report text may follow a cancelled save.
    QVERIFY(QDir(fake.scratch.path()).entryList(QDir::Files).filter(QStringLiteral(".txt")).isEmpty());
    QCOMPARE(reportBox()->runs(), before);
}

void TestColorReport::printLeavesTheReportAsItWas()
{
    RichTextBox* box = reportBox();
    const Runs before = box->runs();
    QTextCursor cursor = box->textCursor();
    // A selection from characters 5 to 40 is made before printing, so the test can show that Print
    // clears it.
    cursor.setPosition(5);
    cursor.setPosition(40, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    QVERIFY(box->textCursor().hasSelection());
    auto* printer = report()->findChild<ReportPrinter*>();
    QVERIFY(printer);
    QVERIFY(clickInReport("cmdPrint"));
    QVERIFY(!box->textCursor().hasSelection());
    // The job runs on while the window stays usable.
    QVERIFY(printer->isPrinting());
    // Printing finishes asynchronously, and the text must come out of it unchanged.
    QTRY_VERIFY_WITH_TIMEOUT(!printer->isPrinting(), 60000);
    QCOMPARE(box->runs(), before);
    // The job went out, or the missing printer was said: never a silent loss.
    const bool noPrinter = QPrinterInfo::defaultPrinter().isNull();
    QCOMPARE(m_driver->fake().messages.size(), noPrinter ? 1 : 0);
}

// Widgets need a full application.
QTEST_MAIN(TestColorReport)
#include "tst_colorreport.moc"
