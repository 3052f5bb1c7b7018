/*
 * Runs the colour test end to end through ColorTestDriver, with result keeping on or off, and
 * checks what the keeping store holds afterwards: kept results, drafts of an unfinished test, and
 * a report reopened from a kept result. Tests set the fake's answers before a step that asks a
 * question, then count and read its messages afterwards. Several tests unload the test window and
 * launch again to see what a new start offers.
 */
#include "ColorKeeping.h"
#include "ColorRankings.h"
#include "ColorReportWindow.h"
#include "ColorTestDriver.h"
#include "KeepingChoice.h"
#include "ReportView.h"
#include "ResultKeeping.h"
#include "ResultPage.h"

#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTest>

namespace {

// The runs without their paragraph breaks, which a box read back from rich
// text may join to the run before or after: what is left is every
// character's look.
Runs lookOf(const Runs& runs)
{
    Runs look;
    for (Run run : runs) {
        // A run that held only breaks is dropped instead of appended.
        run.text.remove(QStringLiteral("\r\n"));
        if (!run.text.isEmpty())
            appendMerged(look, run);
    }
    return look;
}

} // namespace

class TestColorKeeping : public QObject
{
    Q_OBJECT

private slots:
    // Test mode keeps kept-result files out of the user's own standard locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void keepingOffKeepsNothing()
    {
        ColorTestDriver driver;
        driver.launch();
        QVERIFY(driver.reachResult(workedExample(), workedExample()));
        KeepResultBox* box = driver.form()->keepBox();
        // With keeping off, the box still shows, unchecked, and no results file is written.
        QVERIFY(box->isVisible());
        QVERIFY(!box->isChecked());
        // Said in the box's visible text, which fits its room in the row.
        QCOMPARE(box->text(), QStringLiteral("This result isn't kept"));
        // On failure the message prints the hint's width, to show how far the text runs past the
        // box.
        QVERIFY2(
            box->sizeHint().width() <= box->width(), qPrintable(QString::number(box->sizeHint().width())));
        QCOMPARE(box->accessibleName(), QStringLiteral("Keep this result"));
        QVERIFY(!QFile::exists(driver.fake().services.keeping->resultsFile()));
    }

    void keepingOnKeepsTheFinishedResultAndOpensItUnchanged()
    {
        ColorTestDriver driver;
        ResultKeeping& keeping = *driver.fake().services.keeping;
        keeping.setOn(true);
        // The colour test is registered with keeping before launch. The second ranking is the
        // first one reversed, so the two rankings differ.
        ColorKeeping::registerTest(keeping, driver.module());
        driver.launch();
        QList<int> reversed = workedExample();
        std::reverse(reversed.begin(), reversed.end());
        QVERIFY(driver.reachResult(workedExample(), reversed));

        const QList<KeptResult> kept = keeping.store().allResults();
        QCOMPARE(kept.size(), 1);
        const KeptResult& result = kept.first();
        QCOMPARE(result.test, QStringLiteral("color"));
        QJsonArray first;
        QJsonArray second;
        for (int i = 0; i < 8; ++i) {
            first.append(workedExample().at(i));
            second.append(reversed.at(i));
        }
        QCOMPARE(result.inputs.value(QStringLiteral("firstRanking")).toArray(), first);
        QCOMPARE(result.inputs.value(QStringLiteral("secondRanking")).toArray(), second);
        QCOMPARE(result.result.value(QStringLiteral("pairKeys")).toArray().size(), 10);
        QVERIFY(result.started <= result.finished);
        // Reversed, the second ranking starts with grey and ends with yellow, the two colours this
        // headline names.
        QVERIFY2(result.headline.startsWith(QStringLiteral("Favourite grey, rejected yellow")),
            qPrintable(result.headline));
        QVERIFY(driver.form()->keepBox()->isChecked());
        QCOMPARE(driver.form()->keepBox()->keptId(), result.id);

        // Reopened, the report reads as the report window shows a fresh one.
        QVERIFY(driver.click("cmdSave"));
        auto* fresh = driver.main().testWindow<ColorReportWindow>();
        const QString shown = fresh->findChild<RichTextBox*>()->toPlainText();
        const Runs runs = fresh->findChild<RichTextBox*>()->runs();
        fresh->unload();
        keeping.test(QStringLiteral("color"))->openReport(driver.main(), result);
        auto* reopened = driver.main().testWindow<ColorReportWindow>();
        QVERIFY(reopened && reopened->isVisible());
        QCOMPARE(reopened->findChild<RichTextBox*>()->toPlainText(), shown);
        // Bold and colour as well as the words.
        QCOMPARE(lookOf(reopened->findChild<RichTextBox*>()->runs()), lookOf(runs));
    }

    void theResultPageBoxTurnsKeepingOnAndOff_data()
    {
        QTest::addColumn<bool>("clicked"); // or toggled, as a screen reader does
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("keptAfter");
        QTest::newRow("clicked, kept results left") << true << QMessageBox::No << true;
        QTest::newRow("clicked, kept results deleted") << true << QMessageBox::Yes << false;
        QTest::newRow("toggled, kept results deleted") << false << QMessageBox::Yes << false;
    }

