/*
 * Exercises ResultsWindow, the list of kept test results, inside a MainWindow over FakeServices.
 * init registers two tests with ResultKeeping; their open, compare and explain callbacks append to
 * m_opened, m_compared and m_explained. Each test fills the store, opens the window through the
 * mnuResults action, and drives its buttons, table selection, filter and keyboard. Questions and
 * file dialogs are answered from the fake's queued answers, saveAnswer and openAnswer, and every
 * message is recorded for checking. Exports are read back with ResultsExchange and checked on
 * disk, including their permissions and a full file system.
 */
#include "FakeServices.h"
#include "MainWindow.h"
#include "ResultKeeping.h"
#include "ResultListModel.h"
#include "ResultsExchange.h"
#include "ResultsWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <sys/stat.h>

namespace {

// Builds a ten-minute result starting at 09:00 UTC on the given day of November 2026, so day must
// lie between 1 and 30. The headline, report and single input all carry the day, so rows can be
// told apart and date order checked.
KeptResult sample(const QString& test, int day)
{
    KeptResult kept;
    kept.test = test;
    kept.started = QDateTime(QDate(2026, 11, day), QTime(9, 0), Qt::UTC);
    kept.finished = kept.started.addSecs(600);
    kept.programVersion = QStringLiteral("1.20");
    kept.inputs = { { QStringLiteral("day"), day } };
    kept.headline = QStringLiteral("%1 on day %2").arg(test).arg(day);
    kept.report = QStringLiteral("<p>report of day %1</p>").arg(day);
    return kept;
}

} // namespace

class TestResultsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void startUpAndAnEmptyWindowMakeNoFile();
    void listsNewestFirstSortsAndFilters();
    void openAndCompareGoToTheTest();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void deleteKeyDeletesAndTheNextRowTakesTheFocus_data();
    void deleteKeyDeletesAndTheNextRowTakesTheFocus();
    void deleteAllEmptiesTheFile();
    void turningOffAsksWhetherToDelete_data();
    void turningOffAsksWhetherToDelete();
    void exportThenImportMerges();
    void importRefusesAForeignFile();
    void exportsArePrivateAndAFullDiskIsSaid();
    void selectAllSelectsEveryResult();
    void deleteAllOffersToRemoveCopiesSetAside_data();
    void deleteAllOffersToRemoveCopiesSetAside();
    void fitsSmallScreensAndIsReachedByKeyboard_data();
    void fitsSmallScreensAndIsReachedByKeyboard();

private:
    ResultsWindow* openWindow();
    void fill(const QList<KeptResult>& results);
    QPushButton* button(const QString& name) const;
    // Reads the store directly rather than the window's model, so that the two can be compared
    // with each other.
    int keptCount() { return m_fake->services.keeping->store().count(); }
    QString resultsFile() const { return m_fake->services.keeping->resultsFile(); }

    std::unique_ptr<FakeServices> m_fake;
    std::unique_ptr<MainWindow> m_main;
    // Borrowed, not owned; cleanup clears it before the main window that holds the results window
    // is destroyed.
    ResultsWindow* m_window = nullptr;
    // Arguments received by the registered tests' open, compare and explain callbacks, in call
    // order.
    QList<KeptResult> m_opened;
    QList<QPair<KeptResult, KeptResult>> m_compared;
    QList<KeptResult> m_explained;
};

