/*
 * Drives the whole window stack for each of the colour, enneagram and graphology tests. Two kept
 * results are stored through fake services, the results window is opened from the main window's
 * menu action, and both rows are selected and compared. The comparison window's swatches, bars or
 * change text are then checked against the kept inputs. The results come from each test's keeping
 * helpers, so they carry inputs and scores as real runs do. The main window must be shown and
 * active before the menu is triggered, and the comparison window is finally walked by keyboard and
 * closed with Escape.
 */
#include "ChosenColors.h"
#include "ColorKeeping.h"
#include "ColorTestModule.h"
#include "ComparisonBar.h"
#include "ComparisonWindow.h"
#include "EnneagramKeeping.h"
#include "EnneagramModule.h"
#include "EnneagramRun.h"
#include "FakeServices.h"
#include "Features.h"
#include "GraphologyKeeping.h"
#include "GraphologyModule.h"
#include "GraphologyRun.h"
#include "MainWindow.h"
#include "PairKeys.h"
#include "Palette.h"
#include "ReportView.h"
#include "ResultKeeping.h"
#include "ResultsWindow.h"
#include "SamplePictures.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QJsonArray>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

// Two results kept by the tests themselves, chosen in the results window
// and compared there: the comparison window shows what each kept.
class TestCompareWindow : public QObject
{
    Q_OBJECT

private slots:
    // Test mode keeps anything written through standard paths out of the user's own locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void comparedFromTheResultsWindow_data();
    void comparedFromTheResultsWindow();

private:
    static QDateTime day(int number) { return QDateTime(QDate(2026, 12, number), QTime(10, 0), Qt::UTC); }

    // Each position gets the palette value one shift further on, wrapping at 8: with shift 3,
    // position 1 gets storedValue(4) and position 5 gets storedValue(0).
    static KeptResult color(int shift, int dayNumber)
    {
        ChosenColors chosen;
        for (int position = 1; position <= ChosenColors::Positions; ++position)
            chosen.set(position, Palette::storedValue((position + shift) % 8));
        KeptResult kept = ColorKeeping::keptResult(
            chosen, calculatePairKeys(chosen), QString(), day(dayNumber), day(dayNumber));
        return kept;
    }
    // The scores are set after keeping and replace whatever the empty run gave. Only type 7's
    // score is the argument, so 1 leaves type 4 highest at 5, while 5.5 puts type 7 above it.
    static KeptResult enneagram(double typeSevenScore, int dayNumber)
    {
        const EnneagramModule module;
        KeptResult kept = EnneagramKeeping::keptResult(EnneagramRun(module), QString(), day(dayNumber));
        QJsonArray scores;
        for (const double score : { 1.0, 1.0, 1.0, 5.0, 3.0, 1.0, typeSevenScore, 1.0, 1.0 })
            scores.append(score);
        kept.result[QStringLiteral("scores")] = scores;
        return kept;
    }
    static KeptResult graphology(int firstOption, int dayNumber)
    {
        const InterpretationCatalogue catalogue;
        GraphologyRun run(catalogue,
            GraphologySubject { QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("F") },
            day(dayNumber));
        // Step 0 gets one box per option with only firstOption ticked, so firstOption must be
        // below Features::optionCount(0).
        QList<bool> first(Features::optionCount(0), false);
        first[firstOption] = true;
        run.setSelection(0, first);
        return GraphologyKeeping::keptResult(run, QString(), day(dayNumber));
    }
};

void TestCompareWindow::comparedFromTheResultsWindow_data()
{
    QTest::addColumn<QString>("test");
    QTest::newRow("colour") << "color";
    QTest::newRow("enneagram") << "enneagram";
    QTest::newRow("graphology") << "graphology";
}