    void theResultPageBoxTurnsKeepingOnAndOff()
    {
        QFETCH(bool, clicked);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, keptAfter);
        ColorTestDriver driver;
        ResultKeeping& keeping = *driver.fake().services.keeping;
        driver.launch();
        QVERIFY(driver.reachResult(workedExample(), workedExample()));
        KeepResultBox* box = driver.form()->keepBox();
        // Each row uses one way of changing the box, click() or toggle(), for all three changes.
        const auto change = [&] { clicked ? box->click() : box->toggle(); };
        change();
        // QTRY_VERIFY retries while processing events, so the check passes once the change has
        // taken effect.
        QTRY_VERIFY(keeping.isOn());
        QCOMPARE(keeping.store().count(), 1); // the result on show
        QCOMPARE(box->text(), QStringLiteral("This result is kept"));
        QVERIFY(box->sizeHint().width() <= box->width());
        QCOMPARE(box->accessibleDescription(), QStringLiteral("This result is kept on this computer."));

        // Turning keeping off asks whether to delete; the line says what
        // became of the result on show.
        driver.fake().answers = { answer };
        change();
        QTRY_VERIFY(!keeping.isOn());
        QVERIFY(!box->isChecked());
        QCOMPARE(driver.fake().messages.size(), 1);
        QCOMPARE(keeping.store().count(), keptAfter ? 1 : 0);
        QCOMPARE(box->text(),
            keptAfter ? QStringLiteral("This result is kept") : QStringLiteral("This result isn't kept"));