void TestResultsWindow::init()
{
    m_fake = std::make_unique<FakeServices>();
    m_opened.clear();
    m_compared.clear();
    m_explained.clear();
    ResultKeeping& keeping = *m_fake->services.keeping;
    // These stand-in tests take every result from elsewhere; the real
    // tests' rules are checked in tst_hostileimports.
    const auto takeAny = [](KeptResult&) { return QString(); };
    // "Colours" is the caption the Test column shows for the key "color". Colour leaves its
    // compare and explain slots empty, so Compare and Explain can enable only for enneagram rows.
    keeping.registerTest({ QStringLiteral("color"), QStringLiteral("Colours"),
        [this](Shell&, const KeptResult& kept) { m_opened.append(kept); }, {}, takeAny, {}, {} });
    keeping.registerTest({ QStringLiteral("enneagram"), QStringLiteral("Enneagram"),
        [this](Shell&, const KeptResult& kept) { m_opened.append(kept); },
        [this](Shell&, const KeptResult& a, const KeptResult& b) {
            m_compared.append({ a, b });
        },
        takeAny, [this](Shell&, const KeptResult& kept) { m_explained.append(kept); }, {} });
    m_main = std::make_unique<MainWindow>(m_fake->services);
    // A fixed size, so the results window is placed in a known area;
    // fitsSmallScreensAndIsReachedByKeyboard resizes it for each row.
    m_main->resize(1366, 768);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestResultsWindow::cleanup()
{
    m_window = nullptr;
    m_main.reset();
    m_fake.reset();
}

ResultsWindow* TestResultsWindow::openWindow()
{
    // Opens the window through the same menu action a user would, then looks it up among the main
    // window's test windows; this returns null if none opened.
    m_main->findChild<QAction*>(QStringLiteral("mnuResults"))->trigger();
    m_window = m_main->testWindow<ResultsWindow>();
    return m_window;
}

void TestResultsWindow::fill(const QList<KeptResult>& results)
{
    // The count addAll returns must equal the list size, so every sample must be stored.
    QCOMPARE(m_fake->services.keeping->store().addAll(results), int(results.size()));
}

QPushButton* TestResultsWindow::button(const QString& name) const
{
    return m_window->findChild<QPushButton*>(name);
}

// With keeping off, opening the window must not create the results file. Turning the box on
// enables keeping and stores Results/Keep in the settings file, yet writes no results file and
// shows no message.
void TestResultsWindow::startUpAndAnEmptyWindowMakeNoFile()
{
    QVERIFY(!m_fake->services.keeping->isOn());
    QVERIFY(openWindow());
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->model()->rowCount(), 0);
    QVERIFY(!QFile::exists(resultsFile()));
    QVERIFY(!button(QStringLiteral("cmdOpen"))->isEnabled());

    auto* keep = m_window->findChild<QCheckBox*>(QStringLiteral("chkKeepResults"));
    QVERIFY(!keep->isChecked());
    // As a screen reader's toggle does it, with no click.
    keep->toggle();
    QTRY_VERIFY(m_fake->services.keeping->isOn());
    QSettings settings(m_fake->services.settingsFile, QSettings::IniFormat);
    QVERIFY(settings.value(QStringLiteral("Results/Keep")).toBool());
    QVERIFY(!QFile::exists(resultsFile())); // made by the first result kept, not before
    QVERIFY(m_fake->messages.isEmpty());
}

// Filled in mixed order, the rows list newest first by finish time: colour day 9, enneagram day 5,
// colour day 3, enneagram day 1. The date column shows the local short form of the finish time.
void TestResultsWindow::listsNewestFirstSortsAndFilters()
{
    fill({ sample(QStringLiteral("color"), 3), sample(QStringLiteral("enneagram"), 5),
        sample(QStringLiteral("color"), 9), sample(QStringLiteral("enneagram"), 1) });
    QVERIFY(openWindow());
    ResultListModel* model = m_window->model();
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(
        model->index(0, ResultListModel::HeadlineColumn).data().toString(), QStringLiteral("color on day 9"));
    QCOMPARE(model->index(0, ResultListModel::TestColumn).data().toString(), QStringLiteral("Colours"));
    QCOMPARE(model->index(3, ResultListModel::HeadlineColumn).data().toString(),
        QStringLiteral("enneagram on day 1"));
    const QDateTime finished = sample(QStringLiteral("color"), 9).finished;
    QCOMPARE(model->index(0, ResultListModel::DateColumn).data().toString(),
        QLocale().toString(finished.toLocalTime(), QLocale::ShortFormat));

    // A click on the test's header sorts by test.
    QHeaderView* header = m_window->view()->horizontalHeader();
    // Setting the indicator is what a header click does; sorting descending by test key puts the
    // enneagram rows before the colour ones.
    header->setSortIndicator(ResultListModel::TestColumn, Qt::DescendingOrder);
    QCOMPARE(model->testAt(0), QStringLiteral("enneagram"));
    QCOMPARE(model->testAt(3), QStringLiteral("color"));

    auto* filter = m_window->findChild<QComboBox*>(QStringLiteral("cboTest"));
    // The filter keeps each test's key as item data. Index 0 shows every test again, bringing back
    // all four rows.
    filter->setCurrentIndex(filter->findData(QStringLiteral("color")));
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->testAt(0), QStringLiteral("color"));
    QCOMPARE(model->testAt(1), QStringLiteral("color"));
    filter->setCurrentIndex(0);
    QCOMPARE(model->rowCount(), 4);
}

