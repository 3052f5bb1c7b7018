/*
 * Drives the enneagram test through its windows inside MainWindow. FakeServices supplies the
 * random draws, the message-box answers and save paths, and records the links opened. Before each
 * test, init loads the fake random with a fixed list of draws, creates the module and the main
 * window, and registers a factory that builds the test from that module; cleanup tears the window
 * down before the fakes. Helpers follow a user's path: startQuestionnaire rewinds the draws and
 * presses Test Yourself Now, answerAllFrom clicks an option and Next at each position, reachResult
 * adds the final Next, and reach opens any stage. The tests then compare captions, geometry in
 * twips, colours, document runs, saved files and opened addresses.
 */
#include "EnneagramDocuments.h"
#include "EnneagramIntroWindow.h"
#include "EnneagramReportWindow.h"
#include "EnneagramResultWindow.h"
#include "EnneagramRun.h"
#include "EnneagramTest.h"
#include "ExplainWindow.h"
#include "FakeServices.h"
#include "MainWindow.h"
#include "QuestionsWindow.h"
#include "ReminderPrompt.h"
#include "ReportPrinter.h"
#include "ReportView.h"
#include "TestSupport.h"
#include "TestWindow.h"
#include "Twips.h"
#include "UpdateReminder.h"
#include "WebPages.h"

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Lets WebPage values sit in QTest data columns.
Q_DECLARE_METATYPE(WebPage)

// The windows of the test in the order a user reaches them.
enum class Stage { Intro, Questions, Report };
// Lets Stage values sit in QTest data columns.
Q_DECLARE_METATYPE(Stage)

namespace {

// Notes whether an event ran while the order was drawn.
class WatchingRandom : public SequenceRandom
{
public:
    // Points at the test's count of events run. It must be set before the first draw, since next()
    // reads it every time.
    const int* eventsRun = nullptr;
    bool eventRanDuringDraw = false;

    // Each draw first notes whether any counted event has already run, then serves the listed
    // value as SequenceRandom does.
    double next() override
    {
        eventRanDuringDraw = eventRanDuringDraw || *eventsRun > 0;
        return SequenceRandom::next();
    }
};

// Puts a line naming the address at the top of the box and returns a point
// on the address, in the box's viewport.
QPoint withLinkLine(RichTextBox* box, const QString& address)
{
    // The line is inserted at the start, and the cursor is put back there.
    const QString lead = QStringLiteral("Find us at ");
    box->moveCursor(QTextCursor::Start);
    box->insertRun(Run { false, 0x000000, lead + address + QStringLiteral(" today.\r\n") });
    box->moveCursor(QTextCursor::Start);
    QTextCursor cursor(box->document());
    // The point lies 4 characters into the address, after the 11-character lead.
    cursor.setPosition(int(lead.size()) + 4);
    // It is taken 3 pixels right of that cursor's centre, so it falls inside the following
    // character.
    return box->cursorRect(cursor).center() + QPoint(3, 0);
}

// Something done to a window; false when it could not be done.
using WindowAction = std::function<bool(TestWindow*)>;

} // namespace

// Lets window actions and bare predicates sit in QTest data columns.
Q_DECLARE_METATYPE(WindowAction)
Q_DECLARE_METATYPE(std::function<bool()>)

class TestEnneagramWindows : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations, so any settings written here stay apart
    // from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void introWindow();
    void introCloses_data();
    void introCloses();
    void introRunsTheUpdateReminder();
    void introClosedUnderItsReminder();
    void links_data();
    void links();
    void testYourselfNow();
    void pressesDuringTheDraw();
    void selectionCarriesOverAndBackShowsTheRecord();
    void keyboardOnly();
    void renderingAgainKeepsTheWork();
    void finishing();
    void resultWindow_data();
    void resultWindow();
    void startAgainStartsClean();
    void reportWindow();
    void explanationFromTheAnswersGiven();
    void openReportFollowsANewResult();
    void reportSave_data();
    void reportSave();
    void reportPdfDrawsTheChart();
    void reportPrint();
    void liveLinks();
    void liveLinksInBothWindows();

private:
    // The open window of that kind in the main window; tests read null as "not open".
    template<typename Window> Window* window() const { return m_window->testWindow<Window>(); }
    template<typename T = QWidget> static T* control(const QWidget* owner, const char* name)
    {
        // A null owner yields null, so looking up a control of a window that isn't open fails as a
        // null result.
        return owner ? owner->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    // The steps below say why they fail and return false; the caller's
    // QVERIFY ends the test there.
    template<typename Window> [[nodiscard]] bool click(const char* name)
    {
        return TestSupport::click(window<Window>(), QString::fromLatin1(name));
    }
    // The second intro of a row that opens one.
    QPointer<TestWindow> m_secondIntro;
    // The questionnaire's counter line; it assumes the questionnaire is open.
    QString counter() const { return control<QLabel>(window<QuestionsWindow>(), "lblQNo")->text(); }
    int checkedOption() const;
    [[nodiscard]] bool startQuestionnaire();
    // Answers every question by the option for its question number.
    [[nodiscard]] bool answerAll(const std::function<int(int question)>& option)
    {
        return answerAllFrom(0, option);
    }
    // Answers the questions from that position on.
    [[nodiscard]] bool answerAllFrom(int first, const std::function<int(int question)>& option);
    [[nodiscard]] bool reachResult(const std::function<int(int question)>& option);
    // The window of the stage, opened the way a user opens it; null when it
    // did not open.
    [[nodiscard]] TestWindow* reach(Stage stage);

    // Declared before the module and the window, so destruction runs window, module, fake.
    std::unique_ptr<FakeServices> m_fake;
    std::unique_ptr<EnneagramModule> m_module;
    std::unique_ptr<MainWindow> m_window;
};

void TestEnneagramWindows::init()
{
    m_fake = std::make_unique<FakeServices>();
    // Every run drawn in a test reads this same list of draws; startQuestionnaire rewinds it
    // before each draw.
    m_fake->random->values = TestSupport::questionOrderDraws();
    m_module = std::make_unique<EnneagramModule>();
    m_window = std::make_unique<MainWindow>(m_fake->services);
    // Launching the enneagram kind builds the test from this fixture's module, so expectations
    // read the same tables as the windows.
    m_window->setTestFactory(
        TestKind::Enneagram, [this](Shell& shell) { return createEnneagramTest(shell, *m_module); });
    m_window->show();
    // Clicks and focus need the window exposed on the offscreen screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestEnneagramWindows::cleanup()
{
    // The window goes before the fake services it was given.
    m_window.reset();
    m_fake.reset();
}

int TestEnneagramWindows::checkedOption() const
{
    // Returns the first checked answer button (0 Yes, 1 No, 2 May Be), or -1 when none is checked.
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = QStringLiteral("optAnswer(%1)").arg(i).toLatin1();
        if (control<QRadioButton>(window<QuestionsWindow>(), name.constData())->isChecked())
            return i;
    }
    return -1;
}

