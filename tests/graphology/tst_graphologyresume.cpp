/*
 * Tests that a graphology run left part way is kept as a draft and offered on the next launch.
 * Most tests switch keeping on, make some choices, close the wizard with unload and launch the
 * test again. The fake services record each question and answer it from fake.answers: Yes
 * continues the run, No starts afresh, and NoButton leaves the question for later. Drafts that do
 * not fit the steps are set aside with a warning. The last test opens a kept report through the
 * test kind registered for keeping and drives its Save control.
 */
#include "AppInfo.h"
#include "Features.h"
#include "GraphologyDraft.h"
#include "GraphologyFixture.h"
#include "GraphologyKeeping.h"
#include "GraphologyReportWindow.h"
#include "ReportPrinter.h"
#include "ReportView.h"
#include "ResultKeeping.h"
#include "WizardSteps.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTest>

class TestGraphologyResume : public QObject
{
    Q_OBJECT

private slots:
    // With test mode on, QStandardPaths gives test locations, so kept results and drafts stay out
    // of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void continueRestoresSubjectChoicesAndStep()
    {
        GraphologyFixture f;
        ResultKeeping& keeping = *f.fake.services.keeping;
        keeping.setOn(true);
        QVERIFY(f.tables.loadInterpretations());
        QVERIFY(f.openWizard());
        QVERIFY(f.choose({ 1 }));
        QVERIFY(f.choose({ 0 }));
        QVERIFY(f.choose({ 2 }));
        // The first three steps' selections and the current step are taken before unload, so they
        // can be compared after the resume.
        QList<QList<bool>> selections;
        for (int feature = 0; feature < 3; ++feature)
            selections.append(f.wizard()->page(feature)->selection());
        // Zero-based: after three confirmed steps this is 3, which the question shows as "step 4
        // of 21".
        const int step = f.wizard()->currentStep();
        f.wizard()->unload();

        // What was recorded is gone with the run (the module holds only the
        // readings); the kept draft brings it back.
        f.fake.answers = { QMessageBox::Yes };
        f.window.launchTest(TestKind::Graphology);
        QCOMPARE(f.fake.messages.size(), 1);
        QCOMPARE(f.fake.messages.first().buttonTexts.value(QMessageBox::Yes),
            QStringLiteral("Continue where you left off (step %1 of 21)").arg(step + 1));
        // QTRY waits for the wizard to appear, and the details window must not open on a resume.
        QTRY_VERIFY(f.wizard());
        QVERIFY(!f.details());
        QCOMPARE(f.wizard()->currentStep(), step);
        for (int feature = 0; feature < 3; ++feature)
            QCOMPARE(f.wizard()->page(feature)->selection(), selections.at(feature));

        // Finishing the run must remove the draft and keep exactly one result.
        while (f.wizard()->currentStep() != WizardSteps::result())
            QVERIFY(f.choose({ 0 }));
        QVERIFY(!keeping.store().draft(GraphologyDraft::TestKey));
        const QList<KeptResult> kept = keeping.store().allResults();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().inputs.value(QStringLiteral("firstName")).toString(), QStringLiteral("Ann"));
        const QJsonArray readings = kept.first().result.value(QStringLiteral("readings")).toArray();
        // Options 1, 0 and 2 of the first three steps each produced a reading, so these arrays are
        // not empty.
        for (int feature = 0; feature < 3; ++feature)
            QVERIFY2(!readings.at(feature).toArray().isEmpty(), qPrintable(QString::number(feature)));
        QVERIFY(kept.first().headline.startsWith(QStringLiteral("Ann Smith: ")));
    }

    void draftsThatDoNotFitAreSetAsideNotOffered_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("recorded");
        QTest::addColumn<int>("unchosen"); // a recorded step left without a choice, or -1
        // Step 21 has no recorded steps behind it; step 4 has step 2 missing from the recorded
        // ones; the third row records step 2 without any option ticked.
        QTest::newRow("step 21, nothing recorded") << 20 << QList<int> {} << -1;
        QTest::newRow("step 4, the second not recorded") << 3 << QList<int> { 0, 2 } << -1;
        QTest::newRow("a recorded step without a choice") << 3 << QList<int> { 0, 1, 2 } << 1;
    }

    void draftsThatDoNotFitAreSetAsideNotOffered()
    {
        QFETCH(int, step);
        QFETCH(QList<int>, recorded);
        QFETCH(int, unchosen);
        GraphologyFixture f;
        ResultKeeping& keeping = *f.fake.services.keeping;
        keeping.setOn(true);
        GraphologyDraft::State state;
        state.firstName = QStringLiteral("Ann");
        for (int feature = 0; feature < Features::Count; ++feature) {
            QList<bool> options(Features::optionCount(feature), false);
            // Each recorded step gets option 0 ticked, except the one marked unchosen.
            if (recorded.contains(feature) && feature != unchosen)
                options[0] = true;
            state.selections.append(options);
        }
        state.recorded = recorded;
        state.step = step;
        // The draft is written straight into the store, as a previous session would have left it.
        QVERIFY(keeping.store().saveDraft({ GraphologyDraft::TestKey.toString(),
            QDateTime::currentDateTimeUtc(), GraphologyDraft::write(state) }));
        f.window.launchTest(TestKind::Graphology);
        QCOMPARE(f.fake.messages.size(), 1);
        // A warning with no buttons, so there is nothing to answer; the details window opens and
        // the draft is removed.
        QCOMPARE(f.fake.messages.first().icon, QMessageBox::Warning);
        QVERIFY(f.fake.messages.first().buttonTexts.isEmpty());
        QVERIFY2(f.fake.messages.first().text.contains(QStringLiteral("set aside")),
            qPrintable(f.fake.messages.first().text));
        QVERIFY(f.details());
        QVERIFY(!f.wizard());
        QVERIFY(!keeping.store().draft(GraphologyDraft::TestKey));
    }

    void startAfreshOpensTheDetailsWindow()
    {
        GraphologyFixture f;
        f.fake.services.keeping->setOn(true);
        QVERIFY(f.tables.loadInterpretations());
        QVERIFY(f.openWizard());
        QVERIFY(f.choose({ 0 }));
        f.wizard()->unload();
        // No starts afresh: the details window opens and the draft is deleted.
        f.fake.answers = { QMessageBox::No };
        f.window.launchTest(TestKind::Graphology);
        QVERIFY(f.details());
        QVERIFY(!f.wizard());
        QVERIFY(!f.fake.services.keeping->store().draft(GraphologyDraft::TestKey));
    }

    // Esc, the close box or Alt+F4 on the question: not now. The details
    // window shows, the saved choices stay, and the question comes again.
    void unansweredQuestionKeepsTheDraft()
    {
        GraphologyFixture f;
        f.fake.services.keeping->setOn(true);
        QVERIFY(f.tables.loadInterpretations());
        QVERIFY(f.openWizard());
        QVERIFY(f.choose({ 0 }));
        const int step = f.wizard()->currentStep();
        f.wizard()->unload();
        // The draft question from earlier is cleared, so each launch below adds exactly one
        // message.
        f.fake.messages.clear();
        // NoButton stands for a question closed without an answer.
        f.fake.answers = { QMessageBox::NoButton };
        f.window.launchTest(TestKind::Graphology);
        QCOMPARE(f.fake.messages.size(), 1);
        QVERIFY(f.details());
        QVERIFY(!f.wizard());
        QVERIFY(f.fake.services.keeping->store().draft(GraphologyDraft::TestKey));

        f.fake.answers = { QMessageBox::Yes };
        f.window.launchTest(TestKind::Graphology);
        // The second launch asks again, and Yes resumes at the same step.
        QCOMPARE(f.fake.messages.size(), 2);
        QTRY_VERIFY(f.wizard());
        QCOMPARE(f.wizard()->currentStep(), step);
    }

    // A kept report opened from the results window: read from its top,
    // saved by Save or Enter as a document, printed by Print; opened again,
    // the same window shows the other report.
    void keptReportIsReadSavedAndPrinted()
    {
        GraphologyFixture f;
        ResultKeeping& keeping = *f.fake.services.keeping;
        // Registering gives keeping the test kind that opens kept reports; the kept result here
        // carries only its test key and its report.
        GraphologyKeeping::registerTest(keeping, f.tables, f.pictures);
        const ResultKeeping::TestKind* kind = keeping.test(GraphologyKeeping::TestKey);
        QVERIFY(kind);
        KeptResult kept;
        kept.test = GraphologyKeeping::TestKey;
        kept.report = QStringLiteral("<p>First reading</p><p>Second reading</p>");
        kind->openReport(f.window, kept);

        auto* window = f.window.testWindow<GraphologyReportWindow>();
        QVERIFY(window);
        auto* box = window->findChild<RichTextBox*>(QStringLiteral("RTB"));
        QVERIFY(box);
        // The two paragraphs come out as two lines, the cursor sits at the top, and focus reaches
        // the box after events are processed, hence QTRY.
        QCOMPARE(box->toPlainText(), QStringLiteral("First reading\nSecond reading"));
        QCOMPARE(box->textCursor().position(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QVERIFY(window->findChild<ReportPrinter*>());

        // Enter in the report presses Save; so does a click.
        f.fake.saveAnswer = f.fake.scratch.filePath(QStringLiteral("reading.doc"));
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE(f.fake.saveRequests.size(), 1);
        QFile saved(f.fake.saveAnswer);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), toRtf(*box));
        QVERIFY(GraphologyFixture::click(GraphologyFixture::control<QAbstractButton>(window, "cmdSave")));
        QCOMPARE(f.fake.saveRequests.size(), 2);
        // The click's request is checked for its parent window, title, filter and default
        // extension.
        const SaveDialogRequest request = f.fake.saveRequests.last();
        QCOMPARE(request.parent, window);
        QCOMPARE(request.title, AppInfo::title());
        QCOMPARE(request.filter, QStringLiteral("Rich Text Format | *.rtf "));
        QCOMPARE(request.defaultExtension, QStringLiteral("doc"));

        kept.report = QStringLiteral("<p>Another reading</p>");
        kind->openReport(f.window, kept);
        // Opening another kept report reuses the same window and replaces its text.
        QCOMPARE(f.window.testWindow<GraphologyReportWindow>(), window);
        QCOMPARE(box->toPlainText(), QStringLiteral("Another reading"));
    }
};

QTEST_MAIN(TestGraphologyResume)
#include "tst_graphologyresume.moc"