void TestResultsWindow::openAndCompareGoToTheTest()
{
    fill({ sample(QStringLiteral("color"), 3), sample(QStringLiteral("enneagram"), 5),
        sample(QStringLiteral("color"), 9), sample(QStringLiteral("enneagram"), 1) });
    QVERIFY(openWindow());
    QTableView* view = m_window->view();
    QPushButton* compare = button(QStringLiteral("cmdCompare"));
    QPushButton* explain = button(QStringLiteral("cmdExplain"));
    view->selectRow(1); // enneagram, day 5
    // A single row cannot be compared, and the reason is given both as a tooltip and as an
    // accessible description.
    QVERIFY(!compare->isEnabled());
    const QString why = QStringLiteral("Select two results of the same test to compare");
    QCOMPARE(compare->toolTip(), why);
    QCOMPARE(compare->accessibleDescription(), why);
    button(QStringLiteral("cmdOpen"))->click();
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first().report, sample(QStringLiteral("enneagram"), 5).report);
    // One result of a test that explains itself: from its kept inputs.
    QVERIFY(explain->isEnabled());
    explain->click();
    QCOMPARE(m_explained.size(), 1);
    QCOMPARE(m_explained.first().inputs, sample(QStringLiteral("enneagram"), 5).inputs);
    view->selectRow(0); // colour, which here explains nothing
    QVERIFY(!explain->isEnabled());
    view->selectRow(1);

    // Two of one test: comparable where the test compares.
    view->selectionModel()->select(
        view->model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(compare->isEnabled());
    QVERIFY(compare->toolTip() != why);
    compare->click();
    QCOMPARE(m_compared.size(), 1);
    // Compare receives the older result first whatever the selection order: row 3 is day 1 and row
    // 1 is day 5.
    QCOMPARE(m_compared.first().first.inputs, sample(QStringLiteral("enneagram"), 1).inputs); // older first
    QCOMPARE(m_compared.first().second.inputs, sample(QStringLiteral("enneagram"), 5).inputs);

    // Two tests, or a test that does not compare: no comparison.
    view->selectionModel()->select(
        view->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Adding row 0, a colour result, mixes two tests.
    QVERIFY(!compare->isEnabled());
    view->clearSelection();
    view->selectRow(0);
    view->selectionModel()->select(
        view->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Rows 0 and 2 are both colour, but colour registered no compare callback.
    QVERIFY(!compare->isEnabled());
    QCOMPARE(compare->toolTip(), why);
}

// NoButton stands for a box closed without an answer. Only Yes deletes; two of the three rows are
// selected, so Yes leaves one.
void TestResultsWindow::deleteAsksFirst_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("left");
    QTest::newRow("yes deletes") << QMessageBox::Yes << 1;
    QTest::newRow("no keeps") << QMessageBox::No << 3;
    QTest::newRow("box closed unanswered keeps") << QMessageBox::NoButton << 3;
}

void TestResultsWindow::deleteAsksFirst()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, left);
    fill({ sample(QStringLiteral("color"), 3), sample(QStringLiteral("enneagram"), 5),
        sample(QStringLiteral("color"), 9) });
    QVERIFY(openWindow());
    m_window->view()->selectRow(0);
    m_window->view()->selectionModel()->select(
        m_window->view()->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_fake->answers = { answer };
    button(QStringLiteral("cmdDelete"))->click();
    QCOMPARE(m_fake->messages.size(), 1);
    // A single question whose default is No, so pressing Enter keeps the results.
    QCOMPARE(m_fake->messages.first().defaultButton, QMessageBox::No);
    QCOMPARE(keptCount(), left);
    QCOMPARE(m_window->model()->rowCount(), left);
    // The selected rows 0 and 2 were colour days 9 and 3, so the enneagram result is the one left.
    if (left == 1)
        QCOMPARE(m_window->model()->testAt(0), QStringLiteral("enneagram"));
}