bool TestEnneagramWindows::startQuestionnaire()
{
    // Rewinding the draws makes every questionnaire draw the same order, so question numbers in
    // the expectations hold across starts.
    m_fake->random->position = 0;
    m_window->launchTest(TestKind::Enneagram);
    if (!click<EnneagramIntroWindow>("cmdTest"))
        return false;
    if (!window<QuestionsWindow>())
        qWarning("Test Yourself Now did not open the questionnaire");
    return window<QuestionsWindow>() != nullptr;
}

bool TestEnneagramWindows::answerAllFrom(int first, const std::function<int(int question)>& option)
{
    for (int position = first; position < 54; ++position) {
        if (!window<QuestionsWindow>())
            return false;
        // The position maps to a question through the run's order, so option() sees question
        // numbers, not screen positions.
        const int question = window<QuestionsWindow>()->run().questionAt(position);
        const QByteArray name = QStringLiteral("optAnswer(%1)").arg(option(question)).toLatin1();
        // Selecting and then pressing Next records the answer. After the 54th Next the
        // questionnaire stays open, so this loop never reaches the result itself.
        if (!click<QuestionsWindow>(name.constData()) || !click<QuestionsWindow>("cmdNext"))
            return false;
    }
    return true;
}

bool TestEnneagramWindows::reachResult(const std::function<int(int question)>& option)
{
    // The Next after the last answer is the one that opens the result window.
    if (!startQuestionnaire() || !answerAll(option) || !click<QuestionsWindow>("cmdNext"))
        return false;
    if (!window<EnneagramResultWindow>())
        qWarning("the last Next did not open the result window");
    return window<EnneagramResultWindow>() != nullptr;
}

TestWindow* TestEnneagramWindows::reach(Stage stage)
{
    TestWindow* reached = nullptr;
    switch (stage) {
    case Stage::Intro:
        m_window->launchTest(TestKind::Enneagram);
        reached = window<EnneagramIntroWindow>();
        break;
    case Stage::Questions:
        reached = startQuestionnaire() ? window<QuestionsWindow>() : nullptr;
        break;
    case Stage::Report:
        // The report opens from the result window's Save, here after answering Yes to every
        // question.
        if (reachResult([](int) { return 0; }) && click<EnneagramResultWindow>("cmdSave"))
            reached = window<EnneagramReportWindow>();
        break;
    }
    if (!reached)
        qWarning("the window of stage %d did not open", int(stage));
    return reached;
}