        // On again: the result on show is kept once.
        change();
        QTRY_VERIFY(keeping.isOn());
        QCOMPARE(keeping.store().count(), 1);
        QCOMPARE(box->text(), QStringLiteral("This result is kept"));
    }

    void anInterruptedTestWaitsTheFullMinuteAgain()
    {
        ColorTestDriver driver;
        ResultKeeping& keeping = *driver.fake().services.keeping;
        keeping.setOn(true);
        driver.launch();
        QVERIFY(driver.pickColors(workedExample()));
        QCOMPARE(driver.form()->rankings().rankingsDone(), 1);
        // Most of the wait has passed when the window goes.
        for (int i = 0; i < 50; ++i)
            driver.form()->countdownStep();
        // The draft exists before the window goes, so the next launch has something to offer.
        QVERIFY(keeping.store().draft(QStringLiteral("color")));
        driver.form()->unload();

        driver.fake().answers = { QMessageBox::Yes };
        driver.launch();
        QCOMPARE(driver.fake().messages.size(), 1);
        QCOMPARE(driver.fake().messages.first().buttonTexts.value(QMessageBox::Yes),
            QStringLiteral("Continue where you left off (the second ranking)"));
        QVERIFY(driver.form());
        QCOMPARE(driver.form()->rankings().rankingsDone(), 1);
        // The wait starts again: secondsLeft is CountdownSeconds - 1, not the value the 50 steps
        // had reached. Firing the ticker until it stops takes that many steps.
        QCOMPARE(driver.form()->rankings().secondsLeft(), ColorRankings::CountdownSeconds - 1);
        QVERIFY(!driver.button("cmdContinue")->isEnabled());
        QCOMPARE(driver.runCountdown(), ColorRankings::CountdownSeconds - 1);

        QList<int> reversed = workedExample();
        std::reverse(reversed.begin(), reversed.end());
        QVERIFY(driver.click("cmdContinue"));
        QVERIFY(driver.pickColors(reversed));
        QVERIFY(driver.click("cmdContinue"));
        // Finishing drops the draft, and the kept result carries the first ranking from before the
        // window went.
        QVERIFY(!keeping.store().draft(QStringLiteral("color")));
        const QList<KeptResult> kept = keeping.store().allResults();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().inputs.value(QStringLiteral("firstRanking")).toArray().first().toInt(),
            workedExample().first());
    }

    // The sixteenth pick finishes the test: its result is kept and its draft
    // dropped then, while the result waits to be shown, so that a program
    // that ends there loses neither ranking and offers nothing to continue.
    void sixteenthPickKeepsTheResult()
    {
        ColorTestDriver driver;
        ResultKeeping& keeping = *driver.fake().services.keeping;
        keeping.setOn(true);
        driver.launch();
        QVERIFY(driver.pickColors(workedExample()));
        driver.runCountdown();
        QVERIFY(driver.click("cmdContinue"));
        QList<int> reversed = workedExample();
        std::reverse(reversed.begin(), reversed.end());
        // Seven of the eight picks of the second ranking leave a draft and nothing kept.
        QVERIFY(driver.pickColors(reversed.mid(0, 7)));
        QVERIFY(keeping.store().draft(QStringLiteral("color")));
        QCOMPARE(keeping.store().count(), 0);

        QVERIFY(driver.pickColors(reversed.mid(7)));
        QVERIFY(!keeping.store().draft(QStringLiteral("color")));
        const QList<KeptResult> kept = keeping.store().allResults();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().inputs.value(QStringLiteral("secondRanking")).toArray().last().toInt(),
            reversed.last());

        // Shown, the result is the one kept, not kept twice.
        QVERIFY(driver.click("cmdContinue"));
        QVERIFY(driver.form()->resultPage()->isVisible());
        QCOMPARE(keeping.store().count(), 1);
        QCOMPARE(driver.form()->keepBox()->keptId(), kept.first().id);
        QCOMPARE(driver.form()->keepBox()->text(), QStringLiteral("This result is kept"));
        // The kept report is the same HTML the report window builds from the page's texts.
        QCOMPARE(
            kept.first().report, ColorReportWindow::reportHtml(driver.form()->resultPage()->resultTexts()));

        // The window goes; the next start offers nothing to continue.
        driver.form()->unload();
        driver.fake().messages.clear();
        driver.launch();
        // No question is asked, and the test begins at the first ranking.
        QVERIFY(driver.fake().messages.isEmpty());
        QCOMPARE(driver.form()->rankings().rankingsDone(), 0);
    }

    // Esc, the close box or Alt+F4 on the question: not now. The first
    // ranking shows, the kept one stays, and the question comes again.
    void unansweredQuestionKeepsTheDraft()
    {
        ColorTestDriver driver;
        ResultKeeping& keeping = *driver.fake().services.keeping;
        keeping.setOn(true);
        driver.launch();
        QVERIFY(driver.pickColors(workedExample()));
        driver.form()->unload();
        driver.fake().messages.clear();
        // NoButton is the answer of a question closed without a choice.
        driver.fake().answers = { QMessageBox::NoButton };
        driver.launch();
        QCOMPARE(driver.fake().messages.size(), 1);
        QCOMPARE(driver.form()->rankings().rankingsDone(), 0);
        QVERIFY(keeping.store().draft(QStringLiteral("color")));

        driver.form()->unload();
        driver.fake().answers = { QMessageBox::Yes };
        driver.launch();
        // messages was not cleared after the first question, so a count of two means the question
        // came again; Yes now restores the first ranking.
        QCOMPARE(driver.fake().messages.size(), 2);
        QCOMPARE(driver.form()->rankings().rankingsDone(), 1);
    }

    void startAfreshBeginsWithTheFirstRanking()
    {
        ColorTestDriver driver;
        driver.fake().services.keeping->setOn(true);
        driver.launch();
        QVERIFY(driver.pickColors(workedExample()));
        driver.form()->unload();
        // No on the question starts afresh: the draft is deleted and panel 0 of the first ranking
        // shows.
        driver.fake().answers = { QMessageBox::No };
        driver.launch();
        QCOMPARE(driver.form()->rankings().rankingsDone(), 0);
        QVERIFY(driver.isShown("lblPicBox(0)"));
        QVERIFY(!driver.fake().services.keeping->store().draft(QStringLiteral("color")));
    }

    void aDraftThatDoesNotFitIsSetAsideNotOffered_data()
    {
        QTest::addColumn<QJsonValue>("firstRanking");
        // Each row breaks the draft one way: too few colours, the first colour repeated in the
        // last place, or numbers stored as strings.
        QList<int> colors = workedExample();
        QJsonArray three;
        for (int i = 0; i < 3; ++i)
            three.append(colors.at(i));
        QJsonArray twice;
        for (int i = 0; i < 8; ++i)
            twice.append(colors.at(i == 7 ? 0 : i));
        QJsonArray texts;
        for (int color : colors)
            texts.append(QString::number(color));
        QTest::newRow("three colours") << QJsonValue(three);
        QTest::newRow("one colour twice") << QJsonValue(twice);
        QTest::newRow("colours as text") << QJsonValue(texts);
    }

    void aDraftThatDoesNotFitIsSetAsideNotOffered()
    {
        QFETCH(QJsonValue, firstRanking);
        ColorTestDriver driver;
        ResultKeeping& keeping = *driver.fake().services.keeping;
        keeping.setOn(true);
        // The draft is written straight into the store before launch, holding only a first
        // ranking.
        QVERIFY(keeping.store().saveDraft({ QStringLiteral("color"), QDateTime::currentDateTimeUtc(),
            { { QStringLiteral("firstRanking"), firstRanking } } }));
        driver.launch();
        // Said, not offered, and the test starts with the first ranking.
        QCOMPARE(driver.fake().messages.size(), 1);
        QCOMPARE(driver.fake().messages.first().icon, QMessageBox::Warning);
        QVERIFY(driver.fake().messages.first().buttonTexts.isEmpty());
        QVERIFY2(driver.fake().messages.first().text.contains(QStringLiteral("set aside")),
            qPrintable(driver.fake().messages.first().text));
        QCOMPARE(driver.form()->rankings().rankingsDone(), 0);
        // The draft that did not fit is no longer a draft, so later launches do not offer it.
        QVERIFY(!keeping.store().draft(QStringLiteral("color")));
    }
};

QTEST_MAIN(TestColorKeeping)
#include "tst_colorkeeping.moc"