void TestResultsWindow::deleteKeyDeletesAndTheNextRowTakesTheFocus_data()
{
    QTest::addColumn<bool>("key");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("focusHeadline");
    // Newest first: days 9, 7, 5, 3.
    QTest::newRow("Delete key, a middle row") << true << 1 << "color on day 5";
    QTest::newRow("Delete button, a middle row") << false << 1 << "color on day 5";
    QTest::newRow("Delete key, the last row") << true << 3 << "color on day 5";
}

void TestResultsWindow::deleteKeyDeletesAndTheNextRowTakesTheFocus()
{
    QFETCH(bool, key);
    QFETCH(int, selected);
    QFETCH(QString, focusHeadline);
    fill({ sample(QStringLiteral("color"), 3), sample(QStringLiteral("color"), 5),
        sample(QStringLiteral("color"), 7), sample(QStringLiteral("color"), 9) });
    QVERIFY(openWindow());
    QTableView* view = m_window->view();
    view->clearSelection();
    view->selectRow(selected);
    m_fake->answers = { QMessageBox::Yes };
    if (key) {
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Delete);
    } else {
        button(QStringLiteral("cmdDelete"))->setFocus();
        button(QStringLiteral("cmdDelete"))->click();
    }
    QCOMPARE(m_fake->messages.size(), 1);
    QCOMPARE(keptCount(), 3);
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(view->model()->index(rows.first().row(), ResultListModel::HeadlineColumn).data().toString(),
        focusHeadline);
    // Focus must return to the list whether Delete came from the key or from the button, which
    // held the focus before the click.
    QTRY_COMPARE(QApplication::focusWidget(), view);
}

// All 28 results go at once. Afterwards the results file must still open, but no report text may
// remain in it.
void TestResultsWindow::deleteAllEmptiesTheFile()
{
    QList<KeptResult> many;
    for (int day = 1; day <= 28; ++day)
        many.append(sample(QStringLiteral("color"), day));
    fill(many);
    QVERIFY(openWindow());
    m_fake->answers = { QMessageBox::Yes };
    button(QStringLiteral("cmdDeleteAll"))->click();
    QCOMPARE(keptCount(), 0);
    QCOMPARE(m_window->model()->rowCount(), 0);
    QFile file(resultsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("report of day"));
}

// Turning keeping off asks a three-way question. Yes turns it off and deletes, No turns it off and
// keeps. Cancel or a closed box leaves keeping on and the box checked.
void TestResultsWindow::turningOffAsksWhetherToDelete_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("staysOn");
    QTest::addColumn<int>("left");
    QTest::newRow("yes: off and deleted") << QMessageBox::Yes << false << 0;
    QTest::newRow("no: off and kept") << QMessageBox::No << false << 2;
    QTest::newRow("cancel: still on") << QMessageBox::Cancel << true << 2;
    QTest::newRow("unanswered: still on") << QMessageBox::NoButton << true << 2;
}

