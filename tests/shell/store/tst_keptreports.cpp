/*
 * Checks that a kept result opened from the main window is shown rebuilt from its kept inputs in
 * the language in use, and that the kept report text appears only when the inputs no longer fit or
 * "Show as kept" is checked. Three builders make a finished color, enneagram and graphology run
 * from fixed arithmetic choices. Each builder returns both the kept result and the report the
 * program writes for it under the current translation. Each test registers the suite's keeping
 * with fresh fake services, so kept results go to that fake's store. cleanup switches back to
 * English after every row, because rows change the translation in use.
 */
#include "ChosenColors.h"
#include "ColorKeeping.h"
#include "ColorReportWindow.h"
#include "ColorTestModule.h"
#include "EnneagramDocuments.h"
#include "EnneagramKeeping.h"
#include "EnneagramModule.h"
#include "EnneagramReportWindow.h"
#include "EnneagramRun.h"
#include "FakeServices.h"
#include "Features.h"
#include "GraphologyKeeping.h"
#include "GraphologyReportWindow.h"
#include "GraphologyRun.h"
#include "Languages.h"
#include "MainWindow.h"
#include "PairKeys.h"
#include "Palette.h"
#include "ReportView.h"
#include "ReportWindow.h"
#include "ResultKeeping.h"
#include "ResultListModel.h"
#include "ResultSections.h"
#include "ResultsWindow.h"
#include "Suite.h"
#include "Translation.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

// A kept result opened from the results window reads as the program writes
// it today, rebuilt from its kept inputs; "Show as kept" shows the report
// word for word as it was kept.
namespace {

// Fixed finish time shared by every fixture, so building the same fixture twice gives the same
// times.
const QDateTime Finished(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);
// Put into the kept report so the tests can tell the kept text apart from a rebuilt report.
const QString KeptWords = QStringLiteral("Words of the report as it was kept");

// A kept result, and the report the program writes for it today.
struct Fixture
{
    // What keeping stores for the run; the tests overwrite its report, headline and sometimes its
    // inputs.
    KeptResult kept;
    // Report runs made under the translation in use when the fixture was built, used as the
    // expected rebuilt text.
    Runs report;
};

// Each color position gets palette value (position * 3) % 8, e.g. positions 1, 2, 3 take indexes
// 3, 6, 1. The pair keys derived from these choices are kept with a start 300 seconds before the
// finish, and the report comes from the texts those keys look up.
Fixture colorResult(const ColorTestModule& module)
{
    ChosenColors chosen;
    for (int position = 1; position <= ChosenColors::Positions; ++position)
        chosen.set(position, Palette::storedValue((position * 3) % 8));
    QStringList keys = calculatePairKeys(chosen);
    const KeptResult kept
        = ColorKeeping::keptResult(chosen, keys, QString(), Finished.addSecs(-300), Finished);
    return { kept, ResultSections::reportRuns(module.lookupColorTexts(keys), ResultSections::Magenta) };
}

// Question order steps by 5 modulo the question count, e.g. positions 0, 1, 2 ask questions 0, 5,
// 10 when the count exceeds 10. Answers cycle yes, no, maybe, and position is set to the question
// count, past the last question.
Fixture enneagramResult(const EnneagramModule& tables)
{
    const QLatin1String given[] { AnswerYes, AnswerNo, AnswerMayBe };
    QJsonArray order;
    QJsonArray answers;
    for (int position = 0; position < EnneagramRun::QuestionCount; ++position) {
        order.append((position * 5) % EnneagramRun::QuestionCount);
        answers.append(given[position % 3]);
    }
    const auto run = EnneagramRun::fromDraft(tables,
        { { QStringLiteral("questionOrder"), order }, { QStringLiteral("answers"), answers },
            { QStringLiteral("position"), EnneagramRun::QuestionCount } });
    // fromDraft gives nothing when the draft is not accepted; every row needs this fixture, so the
    // whole program stops.
    if (!run)
        qFatal("the fixture's enneagram run does not fit");
    return { EnneagramKeeping::keptResult(*run, QString(), Finished), reportDocument(*run) };
}

Fixture graphologyResult(const GraphologyModule& module)
{
    // A handwriting run for a fixed subject, started 600 seconds before the finish.
    GraphologyRun run(module.catalogue(),
        GraphologySubject { QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("Female") },
        Finished.addSecs(-600));
    // Exactly one option per feature is selected, at index (feature * 7) mod its option count,
    // e.g. feature 1 with 5 options picks index 2. The run then moves past that feature.
    for (int feature = 0; feature < Features::Count; ++feature) {
        QList<bool> selected(Features::optionCount(feature), false);
        selected[(feature * 7) % selected.size()] = true;
        run.setSelection(feature, selected);
        run.next(feature);
    }
    // A kept result needs a finished run, so a run still open after the last feature stops the
    // program.
    if (!run.isFinished())
        qFatal("the fixture's handwriting run does not finish");
    return { GraphologyKeeping::keptResult(run, QString(), Finished), run.report() };
}

// Flattens runs through a rich text box, so expected and shown reports are compared as the same
// kind of plain text.
QString plainText(const Runs& runs)
{
    RichTextBox box;
    box.insertRuns(runs);
    return box.toPlainText();
}

} // namespace

class TestKeptReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode points standard locations at test folders, away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        // Graphology reports need the interpretations loaded before any graphology fixture is
        // built.
        QVERIFY(m_suite.graphology.loadInterpretations());
    }

    // Later rows expect results kept in English, so every row ends with English in use again.
    void cleanup() { Translation::use(QString::fromLatin1(Languages::English)); }

    void keepsTheLanguageInUse_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : { "en", "de", "zh_CN", "ar" })
            QTest::addRow("%s", code) << QString::fromLatin1(code);
    }

    void keepsTheLanguageInUse()
    {
        QFETCH(QString, language);
        QVERIFY(Translation::use(language));
        // A fixture built while a language is in use keeps that language's code.
        for (const char* test : { "color", "enneagram", "graphology" })
            QCOMPARE(fixture(QString::fromLatin1(test)).kept.language, language);
    }

    // Kept in English; opened in the language of the row.
    void openRebuildsAndShowsAsKept_data()
    {
        QTest::addColumn<QString>("test");
        QTest::addColumn<bool>("inputsFit");
        QTest::addColumn<QString>("today");
        for (const char* test : { "color", "enneagram", "graphology" }) {
            QTest::addRow("%s", test) << QString::fromLatin1(test) << true << "en";
            QTest::addRow("%s, inputs that no longer fit", test)
                << QString::fromLatin1(test) << false << "en";
            QTest::addRow("%s, read in German", test) << QString::fromLatin1(test) << true << "de";
            QTest::addRow("%s, read in Russian", test) << QString::fromLatin1(test) << true << "ru";
        }
    }

    void openRebuildsAndShowsAsKept()
    {
        QFETCH(QString, test);
        QFETCH(bool, inputsFit);
        QFETCH(QString, today);
        FakeServices fake;
        ResultKeeping& keeping = *fake.services.keeping;
        m_suite.registerKeeping(keeping);
        MainWindow main(fake.services);
        main.show();

        // Built while English is still in use, so the kept language is en.
        KeptResult kept = fixture(test).kept;
        QCOMPARE(kept.language, QStringLiteral("en"));
        // The English text, taken before switching, so other languages can be shown to differ from
        // their first words.
        const QString english = plainText(fixture(test).report);
        QVERIFY(Translation::use(today));
        // Same inputs written again in today's language; the opened window must show exactly this.
        const QString reportToday = plainText(fixture(test).report);
        // A long report keeps the comparisons below from passing on two empty or trivially short
        // texts.
        QVERIFY2(reportToday.size() > 500, qPrintable(reportToday));
        // Another language reads differently throughout, not only here and there.
        if (today != QLatin1String("en"))
            QVERIFY(reportToday.left(40) != english.left(40));

        // Marked words replace the kept report, so text shown "as kept" can be recognised.
        kept.report = QStringLiteral("<p>%1</p>").arg(KeptWords);
        if (!inputsFit)
            breakInputs(test, kept);
        // The test's keeping object, found by test name, opens a report window inside the main
        // window.
        keeping.test(test)->openReport(main, kept);
        RichTextBox* box = reportBox(main, test);
        QVERIFY(box);
        auto* asKept = box->window()->findChild<QCheckBox*>(QStringLiteral("chkShowAsKept"));
        QVERIFY(asKept);
        // Inputs that no longer fit leave nothing to rebuild, so the box is hidden and the kept
        // words are shown.
        if (!inputsFit) {
            // Nothing to rebuild from: the report as kept, with no choice.
            QVERIFY(asKept->isHidden());
            QCOMPARE(box->toPlainText(), KeptWords);
            return;
        }
        QVERIFY(!asKept->isHidden());
        QVERIFY(!asKept->isChecked());
        QCOMPARE(box->toPlainText(), reportToday);
        // Checking shows the kept words word for word; unchecking rebuilds the report again.
        asKept->click();
        QCOMPARE(box->toPlainText(), KeptWords);
        asKept->click();
        QCOMPARE(box->toPlainText(), reportToday);

        // Open again, while the window stands: rebuilt again, not as kept.
        asKept->click();
        // The box was left checked just before, so the checks below prove that opening again
        // clears it.
        keeping.test(test)->openReport(main, kept);
        // The window still standing is reused, not a second one made.
        QCOMPARE(reportBox(main, test), box);
        QVERIFY(!asKept->isChecked());
        QCOMPARE(box->toPlainText(), reportToday);
    }

    void listShowsHeadlinesRebuilt_data() { openRebuildsAndShowsAsKept_data(); }

    void listShowsHeadlinesRebuilt()
    {
        QFETCH(QString, test);
        QFETCH(bool, inputsFit);
        QFETCH(QString, today);
        FakeServices fake;
        ResultKeeping& keeping = *fake.services.keeping;
        m_suite.registerKeeping(keeping);
        // Kept in English, before the language of the row is used.
        KeptResult kept = fixture(test).kept;
        QVERIFY(Translation::use(today));
        // A fixture built again under today's language gives the headline the list must show when
        // the inputs fit.
        const QString headlineToday = fixture(test).kept.headline;
        QVERIFY(!headlineToday.isEmpty());
        if (today != QLatin1String("en"))
            QVERIFY2(headlineToday != kept.headline, qPrintable(headlineToday));
        // A marked headline stands for what was kept; the list shows it only when the inputs no
        // longer fit.
        kept.headline = QStringLiteral("A headline as it was kept");
        if (!inputsFit)
            breakInputs(test, kept);
        // Stored straight into the fake's store, so only the results window can rebuild the
        // headline.
        QVERIFY(keeping.store().add(kept));

        MainWindow main(fake.services);
        main.show();
        // The results menu action opens the results window inside the main window.
        main.findChild<QAction*>(QStringLiteral("mnuResults"))->trigger();
        auto* results = main.testWindow<ResultsWindow>();
        QVERIFY(results);
        const QAbstractItemModel* model = results->view()->model();
        QCOMPARE(model->rowCount(), 1);
        // One row; its headline is rebuilt when the inputs fit and taken as kept otherwise.
        QCOMPARE(model->index(0, ResultListModel::HeadlineColumn).data().toString(),
            inputsFit ? headlineToday : kept.headline);
    }