void TestEnneagramWindows::introWindow()
{
    m_window->launchTest(TestKind::Enneagram);
    TestWindow* intro = window<EnneagramIntroWindow>();
    QVERIFY(intro);
    QVERIFY(intro->isVisible());
    // Opening a test hides the launcher panel.
    QVERIFY(!m_window->isLauncherPanelVisible());
    QCOMPARE(intro->windowTitle(), QStringLiteral("Vell Enneagram Software"));
    QCOMPARE(intro->size(), Twips::size(9315, 4515));
    QCOMPARE(intro->palette().color(QPalette::Window), QColor(0xFF8000));
    // Centred across the screen and flush with its top.
    QCOMPARE(intro->subWindow()->pos(), QPoint((Twips::screenWidth() - intro->subWindow()->width()) / 2, 0));
    QVERIFY(
        !(intro->subWindow()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    QCOMPARE(control<QLabel>(window<EnneagramIntroWindow>(), "Label1")->text(),
        QStringLiteral("Vell Enneagram Software"));
    QCOMPARE(control<QPushButton>(window<EnneagramIntroWindow>(), "cmdTest")->text(),
        QStringLiteral("Test Yourself Now"));
    QCOMPARE(
        control<QPushButton>(window<EnneagramIntroWindow>(), "cmdNav(1)")->text(), QStringLiteral("Exit"));
    // Only the Exit slot of the cmdNav pair exists on the intro.
    QVERIFY(!control(window<EnneagramIntroWindow>(), "cmdNav(0)"));
    const QString introduction = control<QLabel>(window<EnneagramIntroWindow>(), "Label3")->text();
    QVERIFY(
        introduction.startsWith("Vell Enneagram Software is a wonderful and meaningful software that helps "
                                "people understand their personality type and analyze their nature."));
    QVERIFY(introduction.contains("react and behave in happy and stressful situations.\n"));
    QVERIFY(introduction.endsWith(
        "\nThere are 54 Questions which need to be answered to recognize your personality type."));

    // Captions keep their ampersand access keys, and a lone "-" stands for a separator.
    QCOMPARE(TestSupport::captionsOf(m_window->menuBar()->actions()),
        (QStringList { "&File", "&Help", "Make Money &Online" }));
    QCOMPARE(TestSupport::captionsOf(m_window->menuBar()->actions().at(0)->menu()->actions()),
        (QStringList { "My &Results...", "&Start a Test", "-", "&Exit" }));
    QCOMPARE(TestSupport::captionsOf(m_window->menuBar()->actions().at(1)->menu()->actions()),
        (QStringList { "&Online Help", "&Visit Us Online", "-", "Check for Software &Update", "-",
            "&About Software", "About These &Tests", "-", "Switch Application &Language..." }));
}

void TestEnneagramWindows::introCloses_data()
{
    QTest::addColumn<WindowAction>("close");
    // Three ways out of the intro. Each returns false when its control is missing, which fails the
    // row.
    QTest::newRow("Exit button") << WindowAction(
        [](TestWindow* intro) { return TestSupport::click(intro, QStringLiteral("cmdNav(1)")); });
    QTest::newRow("File > Exit") << WindowAction([](TestWindow* intro) {
        // mnuExit is looked up among the intro's own children.
        auto* exit = intro->findChild<QAction*>(QStringLiteral("mnuExit"));
        if (exit)
            exit->trigger();
        return exit != nullptr;
    });
    QTest::newRow("close box") << WindowAction([](TestWindow* intro) { return intro->subWindow()->close(); });
}

void TestEnneagramWindows::introCloses()
{
    QFETCH(WindowAction, close);
    m_window->launchTest(TestKind::Enneagram);
    TestWindow* intro = window<EnneagramIntroWindow>();
    QVERIFY(intro);
    QVERIFY(close(intro));
    // However it closes, the intro is gone and the launcher panel is back.
    QVERIFY(!window<EnneagramIntroWindow>());
    QVERIFY(m_window->isLauncherPanelVisible());
}

void TestEnneagramWindows::introRunsTheUpdateReminder()
{
    // A reminder date 15 days back is old enough for the question to be asked; No is queued as the
    // reply.
    TestSupport::storeReminderDate(*m_fake, m_fake->today.addDays(-15));
    m_fake->answers = { QMessageBox::No };
    m_window->launchTest(TestKind::Enneagram);
    QCOMPARE(m_fake->messages.size(), 1);
    // The message is matched by its opening words, as stored.
    QVERIFY(m_fake->messages.at(0).text.startsWith("There maybe an update to this software available"));

    // The answer moved the date to today: the next intro asks nothing.
    m_window->launchTest(TestKind::Enneagram);
    // Still one message in total.
    QCOMPARE(m_fake->messages.size(), 1);
}

void TestEnneagramWindows::introClosedUnderItsReminder()
{
    TestSupport::storeReminderDate(*m_fake, m_fake->today.addDays(-15));
    // The reminder's question in a real box, and a launcher pressed under it
    // (as a screen reader can), which closes every test window.
    m_fake->services.message = makeRealServices().message;
    bool launched = false;
    // Runs inside the modal box's own event loop, while the launchTest call below is still waiting
    // on that box.
    QTimer::singleShot(100, m_window.get(), [this, &launched] {
        QVERIFY(QApplication::activeModalWidget());
        m_window->launchTest(TestKind::Graphology);
        launched = true;
    });
    // Should the box outlive its window, close it rather than hang.
    QTimer::singleShot(5000, m_window.get(), [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    // Blocks until the box is gone; both timers can fire meanwhile.
    m_window->launchTest(TestKind::Enneagram);

    QVERIFY(launched);
    // Once launchTest returns, no modal box remains.
    QVERIFY(!QApplication::activeModalWidget());
    // The intro may be deleted only after the call returns, hence QTRY.
    QTRY_VERIFY(!window<EnneagramIntroWindow>());
    // The other test just launched keeps the launcher hidden.
    QVERIFY(!m_window->isLauncherPanelVisible());
}

void TestEnneagramWindows::links_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<WebPage>("page");

    // The forum line is built from WebPages, so a change of slogan or address carries over here.
    const QString visit = WebPages::forumSlogan() + ". Visit " + WebPages::forumAddress() + " Now";
    const QString advert
        = "Home Business Opportunity. Start your own Internet business and make money online. "
          "Get this software fully branded for your website. Click here for more details.";
    // Label names differ by window: the forum line is Label61 on both the intro and the
    // questionnaire, while the advert is Label2 on the intro and Label7 on the other two windows.
    QTest::newRow("intro forum") << Stage::Intro << "Label61" << visit << WebPage::HomePage;
    QTest::newRow("intro advert") << Stage::Intro << "Label2" << advert << WebPage::FullBrandingPage;
    QTest::newRow("questions forum") << Stage::Questions << "Label61" << visit << WebPage::HomePage;
    QTest::newRow("questions advert") << Stage::Questions << "Label7" << advert << WebPage::FullBrandingPage;
    QTest::newRow("report slogan") << Stage::Report << "Label14" << WebPages::forumSlogan()
                                   << WebPage::HomePage;
    QTest::newRow("report forum") << Stage::Report << "Label3"
                                  << "Click Here To Visit " + WebPages::forumAddress() + " Now"
                                  << WebPage::HomePage;
    QTest::newRow("report advert") << Stage::Report << "Label7" << advert << WebPage::FullBrandingPage;
}

void TestEnneagramWindows::links()
{
    QFETCH(Stage, stage);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(WebPage, page);
    TestWindow* reached = reach(stage);
    QVERIFY(reached);
    auto* link = reached->findChild<QLabel*>(label);
    QVERIFY(link);
    QCOMPARE(link->text(), text);
    // A click near the label's top-left corner must open exactly one page, the one the row names.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(m_fake->openedUrls, QList<QUrl> { QUrl(WebPages::address(page)) });
}

void TestEnneagramWindows::testYourselfNow()
{
    m_window->launchTest(TestKind::Enneagram);
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));

    // The intro closes as the questionnaire opens.
    QVERIFY(!window<EnneagramIntroWindow>());
    TestWindow* questions = window<QuestionsWindow>();
    QVERIFY(questions);
    QVERIFY(questions->isVisible());
    QVERIFY(!m_window->isLauncherPanelVisible());
    QCOMPARE(questions->size(), Twips::size(6195, 4110));
    QCOMPARE(questions->subWindow()->pos(),
        QPoint((Twips::screenWidth() - questions->subWindow()->width()) / 2, 0));

    const EnneagramRun& run = window<QuestionsWindow>()->run();
    for (int p = 0; p < 54; ++p)
        QCOMPARE(int(run.order()[p]), ((p * 7) % 54 + 1) % 54);
    QCOMPARE(counter(), QStringLiteral("Question No. 1 of 54"));
    auto* question = control<QPlainTextEdit>(window<QuestionsWindow>(), "txtQuestions");
    QVERIFY(question->isReadOnly());
    // Question 1's text, since question 1 comes first in this order.
    QCOMPARE(question->toPlainText(), QStringLiteral("Do you hate socializing?"));
    // Yes is selected before any answer is given.
    QCOMPARE(checkedOption(), 0);
    QCOMPARE(control<QLabel>(window<QuestionsWindow>(), "Label1")->text(),
        QStringLiteral("Remember to answer each question as truthfully as you can."));
    const QStringList answerCaptions { "Yes", "No", "May Be" };
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = QStringLiteral("optAnswer(%1)").arg(i).toLatin1();
        QCOMPARE(
            control<QRadioButton>(window<QuestionsWindow>(), name.constData())->text(), answerCaptions.at(i));
    }
    QCOMPARE(control<QPushButton>(window<QuestionsWindow>(), "cmdBack")->text(), QStringLiteral("<< &Back"));
    QCOMPARE(control<QPushButton>(window<QuestionsWindow>(), "cmdNext")->text(), QStringLiteral("&Next >>"));

    QCOMPARE(TestSupport::captionsOf(m_window->menuBar()->actions()),
        (QStringList { "&File", "&Help", "Make Money &Online" }));
    // While the questionnaire is open, File ends with Next and Back in place of Exit.
    QCOMPARE(TestSupport::captionsOf(m_window->menuBar()->actions().at(0)->menu()->actions()),
        (QStringList { "My &Results...", "&Start a Test", "-", "&Next", "&Back" }));
    // The Help captions differ slightly from the intro's, in the case of "Visit us Online" and the
    // access key of the update item.
    QCOMPARE(TestSupport::captionsOf(m_window->menuBar()->actions().at(1)->menu()->actions()),
        (QStringList { "&Online Help", "&Visit us Online", "-", "&Check for Software Update", "-",
            "&About Software", "About These &Tests", "-", "Switch Application &Language..." }));
}