void TestResultsWindow::turningOffAsksWhetherToDelete()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, staysOn);
    QFETCH(int, left);
    m_fake->services.keeping->setOn(true);
    fill({ sample(QStringLiteral("color"), 3), sample(QStringLiteral("enneagram"), 5) });
    QVERIFY(openWindow());
    auto* keep = m_window->findChild<QCheckBox*>(QStringLiteral("chkKeepResults"));
    QVERIFY(keep->isChecked());
    m_fake->answers = { answer };
    keep->click();
    // Waits, since the question may come after the click returns; the question must name the
    // results file's path.
    QTRY_COMPARE(m_fake->messages.size(), 1);
    QVERIFY(m_fake->messages.first().text.contains(resultsFile()));
    QCOMPARE(m_fake->services.keeping->isOn(), staysOn);
    QCOMPARE(keep->isChecked(), staysOn);
    QCOMPARE(keptCount(), left);
    QCOMPARE(m_window->model()->rowCount(), left);
}

// Exports all three results, then only row 1, enneagram day 5, through the fake's save answers;
// neither export may show a message.
void TestResultsWindow::exportThenImportMerges()
{
    fill({ sample(QStringLiteral("color"), 3), sample(QStringLiteral("enneagram"), 5),
        sample(QStringLiteral("color"), 9) });
    QVERIFY(openWindow());
    const QString all = m_fake->scratch.filePath(QStringLiteral("all.json"));
    const QString some = m_fake->scratch.filePath(QStringLiteral("some.json"));
    m_fake->saveAnswer = all;
    button(QStringLiteral("cmdExportAll"))->click();
    m_window->view()->selectRow(1);
    m_fake->saveAnswer = some;
    button(QStringLiteral("cmdExportSelected"))->click();
    QVERIFY(m_fake->messages.isEmpty());
    QFile file(some);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto selected = ResultsExchange::read(file.readAll());
    QCOMPARE(selected.results.size(), 1);
    QCOMPARE(selected.results.first().headline, QStringLiteral("enneagram on day 5"));

    // Into a store that holds one of them already, and another of its own.
    m_fake->answers = { QMessageBox::Yes };
    // The store is emptied and refilled with colour day 9, which the export also holds, and colour
    // day 20. Importing the three therefore adds two, giving four, and a second import adds
    // nothing.
    button(QStringLiteral("cmdDeleteAll"))->click();
    fill({ sample(QStringLiteral("color"), 9), sample(QStringLiteral("color"), 20) });
    m_fake->messages.clear();
    m_fake->openAnswer = all;
    button(QStringLiteral("cmdImport"))->click();
    QCOMPARE(keptCount(), 4);
    QCOMPARE(m_window->model()->rowCount(), 4);
    QCOMPARE(m_fake->messages.size(), 1);
    // The prefix matches both "result" and "results".
    QVERIFY(m_fake->messages.first().text.startsWith(QStringLiteral("2 new result")));
    button(QStringLiteral("cmdImport"))->click();
    QCOMPARE(keptCount(), 4);
}