private:
    Fixture fixture(const QString& test) const;
    // The tests treat both changes as inputs that no longer fit. For color, the kept result is
    // replaced by the lone pair key "+1+2"; for the other tests, the inputs become empty "choices"
    // and "answers" lists.
    static void breakInputs(const QString& test, KeptResult& kept)
    {
        if (test == QLatin1String("color"))
            kept.result = { { QStringLiteral("pairKeys"), QJsonArray { QStringLiteral("+1+2") } } };
        else
            kept.inputs = { { QStringLiteral("choices"), QJsonArray {} },
                { QStringLiteral("answers"), QJsonArray {} } };
    }

    // Any test name other than color or enneagram maps to the graphology window. Returns null when
    // that window is not open, which callers check before use.
    static RichTextBox* reportBox(MainWindow& main, const QString& test)
    {
        QWidget* window = test == QLatin1String("color")
            ? static_cast<QWidget*>(main.testWindow<ColorReportWindow>())
            : test == QLatin1String("enneagram")
            ? static_cast<QWidget*>(main.testWindow<EnneagramReportWindow>())
            : static_cast<QWidget*>(main.testWindow<GraphologyReportWindow>());
        return window ? window->findChild<RichTextBox*>(QStringLiteral("RTB")) : nullptr;
    }
    Suite m_suite;
};

// Chooses the builder by name; as in reportBox, any other name falls to graphology. Every call
// builds anew, so the result follows the translation in use at that moment.
Fixture TestKeptReports::fixture(const QString& test) const
{
    return test == QLatin1String("color")    ? colorResult(m_suite.color)
        : test == QLatin1String("enneagram") ? enneagramResult(m_suite.enneagram)
                                             : graphologyResult(m_suite.graphology);
}

QTEST_MAIN(TestKeptReports)
#include "tst_keptreports.moc"