void TestEnneagramWindows::pressesDuringTheDraw()
{
    // A second press and the intro's Exit, queued as the first press starts:
    // the order is drawn without letting them through, and once they run the
    // intro is gone, so that one questionnaire stands, at its first question.
    auto random = std::make_shared<WatchingRandom>();
    random->values = TestSupport::questionOrderDraws();
    int eventsRun = 0;
    random->eventsRun = &eventsRun;
    // The fake's random is replaced so that its draws can be watched.
    m_fake->services.random = random;

    m_window->launchTest(TestKind::Enneagram);
    QPointer<EnneagramIntroWindow> intro = window<EnneagramIntroWindow>();
    for (const char* name : { "cmdTest", "cmdNav(1)" }) {
        // Each queued press counts itself, then clicks only if the intro still exists; the
        // QPointer turns null once the intro is deleted.
        QTimer::singleShot(0, this, [&eventsRun, intro, name] {
            ++eventsRun;
            if (intro)
                (void)TestSupport::click(intro, QString::fromLatin1(name));
        });
    }
    // The direct press draws the order now, with both queued presses still waiting.
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    QVERIFY(!random->eventRanDuringDraw);
    // 54 draws for 54 slots, as the fixed list repeats no value.
    QCOMPARE(random->position, 54);
    // Only now does the event loop run the queued presses.
    QTRY_COMPARE(eventsRun, 2);

    const QList<QMdiSubWindow*> open = m_window->mdiArea()->subWindowList();
    // Counts questionnaire forms in the MDI area that are still loaded; unloaded ones don't count.
    const auto shown = std::count_if(open.begin(), open.end(), [](QMdiSubWindow* frame) {
        auto* form = qobject_cast<QuestionsWindow*>(frame->widget());
        return form && !form->isUnloaded();
    });
    QCOMPARE(shown, 1);
    QVERIFY(!window<EnneagramIntroWindow>());
    QVERIFY(!m_window->isLauncherPanelVisible());
    QCOMPARE(counter(), QStringLiteral("Question No. 1 of 54"));
}

void TestEnneagramWindows::selectionCarriesOverAndBackShowsTheRecord()
{
    QVERIFY(startQuestionnaire());
    const EnneagramRun& run = window<QuestionsWindow>()->run();
    QVERIFY(click<QuestionsWindow>("optAnswer(2)"));
    QVERIFY(click<QuestionsWindow>("cmdNext"));
    // The answer just given stays selected for the next question.
    QCOMPARE(checkedOption(), 2);
    QVERIFY(click<QuestionsWindow>("optAnswer(1)"));
    // mnuNext acts as the Next button does. It records No at position 1 and moves on; the cmdNext
    // after it records No at position 2.
    window<QuestionsWindow>()->findChild<QAction*>("mnuNext")->trigger();
    QVERIFY(click<QuestionsWindow>("cmdNext"));
    QCOMPARE(counter(), QStringLiteral("Question No. 4 of 54"));
    QCOMPARE(checkedOption(), 1);

    // Back shows the answer recorded at the earlier position.
    QVERIFY(click<QuestionsWindow>("cmdBack"));
    QCOMPARE(counter(), QStringLiteral("Question No. 3 of 54"));
    QVERIFY(click<QuestionsWindow>("cmdBack"));
    window<QuestionsWindow>()->findChild<QAction*>("mnuBack")->trigger();
    QCOMPARE(counter(), QStringLiteral("Question No. 1 of 54"));
    QCOMPARE(control<QPlainTextEdit>(window<QuestionsWindow>(), "txtQuestions")->toPlainText(),
        run.questionTextAt(0));
    // Position 0 shows May Be, the answer recorded there.
    QCOMPARE(checkedOption(), 2);
    // Back on the first question stays on it.
    QVERIFY(click<QuestionsWindow>("cmdBack"));
    QCOMPARE(counter(), QStringLiteral("Question No. 1 of 54"));

    // Next shows the following question with the selection kept, not with
    // the answer recorded there earlier.
    QVERIFY(click<QuestionsWindow>("cmdNext"));
    QCOMPARE(counter(), QStringLiteral("Question No. 2 of 54"));
    QCOMPARE(checkedOption(), 2);
    // Position 1 keeps the No recorded before; the Next from position 0 recorded only position 0.
    QCOMPARE(run.answers()[1], QStringLiteral("No"));
}