void TestResultsWindow::importRefusesAForeignFile()
{
    fill({ sample(QStringLiteral("color"), 3) });
    QVERIFY(openWindow());
    QByteArray content = ResultsExchange::write({ sample(QStringLiteral("color"), 4) }, {});
    // Renaming the headline key makes an otherwise valid export unreadable. The message must name
    // the missing key, and the store keeps its one result.
    content.replace("\"headline\"", "\"title\"");
    const QString path = m_fake->scratch.filePath(QStringLiteral("bad.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    m_fake->openAnswer = path;
    button(QStringLiteral("cmdImport"))->click();
    QCOMPARE(m_fake->messages.size(), 1);
    QVERIFY2(m_fake->messages.first().text.contains(QStringLiteral("\"headline\"")),
        qPrintable(m_fake->messages.first().text));
    QCOMPARE(keptCount(), 1);
}

void TestResultsWindow::fitsSmallScreensAndIsReachedByKeyboard_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1280x720") << QSize(1280, 720);
}

void TestResultsWindow::fitsSmallScreensAndIsReachedByKeyboard()
{
    QFETCH(QSize, screen);
    fill({ sample(QStringLiteral("color"), 3), sample(QStringLiteral("enneagram"), 5) });
    // Each row's screen size is applied by resizing the main window.
    m_main->resize(screen);
    QVERIFY(openWindow());
    QTRY_VERIFY(m_window->isVisible());
    QRect area;
    // The sub-window may still be settling after it shows, so the viewport rect is read again on
    // each try; the assignment keeps the last rect for the message below.
    QTRY_VERIFY((area = m_main->mdiArea()->viewport()->rect()).contains(m_window->subWindow()->geometry()));
    QVERIFY2(area.contains(m_window->subWindow()->geometry()),
        qPrintable(QStringLiteral("%1x%2 in %3x%4")
                       .arg(m_window->subWindow()->width())
                       .arg(m_window->subWindow()->height())
                       .arg(area.width())
                       .arg(area.height())));

    // The newest result starts selected: what acts on a selection is
    // reached at once.
    QVERIFY(button(QStringLiteral("cmdOpen"))->isEnabled());

    // Tab from the list reaches every control, each with a name a screen
    // reader can say.
    m_window->view()->setFocus();
    QSet<QString> reached;
    // Thirty Tab presses, three times the ten controls listed, so every control has a chance to
    // take focus even if other widgets are in the chain.
    for (int i = 0; i < 30; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        reached.insert(focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (const char* name : { "chkKeepResults", "cboTest", "lstResults", "cmdOpen", "cmdDelete",
             "cmdDeleteAll", "cmdExportSelected", "cmdExportAll", "cmdImport", "cmdClose" })
        QVERIFY2(reached.contains(QLatin1String(name)), name);
    QVERIFY(!m_window->view()->accessibleName().isEmpty());

    // Enter on the list opens the selected result.
    m_window->view()->setFocus();
    QTest::keyClick(m_window->view(), Qt::Key_Return);
    QTRY_COMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.last().test, QStringLiteral("enneagram"));

    // Filtered from the keyboard, the list shows the newest result of that
    // test, selected, and Enter opens it.
    auto* filter = m_window->findChild<QComboBox*>(QStringLiteral("cboTest"));
    filter->setFocus();
    // Down moves the filter to the colour entry, and Tab must then land on the list.
    QTest::keyClick(filter, Qt::Key_Down);
    QCOMPARE(filter->currentData().toString(), QStringLiteral("color"));
    QTest::keyClick(filter, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_window->view());
    QTest::keyClick(m_window->view(), Qt::Key_Return);
    QTRY_COMPARE(m_opened.size(), 2);
    QCOMPARE(m_opened.last().test, QStringLiteral("color"));

    // Esc closes the window.
    QTest::keyClick(m_window->view(), Qt::Key_Escape);
    QTRY_VERIFY(!m_main->testWindow<ResultsWindow>());
}

QTEST_MAIN(TestResultsWindow)
#include "tst_resultswindow.moc"

void TestResultsWindow::exportsArePrivateAndAFullDiskIsSaid()
{
    // Twenty reports of 20,000 characters each make an export of at least 400,000 characters, far
    // more than the 64 KB file system mounted below.
    QList<KeptResult> results;
    for (int day = 1; day <= 20; ++day) {
        KeptResult kept = sample(QStringLiteral("color"), day);
        kept.report = QString(20000, QLatin1Char('r'));
        results.append(kept);
    }
    fill(results);
    QVERIFY(openWindow());
    // Under a 022 mask a new file would be readable by others (0644). The export must still come
    // out as 0600, so its permissions do not come from the mask. The old mask is restored right
    // after the export.
    const mode_t oldMask = ::umask(022);
    const QString path = m_fake->scratch.filePath(QStringLiteral("all.json"));
    m_fake->saveAnswer = path;
    button(QStringLiteral("cmdExportAll"))->click();
    ::umask(oldMask);
    QVERIFY(m_fake->messages.isEmpty());
    QCOMPARE(m_fake->saveRequests.last().filter, QStringLiteral("Exported results (*.json)"));
    struct stat status
    {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0600));

    // A disk too small for the file: said as such, and nothing half written.
    const QString small = m_fake->scratch.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(small));
    // Mounting tmpfs needs privileges, so where the mount fails the rest of the test is skipped.
    if (QProcess::execute(QStringLiteral("mount"),
            { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=64k"),
                QStringLiteral("tmpfs"), small })
        != 0)
        QSKIP("no small file system can be mounted here");
    // The guard unmounts on every way out of the function, including a failed check that returns
    // early.
    const auto unmount = qScopeGuard([small] { QProcess::execute(QStringLiteral("umount"), { small }); });
    m_fake->saveAnswer = QDir(small).filePath(QStringLiteral("all.json"));
    button(QStringLiteral("cmdExportAll"))->click();
    QCOMPARE(m_fake->messages.size(), 1);
    QVERIFY2(m_fake->messages.first().text.contains(QStringLiteral("No space left on device")),
        qPrintable(m_fake->messages.first().text));
    // No partial or temporary file may remain in the small directory after the failed export.
    QVERIFY(QDir(small).entryList(QDir::Files).isEmpty());
}