void TestCompareWindow::comparedFromTheResultsWindow()
{
    QFETCH(QString, test);
    FakeServices fake;
    ResultKeeping& keeping = *fake.services.keeping;
    ColorTestModule colorModule;
    EnneagramModule enneagramModule;
    GraphologyModule graphologyModule;
    // All three tests are registered whatever the row, before any result is added to the store.
    ColorKeeping::registerTest(keeping, colorModule);
    EnneagramKeeping::registerTest(keeping, enneagramModule);
    GraphologyKeeping::registerTest(keeping, graphologyModule, std::make_shared<SamplePictures>());
    // The later one first: the window puts them in order.
    const QList<KeptResult> kept = test == QLatin1String("color")
        ? QList<KeptResult> { color(3, 9), color(0, 2) }
        : test == QLatin1String("enneagram") ? QList<KeptResult> { enneagram(5.5, 9), enneagram(1, 2) }
                                             : QList<KeptResult> { graphology(2, 9), graphology(0, 2) };
    // Both results must be accepted; the later one, on day 9, is listed first.
    QCOMPARE(keeping.store().addAll(kept), 2);
    MainWindow main(fake.services);
    main.resize(1366, 768);
    main.show();
    // Waiting for exposure and activation lets focus land in the window, which the keyboard checks
    // below depend on.
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    main.findChild<QAction*>(QStringLiteral("mnuResults"))->trigger();
    auto* results = main.testWindow<ResultsWindow>();
    QVERIFY(results);
    QTableView* list = results->view();
    // Selecting both rows is what enables the compare button.
    list->selectAll();
    auto* compare = results->findChild<QPushButton*>(QStringLiteral("cmdCompare"));
    QVERIFY(compare->isEnabled());
    compare->click();

    auto* window = main.testWindow<ComparisonWindow>();
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    // Index 0 is the later result because the list was built with the later one first.
    const KeptResult& later = kept.at(0);
    const KeptResult& earlier = kept.at(1);
    if (test == QLatin1String("color")) {
        // Row 0 the earlier first choice, row 2 the later one.
        for (int place = 0; place < 8; ++place) {
            // Swatches 0 to 7 hold the earlier first ranking and 16 to 23 the later one, each
            // named by the palette's appearance text.
            const int before
                = earlier.inputs.value(QLatin1String("firstRanking")).toArray().at(place).toInt();
            const int after = later.inputs.value(QLatin1String("firstRanking")).toArray().at(place).toInt();
            QCOMPARE(window->findChild<QFrame*>(QStringLiteral("swatch(%1)").arg(place))->accessibleName(),
                Palette::appearance(before));
            QCOMPARE(
                window->findChild<QFrame*>(QStringLiteral("swatch(%1)").arg(16 + place))->accessibleName(),
                Palette::appearance(after));
        }
    } else if (test == QLatin1String("enneagram")) {
        // Type 7: bars 12 (earlier) and 13 (later).
        QCOMPARE(window->findChild<ComparisonBar*>(QStringLiteral("bar(12)"))->percent(), 17);
        // The expected percents match each score as a share of 6: type 7's 1 gives 17 and its 5.5
        // gives 92. Bar 6 is type 4's earlier bar, whose 5 gives 83.
        QCOMPARE(window->findChild<ComparisonBar*>(QStringLiteral("bar(13)"))->percent(), 92);
        QCOMPARE(window->findChild<ComparisonBar*>(QStringLiteral("bar(6)"))->percent(), 83);
    } else {
        const InterpretationCatalogue& catalogue = graphologyModule.catalogue();
        const QString shown = window->findChild<RichTextBox*>(QStringLiteral("changes"))->toPlainText();
        // The earlier result ticked option 0 of step 0 and the later one option 2, so the text
        // must name option 0 as gone and include both interpretations.
        QVERIFY2(shown.contains(QStringLiteral("No longer: ") + Features::option(0, 0))
                && shown.contains(catalogue.text(0, 0)) && shown.contains(catalogue.text(0, 2)),
            qPrintable(shown));
    }

    // By keyboard alone: Tab stays among the window's own controls and
    // reaches Close; Esc closes the window and leaves the results window.
    QTRY_VERIFY(window->isAncestorOf(QApplication::focusWidget()));
    bool reachedClose = false;
    // Twenty presses are enough to cycle past Close, and every focused widget on the way must
    // belong to the comparison window.
    for (int press = 0; press < 20; ++press) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(
            window->isAncestorOf(focus), qPrintable(focus ? focus->objectName() : QStringLiteral("none")));
        reachedClose |= focus->objectName() == QLatin1String("cmdClose");
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QVERIFY(reachedClose);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Escape removes only the comparison window; the results window it came from must still be
    // there.
    QTRY_VERIFY(!main.testWindow<ComparisonWindow>());
    QVERIFY(main.testWindow<ResultsWindow>());
}

QTEST_MAIN(TestCompareWindow)
#include "tst_comparewindow.moc"