void TestEnneagramWindows::keyboardOnly()
{
    QVERIFY(startQuestionnaire());
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    TestWindow* questions = window<QuestionsWindow>();
    auto* next = control(window<QuestionsWindow>(), "cmdNext");
    // Focus starts on Next; the plain letter keys sent to it below select answers without moving
    // focus.
    QTRY_COMPARE(QApplication::focusWidget(), next);

    const auto press = [](int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    };
    // M selects May Be, N selects No, and Y selects Yes.
    press(Qt::Key_M);
    QCOMPARE(checkedOption(), 2);
    press(Qt::Key_N);
    QCOMPARE(checkedOption(), 1);
    QCOMPARE(counter(), QStringLiteral("Question No. 1 of 54"));
    // An access key clicks its button after a short flash.
    press(Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(counter(), QStringLiteral("Question No. 2 of 54"));
    press(Qt::Key_Y);
    QCOMPARE(checkedOption(), 0);
    // Space presses the focused Next button at once, with no flash to wait for.
    press(Qt::Key_Space);
    QCOMPARE(counter(), QStringLiteral("Question No. 3 of 54"));
    // Alt+B goes back and shows the answer recorded there: Yes at position 1, then No at position
    // 0.
    press(Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(counter(), QStringLiteral("Question No. 2 of 54"));
    QCOMPARE(checkedOption(), 0);
    press(Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(counter(), QStringLiteral("Question No. 1 of 54"));
    QCOMPARE(checkedOption(), 1);
    QCOMPARE(window<QuestionsWindow>()->run().answers()[0], QStringLiteral("No"));
    QCOMPARE(window<QuestionsWindow>()->run().answers()[1], QStringLiteral("Yes"));
    // Focus is still inside the questionnaire after all these keys.
    QVERIFY(questions->isAncestorOf(QApplication::focusWidget()));
}

// The windows show their run: drawn again (as after a change of language),
// they show the same place and result, and the run itself is untouched.
void TestEnneagramWindows::renderingAgainKeepsTheWork()
{
    QVERIFY(startQuestionnaire());
    for (const char* option : { "optAnswer(1)", "optAnswer(2)", "optAnswer(0)" })
        QVERIFY(click<QuestionsWindow>(option) && click<QuestionsWindow>("cmdNext"));
    // Back to position 2, which shows its recorded Yes.
    QVERIFY(click<QuestionsWindow>("cmdBack"));
    QuestionsWindow* questions = window<QuestionsWindow>();
    const EnneagramRun& run = questions->run();
    // A snapshot of the run's state, to show that render() leaves it untouched.
    const QJsonObject before = run.draft();
    // The controls say something else, as those of a window built anew.
    control<QLabel>(questions, "lblQNo")->setText(QStringLiteral("?"));
    control<QPlainTextEdit>(questions, "txtQuestions")->setPlainText(QStringLiteral("?"));
    // render() rebuilds the controls from the run alone.
    questions->render();
    QCOMPARE(counter(), QStringLiteral("Question No. 3 of 54"));
    QCOMPARE(control<QPlainTextEdit>(questions, "txtQuestions")->toPlainText(), run.questionTextAt(2));
    QCOMPARE(checkedOption(), 0);
    QCOMPARE(run.draft(), before);
    // Answers follow position: No, May Be and Yes for the options 1, 2 and 0 clicked above.
    QCOMPARE(run.answers()[1], QStringLiteral("May Be"));

    // Next from position 2 records its Yes again and moves to 3, where answerAllFrom continues.
    QVERIFY(click<QuestionsWindow>("cmdNext"));
    // Odd question numbers are answered No, even ones Yes.
    QVERIFY(answerAllFrom(3, [](int question) { return question % 2; }));
    QVERIFY(click<QuestionsWindow>("cmdNext"));
    EnneagramResultWindow* result = window<EnneagramResultWindow>();
    QVERIFY(result);
    const EnneagramRun& finished = result->run();
    // Copied before the result window's controls are emptied, for comparison after render().
    const EnneagramResult scored = finished.result();
    QVERIFY(scored.typeNumber >= 1);
    auto* box = control<RichTextBox>(result, "RTB");
    box->clear();
    for (int i = 0; i < 9; ++i) {
        const QByteArray legend = QStringLiteral("lblLegend(%1)").arg(i).toLatin1();
        control<QLabel>(result, legend.constData())->setText(QString());
        const QByteArray bar = QStringLiteral("lblCurve(%1)").arg(i).toLatin1();
        // Bars are shrunk to 1 by 1 pixel, so only render() can restore their height.
        control(result, bar.constData())->resize(1, 1);
    }
    result->render();
    QCOMPARE(box->runs(), mergedRuns(resultDocument(finished)));
    for (int i = 0; i < 9; ++i) {
        const QByteArray legend = QStringLiteral("lblLegend(%1)").arg(i).toLatin1();
        QCOMPARE(control<QLabel>(result, legend.constData())->text(), finished.tables().typeName(i + 1));
        const QByteArray bar = QStringLiteral("lblCurve(%1)").arg(i).toLatin1();
        QCOMPARE(control(result, bar.constData())->height(),
            Twips::toPixels(3645) - Twips::toPixels(barTopTwips(scored.percent[i])));
    }
    QCOMPARE(finished.result().scores, scored.scores);
}

void TestEnneagramWindows::finishing()
{
    QVERIFY(startQuestionnaire());
    // Options cycle by question number: Yes, No, May Be.
    QVERIFY(answerAll([](int question) { return question % 3; }));
    // The last answer is in; the line where the counter stood says, on
    // screen and by its name to a screen reader, that Next now shows the result.
    const QString allAnswered = QStringLiteral("All 54 answered \u2014 press Next to see your result");
    auto* counterLabel = control<QLabel>(window<QuestionsWindow>(), "lblQNo");
    QCOMPARE(counter(), allAnswered);
    QCOMPARE(counterLabel->accessibleName(), allAnswered);
    // The last question stays on screen.
    QCOMPARE(control<QPlainTextEdit>(window<QuestionsWindow>(), "txtQuestions")->toPlainText(),
        window<QuestionsWindow>()->run().questionTextAt(53));
    // The last answer alone doesn't open the result.
    QVERIFY(!window<EnneagramResultWindow>());
    for (int p = 0; p < 54; ++p)
        QVERIFY(!window<QuestionsWindow>()->run().answers()[p].isEmpty());
    // Back goes to the counter again; answering anew says it again.
    QVERIFY(click<QuestionsWindow>("cmdBack"));
    QCOMPARE(counter(), QStringLiteral("Question No. 54 of 54"));
    // The accessible name is cleared when the counter returns.
    QVERIFY(counterLabel->accessibleName().isEmpty());
    QVERIFY(click<QuestionsWindow>("cmdNext"));
    QCOMPARE(counter(), allAnswered);

    // The Next after that closes the questionnaire and opens the result.
    QVERIFY(click<QuestionsWindow>("cmdNext"));
    QVERIFY(!window<QuestionsWindow>());
    QVERIFY(window<EnneagramResultWindow>());
    QVERIFY(window<EnneagramResultWindow>()->isVisible());
    QVERIFY(!m_window->isLauncherPanelVisible());
}

void TestEnneagramWindows::resultWindow_data()
{
    QTest::addColumn<bool>("expected"); // every answer expected, else every answer opposite
    QTest::addColumn<int>("barHeight");
    // Matching every key fills each bar to 1995 twips, and answering every key the other way
    // leaves height 0.
    QTest::newRow("all expected: full bars") << true << 1995;
    QTest::newRow("all opposite: empty bars") << false << 0;
}

void TestEnneagramWindows::resultWindow()
{
    QFETCH(bool, expected);
    QFETCH(int, barHeight);
    const EnneagramModule& module = *m_module;
    // Yes is option 0 and No option 1. Each question is answered with its key, or with the
    // opposite one.
    QVERIFY(reachResult([&module, expected](int question) {
        const bool yes = module.expectedAnswer(question) == QLatin1String("Yes");
        return yes == expected ? 0 : 1;
    }));
    TestWindow* result = window<EnneagramResultWindow>();

    // The result window has a frameless flag and no close button hint.
    QVERIFY(result->subWindow()->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(result->subWindow()->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(result->width(), Twips::toPixels(10545));
    // Its height fills the screen less the main window's bars and 2000 twips, within one pixel for
    // rounding.
    QVERIFY(qAbs(result->height() - (Twips::screenHeight() - m_window->barsHeight() - Twips::toPixels(2000)))
        <= 1);
    QCOMPARE(
        result->subWindow()->pos(), QPoint((Twips::screenWidth() - result->subWindow()->width()) / 2, 0));

    const int bottom = Twips::toPixels(3645);
    const int lefts[] = { 480, 1350, 2220, 3090, 3960, 4830, 5700, 6600, 7470 };
    const int legendTops[] = { 420, 795, 1170, 1545, 1920, 2295, 2670, 3045, 3420 };
    const QRgb colours[]
        = { 0xFF0000, 0xFF8000, 0xFFFF00, 0x008000, 0x0000FF, 0x4433A4, 0x9A64EC, 0x00FFFF, 0xFF00FF };
    for (int i = 0; i < 9; ++i) {
        const QByteArray bar = QStringLiteral("lblCurve(%1)").arg(i).toLatin1();
        const QWidget* curve = control(window<EnneagramResultWindow>(), bar.constData());
        QVERIFY(curve);
        // geometry().bottom() is one pixel above the lower edge, hence the + 1 to reach the shared
        // bottom at 3645 twips.
        QCOMPARE(curve->geometry().bottom() + 1, bottom);
        QCOMPARE(curve->height(), bottom - Twips::toPixels(3645 - barHeight));
        QCOMPARE(curve->x(), Twips::toPixels(lefts[i]));
        QCOMPARE(curve->palette().color(QPalette::Window), QColor(colours[i]));
        const QByteArray square = QStringLiteral("shpLegend(%1)").arg(i).toLatin1();
        const QWidget* legend = control(window<EnneagramResultWindow>(), square.constData());
        QCOMPARE(legend->palette().color(QPalette::Window), QColor(colours[i]));
        // Legend squares are 255 twips wide and stacked 375 twips apart, starting at 420.
        QCOMPARE(legend->geometry(), Twips::rect(8520, legendTops[i], 255, 255));
        const QByteArray name = QStringLiteral("lblLegend(%1)").arg(i).toLatin1();
        QCOMPARE(control<QLabel>(window<EnneagramResultWindow>(), name.constData())->text(),
            module.typeName(i + 1));
    }
    QCOMPARE(control<QPushButton>(window<EnneagramResultWindow>(), "cmdStart")->text(),
        QStringLiteral("S&tart Again"));
    QCOMPARE(
        control<QPushButton>(window<EnneagramResultWindow>(), "cmdSave")->text(), QStringLiteral("&Save"));
    QCOMPARE(
        control(window<EnneagramResultWindow>(), "cmdStart")->geometry(), Twips::rect(3997, 3960, 1215, 375));
    QCOMPARE(
        control(window<EnneagramResultWindow>(), "cmdSave")->geometry(), Twips::rect(5332, 3960, 1215, 375));
    // The text box reaches down to the note on what the tests are, and the
    // note to the window's foot.
    const QRect text = control(window<EnneagramResultWindow>(), "RTB")->geometry();
    const QRect note = control(window<EnneagramResultWindow>(), "lblAboutTests")->geometry();
    QCOMPARE(text.topLeft(), Twips::point(120, 4560));
    QCOMPARE(text.width(), Twips::toPixels(10275));
    QVERIFY(text.bottom() < note.top());
    QVERIFY(note.top() - text.bottom() <= Twips::toPixels(120));
    QVERIFY(note.bottom() < result->height());
    QVERIFY(result->height() - note.bottom() <= Twips::toPixels(240));

    const EnneagramRun& run = window<EnneagramResultWindow>()->run();
    // Every type is answered alike in both rows, and either way the type shown is 9.
    QCOMPARE(run.result().typeNumber, 9);
    auto* box = control<RichTextBox>(window<EnneagramResultWindow>(), "RTB");
    // The box holds the merged runs of the result document built from the same run.
    QCOMPARE(box->runs(), mergedRuns(resultDocument(run)));
    QVERIFY(box->toPlainText().startsWith("Your Vudidorovov Type is The Mediator\n"));
}

void TestEnneagramWindows::startAgainStartsClean()
{
    // Every answer is May Be.
    QVERIFY(reachResult([](int) { return 2; }));
    m_fake->answers = { QMessageBox::Yes }; // to lose the unsaved result
    QVERIFY(click<EnneagramResultWindow>("cmdStart"));
    QVERIFY(!window<EnneagramResultWindow>());
    TestWindow* intro = window<EnneagramIntroWindow>();
    QVERIFY(intro && intro->isVisible());
    QCOMPARE(intro->subWindow()->pos(), QPoint((Twips::screenWidth() - intro->subWindow()->width()) / 2, 0));
    QVERIFY(!m_window->isLauncherPanelVisible());

    // Rewound so the new questionnaire draws the same order as before.
    m_fake->random->position = 0;
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    QCOMPARE(counter(), QStringLiteral("Question No. 1 of 54"));
    QCOMPARE(checkedOption(), 0);
    const EnneagramRun& run = window<QuestionsWindow>()->run();
    // The new run starts at position 0, with empty answers and all-zero scores.
    QCOMPARE(run.position(), 0);
    for (const QString& answer : run.answers())
        QVERIFY(answer.isEmpty());
    for (double score : run.result().scores)
        QCOMPARE(score, 0.0);
}

void TestEnneagramWindows::openReportFollowsANewResult()
{
    // "S&tart Again" leaves the report window open; the next test's result
    // must not leave it showing the previous one.
    QVERIFY(reachResult([](int) { return 0; }));
    QVERIFY(click<EnneagramResultWindow>("cmdSave"));
    // The report of the first result, in which every answer is Yes.
    const Runs before = control<RichTextBox>(window<EnneagramReportWindow>(), "RTB")->runs();
    m_fake->answers = { QMessageBox::Yes }; // to lose the unsaved result
    QVERIFY(click<EnneagramResultWindow>("cmdStart"));
    // Start Again closes the result window but leaves the report open.
    QVERIFY(window<EnneagramReportWindow>());

    m_fake->random->position = 0;
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    // Every answer is No this time, so the report's runs must change.
    QVERIFY(answerAll([](int) { return 1; }));
    QVERIFY(click<QuestionsWindow>("cmdNext"));
    QVERIFY(window<EnneagramResultWindow>());

    auto* box = control<RichTextBox>(window<EnneagramReportWindow>(), "RTB");
    QVERIFY(box->runs() != before);
    // The report now matches the report document of the new result.
    QCOMPARE(box->runs(), mergedRuns(reportDocument(window<EnneagramResultWindow>()->run())));
}

void TestEnneagramWindows::explanationFromTheAnswersGiven()
{
    // Type 1's questions, 0 to 5, are answered Yes, and the rest May Be.
    QVERIFY(reachResult([](int question) { return question < 6 ? 0 : 2; }));
    QVERIFY(click<EnneagramResultWindow>("cmdExplain"));
    auto* explanation = window<ExplainWindow>();
    QVERIFY(explanation && explanation->isVisible());
    QVERIFY(window<EnneagramResultWindow>());
    const QString text = explanation->report()->toPlainText();
    const EnneagramResult& shown = window<EnneagramResultWindow>()->run().result();
    for (int type = 1; type <= 9; ++type) {
        // Each type's line gives its score out of 6 in the locale's number format, then its
        // percentage.
        QVERIFY2(text.contains(QStringLiteral("Type %1, %2: %3 of 6 (%4%)")
                                   .arg(type)
                                   .arg(m_module->typeName(type), QLocale().toString(shown.scores[type - 1]))
                                   .arg(shown.percent[type - 1])),
            qPrintable(QString::number(type)));
    }
    QVERIFY(text.contains(QStringLiteral("Why type %1, %2").arg(shown.typeNumber).arg(shown.typeName)));
    // The six questions of the winning type, 6(t-1) to 6t-1, are quoted in the explanation.
    for (int question = 6 * (shown.typeNumber - 1); question < 6 * shown.typeNumber; ++question)
        QVERIFY(text.contains(m_module->question(question)));

    // Saved like a report.
    m_fake->saveAnswer = m_fake->scratch.filePath(QStringLiteral("explanation.rtf"));
    QVERIFY(TestSupport::click(explanation, QStringLiteral("cmdSave")));
    QFile file(m_fake->saveAnswer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Saved as RTF, with the explanation's heading in it.
    QVERIFY(content.startsWith("{\\rtf"));
    QVERIFY(content.contains("How your enneagram result was worked out"));

    // Closing it leaves the result, and the launcher hidden.
    explanation->subWindow()->close();
    QVERIFY(!window<ExplainWindow>());
    QVERIFY(window<EnneagramResultWindow>());
    QVERIFY(!m_window->isLauncherPanelVisible());
}

void TestEnneagramWindows::reportWindow()
{
    QVERIFY(reachResult([](int question) { return question < 6 ? 0 : 2; }));
    QVERIFY(click<EnneagramResultWindow>("cmdSave"));
    TestWindow* report = window<EnneagramReportWindow>();
    QVERIFY(report && report->isVisible());
    QCOMPARE(report->size(), Twips::size(7725, 7635));
    QVERIFY(window<EnneagramResultWindow>());
    // The report window adds no menus of its own.
    QCOMPARE(m_window->menuBar()->actions().size(), 2); // the main window's own

    auto* box = control<RichTextBox>(window<EnneagramReportWindow>(), "RTB");
    QCOMPARE(box->geometry(), Twips::rect(30, 480, 7665, 6135));
    QCOMPARE(box->runs(), mergedRuns(reportDocument(window<EnneagramResultWindow>()->run())));
    QCOMPARE(
        control<QPushButton>(window<EnneagramReportWindow>(), "cmdSave")->text(), QStringLiteral("&Save"));
    QCOMPARE(
        control<QPushButton>(window<EnneagramReportWindow>(), "cmdPrint")->text(), QStringLiteral("&Print"));
    QCOMPARE(
        control(window<EnneagramReportWindow>(), "cmdSave")->geometry(), Twips::rect(5400, 6660, 1125, 345));
    QCOMPARE(
        control(window<EnneagramReportWindow>(), "cmdPrint")->geometry(), Twips::rect(6555, 6660, 1125, 345));

    // A second press brings the one report window to the front.
    QVERIFY(click<EnneagramResultWindow>("cmdSave"));
    QCOMPARE(window<EnneagramReportWindow>(), report);
    // Still two MDI windows: the result and the report.
    QCOMPARE(m_window->mdiArea()->subWindowList().size(), 2);

    report->subWindow()->close();
    QVERIFY(!window<EnneagramReportWindow>());
    QVERIFY(window<EnneagramResultWindow>());
    // Closing the report brings the launcher panel back, even though the result window stays open.
    QVERIFY(m_window->isLauncherPanelVisible());
}

void TestEnneagramWindows::reportSave_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("chosen name") << "report.txt";
    // An empty answer makes the fake save dialog act as cancelled.
    QTest::newRow("cancelled") << "";
}

void TestEnneagramWindows::reportSave()
{
    QFETCH(QString, fileName);
    QVERIFY(reach(Stage::Report));
    const QString path = fileName.isEmpty() ? QString() : m_fake->scratch.filePath(fileName);
    m_fake->saveAnswer = path;
    QVERIFY(click<EnneagramReportWindow>("cmdSave"));

    // One dialog request either way; its title, filter, default extension and parent are pinned
    // exactly as the strings stand.
    QCOMPARE(m_fake->saveRequests.size(), 1);
    const SaveDialogRequest& request = m_fake->saveRequests.at(0);
    QCOMPARE(request.title, QStringLiteral("Save Your Enneagram Result ...."));
    QCOMPARE(request.filter, QStringLiteral("Rich Text Format | *.rtf "));
    QCOMPARE(request.defaultExtension, QStringLiteral("txt"));
    QCOMPARE(request.parent, window<EnneagramReportWindow>());
    // Saving raises no message box.
    QVERIFY(m_fake->messages.isEmpty());
    if (path.isEmpty()) {
        // A cancel writes nothing, so the scratch directory holds only vell.conf.
        QCOMPARE(QDir(m_fake->scratch.path()).entryList(QDir::Files), QStringList { "vell.conf" });
        return;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith("{\\rtf"));
    // The report's field labels appear in the saved RTF.
    QVERIFY(content.contains("Vudidorovov Type: "));
    QVERIFY(content.contains("Wind Description: "));
}

// The saved document shows the chart of the result window: each type's name
// with its percentage, in type order, above the report.
void TestEnneagramWindows::reportPdfDrawsTheChart()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Skipped where the pdftotext tool isn't installed.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // Yes for questions 0 to 11, May Be for 12 to 29 and No from 30 on, so the percentages differ
    // between types.
    QVERIFY(reachResult([](int question) { return question < 12 ? 0 : question < 30 ? 2 : 1; }));
    const EnneagramRun& run = window<EnneagramResultWindow>()->run();
    QVERIFY(click<EnneagramResultWindow>("cmdSave"));
    const QString path = m_fake->scratch.filePath(QStringLiteral("report.pdf"));
    m_fake->saveAnswer = path;
    // The fake dialog reports PDF as the chosen format.
    m_fake->saveFormat = SaveFormat::Pdf;
    QVERIFY(click<EnneagramReportWindow>("cmdSave"));
    QVERIFY(m_fake->messages.isEmpty());

    QProcess reader;
    // -l 1 limits extraction to the first page, and "-" writes the text to standard output.
    reader.start(pdftotext, { QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-") });
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    // simplified() collapses line breaks and runs of spaces, so "name NN%" can match across the
    // page layout.
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    qsizetype at = 0;
    QSet<int> values;
    for (int type = 1; type <= 9; ++type) {
        const int percent = run.result().percent[type - 1];
        values.insert(percent);
        // Each search starts at the previous match, so the names must appear in type order.
        at = text.indexOf(
            run.tables().typeName(type) + QLatin1Char(' ') + QString::number(percent) + QLatin1Char('%'), at);
        QVERIFY2(at >= 0, qPrintable(run.tables().typeName(type) + QLatin1Char('\n') + text));
    }
    // With differing percentages, each match ties a type's name to its own value.
    QVERIFY(values.size() > 1);
    // The report text follows the chart.
    QVERIFY(text.indexOf(QStringLiteral("Vudidorovov Type:"), at) > at);
}

void TestEnneagramWindows::reportPrint()
{
    QVERIFY(reach(Stage::Report));
    auto* box = control<RichTextBox>(window<EnneagramReportWindow>(), "RTB");
    QTextCursor cursor = box->textCursor();
    // Selects characters 10 to 40 in the report box.
    cursor.setPosition(10);
    cursor.setPosition(40, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    const Runs before = box->runs();

    auto* printer = window<EnneagramReportWindow>()->findChild<ReportPrinter*>();
    QVERIFY(printer);
    QVERIFY(click<EnneagramReportWindow>("cmdPrint"));
    // The click clears the selection before the print finishes.
    QVERIFY(!box->textCursor().hasSelection());
    QVERIFY(printer->isPrinting());
    // The print runs on after the click; the check waits up to 60 s for it to end.
    QTRY_VERIFY_WITH_TIMEOUT(!printer->isPrinting(), 60000);
    // The document's runs come back unchanged.
    QCOMPARE(box->runs(), before);
    // Without a printer the shared report view says so; with one it prints.
    const bool noPrinter = QPrinterInfo::defaultPrinter().isNull();
    QCOMPARE(m_fake->messages.size(), noPrinter ? 1 : 0);
}

void TestEnneagramWindows::liveLinks()
{
    QVERIFY(reachResult([](int) { return 0; }));
    auto* box = control<RichTextBox>(window<EnneagramResultWindow>(), "RTB");
    box->moveCursor(QTextCursor::Start);
    // A line with a bare web address at the top of the result box.
    box->insertRun(Run { false, 0x000000, "Find us at www.vellforum.example today.\r\n" });
    box->moveCursor(QTextCursor::Start);

    const auto pointAt = [box](int position) {
        QTextCursor cursor(box->document());
        cursor.setPosition(position);
        // 3 pixels right of the cursor's centre puts the point inside the following character.
        return box->cursorRect(cursor).center() + QPoint(3, 0);
    };
    // Position 15 is 4 characters into the address, after the 11-character "Find us at "; position
    // 3 lies in "Find".
    const QPoint onLink = pointAt(15);
    const QPoint onPlainText = pointAt(3);
    const QUrl address("http://www.vellforum.example");

    // A click on plain text opens nothing.
    QTest::mousePress(box->viewport(), Qt::LeftButton, {}, onPlainText);
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, onPlainText);
    QVERIFY(m_fake->openedUrls.isEmpty());

    QTest::mousePress(box->viewport(), Qt::LeftButton, {}, onLink);
    // The page opens on the press, before the release.
    QCOMPARE(m_fake->openedUrls, QList<QUrl> { address });
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, onLink);
    // The release, and a right-button double-click on the link, open nothing more.
    QTest::mouseDClick(box->viewport(), Qt::RightButton, {}, onLink);
    QCOMPARE(m_fake->openedUrls.size(), 1);

    // The report window's links come and go with it; the result's stay.
    QVERIFY(click<EnneagramResultWindow>("cmdSave"));
    QVERIFY(window<EnneagramReportWindow>());
    window<EnneagramReportWindow>()->subWindow()->close();
    // After the report window has come and gone, the result box's link still opens.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, onLink);
    QCOMPARE(m_fake->openedUrls.size(), 2);
}

void TestEnneagramWindows::liveLinksInBothWindows()
{
    QVERIFY(reachResult([](int) { return 0; }));
    auto* resultBox = control<RichTextBox>(window<EnneagramResultWindow>(), "RTB");
    // Distinct addresses in each box show which window's link opened.
    const QPoint onResultLink = withLinkLine(resultBox, "www.vellforum.example/result");
    QVERIFY(click<EnneagramResultWindow>("cmdSave"));
    auto* reportBox = control<RichTextBox>(window<EnneagramReportWindow>(), "RTB");
    QVERIFY(reportBox);
    const QPoint onReportLink = withLinkLine(reportBox, "www.vellforum.example/report");
    const QUrl result("http://www.vellforum.example/result");
    const QUrl report("http://www.vellforum.example/report");

    // Each window has its own links, and opening one leaves the other's.
    QTest::mouseClick(reportBox->viewport(), Qt::LeftButton, {}, onReportLink);
    QTest::mouseClick(resultBox->viewport(), Qt::LeftButton, {}, onResultLink);
    // Each click opened its own window's address, in click order.
    QCOMPARE(m_fake->openedUrls, (QList<QUrl> { report, result }));

    // Start Again closes the result window; the report stays and so do its
    // links.
    m_fake->answers = { QMessageBox::Yes }; // to lose the unsaved result
    QVERIFY(click<EnneagramResultWindow>("cmdStart"));
    QVERIFY(!window<EnneagramResultWindow>());
    QVERIFY(window<EnneagramReportWindow>());
    // The report box's link still opens after the result window has closed.
    QTest::mouseClick(reportBox->viewport(), Qt::LeftButton, {}, onReportLink);
    QCOMPARE(m_fake->openedUrls, (QList<QUrl> { report, result, report }));
}

int main(int argc, char* argv[])
{
    // A screen of the size the windows are laid out for: the result window
    // takes its height from the screen, and the offscreen default is small.
    QTemporaryDir dir;
    const QString config = dir.filePath("screen.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // One 1280 by 1024 screen at 96 dpi, with a device pixel ratio of 1.
    file.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1280, "height": 1024,
        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    // Set before the QApplication is built, since the platform plugin is chosen when it starts.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());

    QApplication app(argc, argv);
    TestEnneagramWindows test;
    // Records this source's directory so that QTest can find test data beside it.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_enneagramwindows.moc"