void TestResultsWindow::selectAllSelectsEveryResult()
{
    QList<KeptResult> results;
    for (int i = 0; i < 700; ++i) {
        // Days repeat every 28 results; adding i seconds to each finish time keeps all 700
        // distinct.
        KeptResult kept = sample(QStringLiteral("color"), 1 + i % 28);
        kept.finished = kept.finished.addSecs(i);
        results.append(kept);
    }
    fill(results);
    QVERIFY(openWindow());
    QTableView* view = m_window->view();
    // Rows come in pages; Select All takes the rows not read yet as well.
    QVERIFY(view->model()->rowCount() < 700);
    view->setFocus();
    QTest::keySequence(view, QKeySequence::SelectAll);
    // Select All must count all 700 rows, including those not yet fetched, and the delete question
    // must say so; answering No keeps them.
    QCOMPARE(view->selectionModel()->selectedRows().size(), 700);
    m_fake->answers = { QMessageBox::No };
    button(QStringLiteral("cmdDelete"))->click();
    QVERIFY2(m_fake->messages.last().text.contains(QStringLiteral("700 selected")),
        qPrintable(m_fake->messages.last().text));
}

void TestResultsWindow::deleteAllOffersToRemoveCopiesSetAside_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("yes deletes them") << QMessageBox::Yes;
    QTest::newRow("no keeps them") << QMessageBox::No;
}

void TestResultsWindow::deleteAllOffersToRemoveCopiesSetAside()
{
    QFETCH(QMessageBox::StandardButton, answer);
    // A damaged file found at the start was moved aside, with its journal.
    {
        // Filler bytes in place of the results file and its journal; the first use of the store,
        // in fill, finds them and sets both aside.
        QFile damaged(resultsFile());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, 'x'));
        QFile journal(resultsFile() + QStringLiteral("-journal"));
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write(QByteArray(512, 'j'));
    }
    fill({ sample(QStringLiteral("color"), 3) });
    const QStringList aside = m_fake->services.keeping->store().setAsideFiles();
    QCOMPARE(aside.size(), 2);
    QVERIFY(openWindow());
    m_fake->messages.clear();
    // The first Yes confirms Delete All. The second answer is for the offer to remove the two
    // set-aside copies, and that message must list both paths.
    m_fake->answers = { QMessageBox::Yes, answer };
    button(QStringLiteral("cmdDeleteAll"))->click();
    QCOMPARE(keptCount(), 0);
    QCOMPARE(m_fake->messages.size(), 2);
    for (const QString& file : aside)
        QVERIFY2(m_fake->messages.last().text.contains(file), qPrintable(m_fake->messages.last().text));
    // Only Yes removes the set-aside copies from disk.
    for (const QString& file : aside)
        QCOMPARE(QFileInfo::exists(file), answer != QMessageBox::Yes);
}
