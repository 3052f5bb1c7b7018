/*
 * Accessibility tests for the suite: keyboard paths, what a screen reader is told, the contrast of
 * texts and whether focus is visible. Each slot gets a fresh SuiteFixture from init and loses it
 * in cleanup. Table-driven slots carry Step functions that set the suite up and check its state
 * afterwards, and WindowOf functions that find the window under test. The fake services record
 * message boxes, save requests and opened links, and answer questions from a preset list, so
 * checks read what the program asked for instead of showing real dialogs. focusFrameMissing
 * compares pictures of a control taken with and without focus.
 */
#include "ColorPanel.h"
#include "EnneagramResultWindow.h"
#include "EnneagramRun.h"
#include "Features.h"
#include "FocusFrameStyle.h"
#include "LinkLabel.h"
#include "Look.h"
#include "PictureBox.h"
#include "ReportView.h"
#include "ResultPage.h"
#include "ResultsWindow.h"
#include "SuiteFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTextEdit>
#include <QTimer>

namespace {

// The object name of the widget that has, or last had, focus within the window. It is empty when
// there is no window or no focus, so a comparison with an expected name fails instead of crashing.
QString focusName(const QWidget* window)
{
    const QWidget* focus = window ? window->focusWidget() : nullptr;
    return focus ? focus->objectName() : QString();
}

// Presses a key where the window's focus is, as the keyboard would.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // When nothing inside has focus the key goes to the window itself, so the press is not lost.
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key, modifiers);
}

// Reads the counter label, for example "Question No. 2 of 54". The question window must be open,
// because the label is used without a check.
QString questionCounter(const SuiteFixture& suite)
{
    return suite.control<QLabel>(suite.window<QuestionsWindow>(), QStringLiteral("lblQNo"))->text();
}

// The colour window's section frame title, which the result rows use to tell which section is
// shown. The colour window must be open.
QString frameTitle(const SuiteFixture& suite)
{
    return suite.control<QGroupBox>(suite.window<ColorTestWindow>(), QStringLiteral("Frame1"))->title();
}

} // namespace

// QtTest runs each slot with a _data partner once for every row of its table. It calls init
// before, and cleanup after, each slot and each row.
class TestAccess : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations, so runs keep away from the user's own
    // settings and results.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    // Destroying the fixture closes every window and discards the fakes' records, so nothing
    // carries into the next row.
    void cleanup() { m_suite.reset(); }

    void enterGoesTheWayForward_data();
    void enterGoesTheWayForward();
    void keysCloseAChildWindow_data();
    void keysCloseAChildWindow();
    void linkLabelsTakeTheKeyboard();
    void legendNamesAreReadable();
    void everyQuestionShowsInFull();
    void accessibleNames();
    void askBeforeLosingWork_data();
    void askBeforeLosingWork();
    void questionBoxKeepsWorkOnEscape();
    void answerKeys_data();
    void answerKeys();
    void wizardStepKeys_data();
    void wizardStepKeys();
    void colourFocusStaysOnThePanels();
    void countdownIsAnnouncedAtFewSeconds();
    void screenReaderTellsControlsApart();
    void focusReturnsToSaveAfterTheReport();
    void focusFrameIsPlainlySeen_data();
    void focusFrameIsPlainlySeen();
    void focusIsSeenWhereTheProgramPutsIt_data();
    void focusIsSeenWhereTheProgramPutsIt();

private:
    // Built anew by init. askBeforeLosingWork builds its own fixtures instead, because each of its
    // answers needs a suite of its own.
    std::unique_ptr<SuiteFixture> m_suite;
};

void TestAccess::init()
{
    // A new main window, with its fake random draws set, for every slot and row.
    m_suite = std::make_unique<SuiteFixture>();
    m_suite->main.activateWindow();
    // Key clicks go to the focus widget, so the window has to be active before any slot presses a
    // key.
    QVERIFY(QTest::qWaitForWindowActive(&m_suite->main));
}

// Columns: setUp, then the window, then the focus expected before Enter (empty means a report
// QTextEdit), then the check of what Enter did, then the focus expected afterwards (empty means
// not checked).
void TestAccess::enterGoesTheWayForward_data()
{
    QTest::addColumn<Step>("setUp");
    QTest::addColumn<WindowOf>("window");
    QTest::addColumn<QString>("focus"); // where the focus rests before Enter
    QTest::addColumn<Step>("pressed"); // what Enter did
    QTest::addColumn<QString>("focusAfter");

    // Opens a test straight through launchTest, without SuiteFixture::launch closing the other
    // windows first.
    const auto launch = [](TestKind kind) {
        return [kind](SuiteFixture& s) {
            s.main.launchTest(kind);
            return true;
        };
    };
    // Enter in a report's text asks for a save exactly once.
    const auto saveAsked = [](SuiteFixture& s) { return s.fake.saveRequests.size() == 1; };

    QTest::newRow("enneagram intro") << Step(launch(TestKind::Enneagram)) << windowOf<EnneagramIntroWindow>()
                                     << "cmdTest" << Step([](SuiteFixture& s) {
                                            return s.window<QuestionsWindow>() != nullptr;
                                        })
                                     << "";
    // The second answer is checked and focused. Enter then moves to question 2 with "No" recorded
    // for question 1, and focus stays on the same answer button.
    QTest::newRow("question, from an answer")
        << Step([](SuiteFixture& s) {
               if (!s.reachQuestions())
                   return false;
               auto* no
                   = s.control<QAbstractButton>(s.window<QuestionsWindow>(), QStringLiteral("optAnswer(1)"));
               no->click();
               no->setFocus();
               return true;
           })
        << windowOf<QuestionsWindow>() << "optAnswer(1)" << Step([](SuiteFixture& s) {
               return questionCounter(s) == QLatin1String("Question No. 2 of 54")
                   && s.window<QuestionsWindow>()->run().answers()[0] == QLatin1String("No");
           })
        << "optAnswer(1)";
    // Enter on Save in the result opens the report window. The focus there is not checked.
    QTest::newRow("enneagram result opens on the report")
        << Step(&SuiteFixture::reachEnneagramResult) << windowOf<EnneagramResultWindow>() << "cmdSave"
        << Step([](SuiteFixture& s) { return s.window<EnneagramReportWindow>() != nullptr; }) << "";
    // The report window puts its focus on the report text, and Enter there asks for a save.
    QTest::newRow("enneagram report, from its text") << Step([](SuiteFixture& s) {
        return s.reachEnneagramResult() && s.click<EnneagramResultWindow>(QStringLiteral("cmdSave"));
    }) << windowOf<EnneagramReportWindow>() << "" << Step(saveAsked)
                                                     << "";
    // Picks all eight panels, then steps the countdown (at most 60 ticks) until Continue is
    // enabled. Enter on Continue shows the colour boxes again.
    QTest::newRow("colour waiting page")
        << Step([](SuiteFixture& s) {
               s.main.launchTest(TestKind::Color);
               for (int panel = 0; panel < 8; ++panel)
                   (void)s.click<ColorTestWindow>(QStringLiteral("lblPicBox(%1)").arg(panel));
               auto* form = s.window<ColorTestWindow>();
               auto* next = s.control<QWidget>(form, QStringLiteral("cmdContinue"));
               for (int tick = 0; tick < 60 && !next->isEnabled(); ++tick)
                   form->countdownStep();
               return true;
           })
        << windowOf<ColorTestWindow>() << "cmdContinue" << Step([](SuiteFixture& s) {
               return s.control<QWidget>(s.window<ColorTestWindow>(), QStringLiteral("fraColorBoxes"))
                   ->isVisible();
           })
        << "";
    // Enter on Next section leaves the first section's title and keeps the focus on Next.
    QTest::newRow("colour result, next section")
        << Step(&SuiteFixture::reachColorResult) << windowOf<ColorTestWindow>() << "cmdNextFrame"
        << Step([](SuiteFixture& s) { return frameTitle(s) != QLatin1String("Your Desired Objectives"); })
        << "cmdNextFrame";
    // Three clicks on Next and then Enter take the page to section 5, where the focus moves from
    // Next on to the Report button.
    QTest::newRow("colour result, fifth section")
        << Step([](SuiteFixture& s) {
               return s.reachColorResult() && s.click<ColorTestWindow>(QStringLiteral("cmdNextFrame"))
                   && s.click<ColorTestWindow>(QStringLiteral("cmdNextFrame"))
                   && s.click<ColorTestWindow>(QStringLiteral("cmdNextFrame"));
           })
        << windowOf<ColorTestWindow>() << "cmdNextFrame"
        << Step([](SuiteFixture& s) { return s.window<ColorTestWindow>()->resultPage()->sectionPage() == 5; })
        << "cmdReport";
    QTest::newRow("colour report, from its text") << Step([](SuiteFixture& s) {
        return s.reachColorResult() && s.click<ColorTestWindow>(QStringLiteral("cmdSave"));
    }) << windowOf<ColorReportWindow>() << "" << Step(saveAsked)
                                                  << "";
    // Enter in the last name, with both names filled in, opens the graphology wizard.
    QTest::newRow("subject details, from the last name")
        << Step([](SuiteFixture& s) {
               s.main.launchTest(TestKind::Graphology);
               s.control<QLineEdit>(s.window<SubjectDetailsWindow>(), QStringLiteral("txtFirstName"))
                   ->setText("Ann");
               auto* last
                   = s.control<QLineEdit>(s.window<SubjectDetailsWindow>(), QStringLiteral("txtLastName"));
               last->setText(QStringLiteral("Smith"));
               last->setFocus();
               return true;
           })
        << windowOf<SubjectDetailsWindow>() << "txtLastName"
        << Step([](SuiteFixture& s) { return s.window<GraphologyWizardWindow>() != nullptr; }) << "";
    // With the first option of page 0 chosen, Enter moves the wizard to step index 1, the second
    // step.
    QTest::newRow("wizard step, from its first option")
        << Step([](SuiteFixture& s) {
               if (!s.reachWizard())
                   return false;
               s.window<GraphologyWizardWindow>()->page(0)->option(0)->click();
               return true;
           })
        << windowOf<GraphologyWizardWindow>() << "optMargins(0)" << Step([](SuiteFixture& s) {
               auto* wizard = s.window<GraphologyWizardWindow>();
               return wizard->currentStep() == 1;
           })
        << "";
    // The wizard's result page, like the report windows, focuses its text, and Enter there asks
    // for a save.
    QTest::newRow("wizard result, from its text")
        << Step(&SuiteFixture::reachWizardResult) << windowOf<GraphologyWizardWindow>() << ""
        << Step(saveAsked) << "";
}

void TestAccess::enterGoesTheWayForward()
{
    QFETCH(Step, setUp);
    QFETCH(WindowOf, window);
    QFETCH(QString, focus);
    QFETCH(Step, pressed);
    QFETCH(QString, focusAfter);

    SuiteFixture& suite = *m_suite;
    // The setup must succeed and its window must be open before the focus is read.
    QVERIFY(setUp(suite));
    QVERIFY(window(suite));
    QWidget* focused = window(suite)->focusWidget();
    QVERIFY2(focused, "no focus in the window");
    // Report texts take the focus, so that a screen reader reads them.
    if (focus.isEmpty())
        QVERIFY2(qobject_cast<QTextEdit*>(focused), qPrintable(focused->objectName()));
    else
        QCOMPARE(focused->objectName(), focus);
    // Whatever has the focus, nothing throws a result away: no restart.
    for (const char* restart : { "cmdBack", "cmdStart", "cmdBackToMain" })
        QVERIFY(focused->objectName() != QLatin1String(restart));

    // press sends Return to the focus widget. QTRY_VERIFY retries the check until it holds or
    // times out, because the move can pass through the event loop.
    press(window(suite), Qt::Key_Return);
    QTRY_VERIFY(pressed(suite));
    // An empty focusAfter means the row does not care where the focus lands.
    if (!focusAfter.isEmpty())
        QCOMPARE(focusName(window(suite)), focusAfter);
}

// Ctrl+F4 and Ctrl+W rows for both report windows and the question window, and a Ctrl+F4 row for
// the enneagram result. Row names take the key's text, as in "questions, Ctrl+W".
void TestAccess::keysCloseAChildWindow_data()
{
    QTest::addColumn<Step>("setUp");
    QTest::addColumn<WindowOf>("window");
    QTest::addColumn<QKeyCombination>("key");
    const auto colourReport = [](SuiteFixture& s) {
        return s.reachColorResult() && s.click<ColorTestWindow>(QStringLiteral("cmdSave"));
    };
    const auto enneagramReport = [](SuiteFixture& s) {
        return s.reachEnneagramResult() && s.click<EnneagramResultWindow>(QStringLiteral("cmdSave"));
    };
    for (const QKeyCombination key : { Qt::CTRL | Qt::Key_F4, Qt::CTRL | Qt::Key_W }) {
        const QString keyName = QKeySequence(key).toString();
        QTest::addRow("colour report, %s", qPrintable(keyName))
            << Step(colourReport) << windowOf<ColorReportWindow>() << key;
        QTest::addRow("enneagram report, %s", qPrintable(keyName))
            << Step(enneagramReport) << windowOf<EnneagramReportWindow>() << key;
        QTest::addRow("questions, %s", qPrintable(keyName))
            << Step(&SuiteFixture::reachQuestions) << windowOf<QuestionsWindow>() << key;
    }
    QTest::newRow("enneagram result, Ctrl+F4")
        << Step(&SuiteFixture::reachEnneagramResult) << windowOf<EnneagramResultWindow>()
        << (Qt::CTRL | Qt::Key_F4);
}

void TestAccess::keysCloseAChildWindow()
{
    QFETCH(Step, setUp);
    QFETCH(WindowOf, window);
    QFETCH(QKeyCombination, key);
    // The window must be open before the key, so that its absence afterwards is due to the key.
    QVERIFY(setUp(*m_suite));
    QVERIFY(window(*m_suite));
    // A result nobody saved is lost only when the user agrees.
    m_suite->fake.answers = { QMessageBox::Yes };
    // The combination is split into key and modifiers, as press takes them.
    press(window(*m_suite), key.key(), key.keyboardModifiers());
    // The close can happen after the key event returns, so the check is retried.
    QTRY_VERIFY(!window(*m_suite));
}

// Tabs twelve times from the link, recording each stop. The links and the test captions must be
// among the stops, and the welcome caption must not.
void TestAccess::linkLabelsTakeTheKeyboard()
{
    MainWindow& main = m_suite->main;
    auto* url = main.findChild<LinkLabel*>(QStringLiteral("lblURL"));
    url->setFocus();
    QStringList reached;
    for (int i = 0; i < 12; ++i) {
        // QApplication's focus widget is read because Tab moves the focus from widget to widget,
        // not within one.
        reached.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const char* name : { "lblURL", "lblCaptions(3)", "lblCaptions(4)", "lblCaptions(5)" })
        QVERIFY2(reached.contains(QLatin1String(name)), qPrintable(reached.join(u' ')));
    // The welcome texts are no commands to stop at.
    QVERIFY2(!reached.contains(QStringLiteral("lblCaptions(1)")), qPrintable(reached.join(u' ')));

    // Return and Space each open the link once, so the fake records two opened URLs.
    QTest::keyClick(url, Qt::Key_Return);
    QTest::keyClick(url, Qt::Key_Space);
    QCOMPARE(m_suite->fake.openedUrls.size(), 2);

    // Space on the enneagram caption launches that test and hides the launcher panel.
    QWidget* enneagram = main.findChild<QWidget*>(QStringLiteral("lblCaptions(4)"));
    enneagram->setFocus();
    QTest::keyClick(enneagram, Qt::Key_Space);
    QVERIFY(m_suite->window<EnneagramIntroWindow>());
    QVERIFY(!main.isLauncherPanelVisible());

    // Inside a test window too, and a screen reader can press a link.
    auto* link
        = m_suite->control<LinkLabel>(m_suite->window<EnneagramIntroWindow>(), QStringLiteral("Label61"));
    QVERIFY(link->focusPolicy() & Qt::TabFocus);
    // A reader sees the label as a Link named by its text, and its press action opens the link
    // like a key does: a third URL.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name), link->text());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_suite->fake.openedUrls.size(), 3);
}

// Checks that each of the nine legend names contrasts with the result window's background by at
// least 4.5:1, while the square beside it keeps the type colour.
void TestAccess::legendNamesAreReadable()
{
    QVERIFY(m_suite->reachEnneagramResult());
    TestWindow* result = m_suite->window<EnneagramResultWindow>();
    // The ratio as the guidelines give it: yellow and cyan on white were
    // the legend's unreadable names.
    QCOMPARE(qRound(contrastRatio(Qt::black, Qt::white)), 21);
    QCOMPARE(qRound(contrastRatio(Qt::yellow, Qt::white) * 100), 107);
    QCOMPARE(qRound(contrastRatio(Qt::cyan, Qt::white) * 100), 125);
    // Every name is measured against the window's background colour, not against white.
    const QColor background = result->palette().color(QPalette::Window);
    for (int i = 0; i < 9; ++i) {
        auto* name = result->findChild<QLabel*>(QStringLiteral("lblLegend(%1)").arg(i));
        const QColor text = name->palette().color(QPalette::WindowText);
        QVERIFY2(contrastRatio(text, background) >= 4.5, qPrintable(name->text()));
        // The square beside the name keeps the type's colour.
        auto* square = result->findChild<QWidget*>(QStringLiteral("shpLegend(%1)").arg(i));
        // Legend indices run from 0 and types from 1, hence typeColour(i + 1).
        QCOMPARE(square->palette().color(QPalette::Window), EnneagramResultWindow::typeColour(i + 1));
    }
}

// For each of the 54 questions the box has no vertical scroll range, so the whole text is seen,
// and its face is at least 7.5 points.
void TestAccess::everyQuestionShowsInFull()
{
    QVERIFY(m_suite->reachQuestions());
    auto* box = m_suite->control<QPlainTextEdit>(
        m_suite->window<QuestionsWindow>(), QStringLiteral("txtQuestions"));
    QSet<qreal> sizes;
    for (int position = 0; position < 54; ++position) {
        // Lets the box lay out the new question and choose its face before it is measured.
        QCoreApplication::processEvents();
        const QString where = questionCounter(*m_suite) + QStringLiteral(": ") + box->toPlainText();
        QVERIFY2(box->verticalScrollBar()->maximum() == 0, qPrintable(where));
        QVERIFY2(box->font().pointSizeF() >= 7.5, qPrintable(where));
        // Every face used is collected, to show that shrinking happens only where a question needs
        // it.
        sizes.insert(box->font().pointSizeF());
        // Next moves on without an answer being chosen, as reachEnneagramResult also relies on.
        QVERIFY(m_suite->click<QuestionsWindow>(QStringLiteral("cmdNext")));
    }
    // Questions that fit keep the designed face.
    QVERIFY(sizes.contains(9.75));
}

// Checks what a reader is told for the question box, the Next button and an answer, for each chart
// bar, and for every sample picture of the wizard.
void TestAccess::accessibleNames()
{
    // The question and its answers.
    QVERIFY(m_suite->reachQuestions());
    QWidget* question = m_suite->control(m_suite->window<QuestionsWindow>(), QStringLiteral("txtQuestions"));
    QAccessibleInterface* questionAccess = QAccessible::queryAccessibleInterface(question);
    // The box's name is the counter, and its text interface yields the question itself, from 0 up
    // to characterCount.
    QCOMPARE(questionAccess->text(QAccessible::Name), QStringLiteral("Question No. 1 of 54"));
    const QString firstQuestion = m_suite->window<QuestionsWindow>()->run().questionTextAt(0);
    QCOMPARE(questionAccess->textInterface()->text(0, questionAccess->textInterface()->characterCount()),
        firstQuestion);
    // Next carries the question as its description, so moving to it repeats what is being asked.
    QCOMPARE(QAccessible::queryAccessibleInterface(
                 m_suite->control(m_suite->window<QuestionsWindow>(), QStringLiteral("cmdNext")))
                 ->text(QAccessible::Description),
        firstQuestion);
    QCOMPARE(QAccessible::queryAccessibleInterface(
                 m_suite->control(m_suite->window<QuestionsWindow>(), QStringLiteral("optAnswer(2)")))
                 ->text(QAccessible::Name),
        QStringLiteral("May Be"));

    // The bars of the chart.
    QVERIFY(m_suite->reachEnneagramResult());
    const EnneagramRun& run = m_suite->window<EnneagramResultWindow>()->run();
    // Each bar is named by its type and percent, for example a type name followed by ", 40
    // percent".
    for (int i = 0; i < 9; ++i) {
        QWidget* bar = m_suite->control(
            m_suite->window<EnneagramResultWindow>(), QStringLiteral("lblCurve(%1)").arg(i));
        QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name),
            QStringLiteral("%1, %2 percent").arg(run.tables().typeName(i + 1)).arg(run.result().percent[i]));
    }

    // The sample pictures are named by their options.
    QVERIFY(m_suite->reachWizard());
    auto* wizard = m_suite->window<GraphologyWizardWindow>();
    int named = 0;
    // Walks all 21 wizard pages and every picture on each.
    for (int feature = 0; feature < 21; ++feature) {
        FeaturePage* page = wizard->page(feature);
        for (int i = 0; i < page->pictures().size(); ++i) {
            QString caption = page->option(i)->text();
            // An option's text writes "&&" to show one "&", while the picture's name carries the
            // ampersand as shown.
            caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
            QCOMPARE(QAccessible::queryAccessibleInterface(page->pictures().at(i))->text(QAccessible::Name),
                caption);
            ++named;
        }
    }
    // More pictures than pages, so the comparison above did run on the sample pictures.
    QVERIFY(named > 21);
}

namespace {

struct Closing
{
    Step setUp;
    Step act;
};

// Whether the work the row set up is gone: no question window, no result.
bool questionsGone(SuiteFixture& s)
{
    return !s.window<QuestionsWindow>();
}

bool colourResultGone(SuiteFixture& s)
{
    auto* form = s.window<ColorTestWindow>();
    // Back can leave the colour window open with only its result page hidden, so both cases count
    // as gone.
    return !form || form->resultPage()->isHidden();
}

bool enneagramResultGone(SuiteFixture& s)
{
    return !s.window<EnneagramResultWindow>();
}

bool wizardGone(SuiteFixture& s)
{
    return !s.window<GraphologyWizardWindow>();
}

// Opens the questions and presses Next the given number of times. answered(s, 2) leaves question 3
// on screen, and answered(s, 0) leaves question 1 untouched.
bool answered(SuiteFixture& s, int questions)
{
    if (!s.reachQuestions())
        return false;
    for (int i = 0; i < questions; ++i) {
        if (!s.click<QuestionsWindow>(QStringLiteral("cmdNext")))
            return false;
    }
    return true;
}

bool savedColourResult(SuiteFixture& s)
{
    // The fake save dialog is given a scratch file. The step holds only when the report's Save
    // actually wrote it, so the result counts as saved.
    s.fake.saveAnswer = s.fake.scratch.filePath(QStringLiteral("colour.rtf"));
    return s.reachColorResult() && s.click<ColorTestWindow>(QStringLiteral("cmdSave"))
        && s.click<ColorReportWindow>(QStringLiteral("cmdSave")) && QFile::exists(s.fake.saveAnswer);
}

template<class Window> Step clicking(const char* control)
{
    // The lambda keeps the pointer it was given, and the rows pass string literals, which live as
    // long as the program.
    return [control](SuiteFixture& s) { return s.click<Window>(QString::fromLatin1(control)); };
}

Step closingMain()
{
    return [](SuiteFixture& s) {
        // Closing the main window is the path the program takes when it ends, where it asks about
        // open work.
        s.main.close();
        return true;
    };
}

} // namespace

// Columns: the setup, the act that threatens the work, the check that the work is gone, and the
// question text expected (empty when nothing should be asked).
void TestAccess::askBeforeLosingWork_data()
{
    QTest::addColumn<Step>("setUp");
    QTest::addColumn<Step>("act");
    QTest::addColumn<Step>("lost"); // whether the work is gone
    QTest::addColumn<QString>("question"); // empty: none asked

    const QString quit = QStringLiteral("Quit and lose your answers?");
    const QString again = QStringLiteral("Start again and lose this result?");
    // Two Next presses: two questions passed, so there are answers to lose.
    const Step atQuestion3 = [](SuiteFixture& s) { return answered(s, 2); };
    const Step closeBox = [](SuiteFixture& s) {
        // Closes the question window's MDI sub-window, as its close box does.
        s.window<QuestionsWindow>()->subWindow()->close();
        return true;
    };
    const Step ctrlF4 = [](SuiteFixture& s) {
        press(s.window<QuestionsWindow>(), Qt::Key_F4, Qt::ControlModifier);
        return true;
    };
    // A ranking just begun: one of the eight panels picked.
    const Step onePanel = [](SuiteFixture& s) {
        s.main.launchTest(TestKind::Color);
        return s.click<ColorTestWindow>(QStringLiteral("lblPicBox(3)"));
    };
    // Holds only when the wizard has reached step index 1, so the row starts with one step's
    // choice to lose.
    const Step wizardStep2 = [](SuiteFixture& s) {
        if (!s.reachWizard())
            return false;
        auto* wizard = s.window<GraphologyWizardWindow>();
        wizard->page(0)->option(0)->click();
        wizard->page(0)->nextButton()->click();
        return wizard->currentStep() == 1;
    };
    const Step wizardExit = [](SuiteFixture& s) {
        s.window<GraphologyWizardWindow>()->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
        return true;
    };

    QTest::newRow("program ends at question 3")
        << atQuestion3 << closingMain() << Step(questionsGone) << quit;
    QTest::newRow("close box at question 3") << atQuestion3 << closeBox << Step(questionsGone) << quit;
    QTest::newRow("Ctrl+F4 at question 3") << atQuestion3 << ctrlF4 << Step(questionsGone) << quit;
    // The launcher's second button, pressed in the middle of a ranking, closes the colour window
    // only once the user agrees.
    QTest::newRow("launcher during a ranking") << onePanel << Step([](SuiteFixture& s) {
        s.main.findChild<QPushButton*>(QStringLiteral("cmdCallMainForm(1)"))->click();
        return true;
    }) << Step([](SuiteFixture& s) { return !s.window<ColorTestWindow>(); })
                                               << quit;
    QTest::newRow("colour Exit during a ranking")
        << onePanel << clicking<ColorTestWindow>("cmdExit")
        << Step([](SuiteFixture& s) { return !s.window<ColorTestWindow>(); }) << quit;
    QTest::newRow("colour result, Back")
        << Step(&SuiteFixture::reachColorResult) << clicking<ColorTestWindow>("cmdBack")
        << Step(colourResultGone) << again;
    QTest::newRow("enneagram result, Start Again")
        << Step(&SuiteFixture::reachEnneagramResult) << clicking<EnneagramResultWindow>("cmdStart")
        << Step(enneagramResultGone) << again;
    QTest::newRow("enneagram result, program ends")
        << Step(&SuiteFixture::reachEnneagramResult) << closingMain() << Step(enneagramResultGone) << quit;
    QTest::newRow("wizard step 2, Exit") << wizardStep2 << wizardExit << Step(wizardGone) << quit;
    QTest::newRow("wizard result, once again")
        << Step(&SuiteFixture::reachWizardResult) << clicking<GraphologyWizardWindow>("cmdBackToMain")
        << Step(wizardGone) << again;

    // Nothing to lose, nothing asked.
    QTest::newRow("no answer given yet") << Step([](SuiteFixture& s) { return answered(s, 0); })
                                         << closingMain() << Step(questionsGone) << QString();
    // Back after the result was saved to a file loses nothing unsaved, so nothing is asked and the
    // result page goes.
    QTest::newRow("saved colour result, Back")
        << Step(savedColourResult) << clicking<ColorTestWindow>("cmdBack") << Step(colourResultGone)
        << QString();
    // With no test open the main window just closes.
    QTest::newRow("no test open") << Step([](SuiteFixture&) { return true; }) << closingMain()
                                  << Step([](SuiteFixture& s) { return !s.main.isVisible(); }) << QString();
}

// Each row runs twice on a fresh suite: first answering No, where the work must stay, then Yes,
// where it must go. A row that expects no question runs once and checks that the work went without
// asking.
void TestAccess::askBeforeLosingWork()
{
    QFETCH(Step, setUp);
    QFETCH(Step, act);
    QFETCH(Step, lost);
    QFETCH(QString, question);

    for (const QMessageBox::StandardButton answer : { QMessageBox::No, QMessageBox::Yes }) {
        if (answer == QMessageBox::Yes && question.isEmpty())
            break;
        SuiteFixture suite;
        // Each answer gets a new SuiteFixture, because the act of the first run changes the suite.
        // The fixture from init is not used here.
        QVERIFY(setUp(suite));
        // The work has to exist before the act, so a true lost afterwards is due to the act.
        QVERIFY(!lost(suite));
        // Messages raised during setup are dropped, so only the act's question is counted.
        suite.fake.messages.clear();
        suite.fake.answers = { answer };
        QVERIFY(act(suite));
        // Closes and deletions queued by the act run before the checks.
        QCoreApplication::processEvents();
        if (question.isEmpty()) {
            QVERIFY(suite.fake.messages.isEmpty());
            QVERIFY(lost(suite));
            continue;
        }
        QCOMPARE(suite.fake.messages.size(), 1);
        const MessageRequest& asked = suite.fake.messages.first();
        QCOMPARE(asked.text, question);
        QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
        // No is the default, so Enter on the box keeps the work.
        QCOMPARE(asked.defaultButton, QMessageBox::No);
        // The work is gone exactly when the answer was Yes.
        QCOMPARE(lost(suite), answer == QMessageBox::Yes);
    }
}

void TestAccess::questionBoxKeepsWorkOnEscape()
{
    // The real box: Escape leaves it unanswered (NoButton), which keeps the
    // work as No does, and the box is wide enough for a long title.
    const QString title = QStringLiteral("Vell Vevivizared Ovor Ideve, a title of some length");
    int width = 0;
    // The zero-delay timer fires once runMessageBox's modal loop is running, so it finds the real
    // box, measures it and presses Escape.
    QTimer::singleShot(0, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        width = box->width();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    const QMessageBox::StandardButton answer = runMessageBox(&m_suite->main, QMessageBox::Question, title,
        QStringLiteral("Quit?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Escape yields NoButton. Callers test for Yes, so this keeps the work as No does.
    QCOMPARE(answer, QMessageBox::NoButton);
    // The box must be wider than the title drawn in the main window's font, so the title is not
    // cut.
    QVERIFY2(width > QFontMetrics(m_suite->main.font()).horizontalAdvance(title),
        qPrintable(QString::number(width)));
}

void TestAccess::answerKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("option");
    // Digits 1 to 3 and the letters Y, N and M pick the answers at indices 0 to 2.
    QTest::newRow("1") << Qt::Key_1 << 0;
    QTest::newRow("2") << Qt::Key_2 << 1;
    QTest::newRow("3") << Qt::Key_3 << 2;
    QTest::newRow("Y") << Qt::Key_Y << 0;
    QTest::newRow("N") << Qt::Key_N << 1;
    QTest::newRow("M") << Qt::Key_M << 2;
}

void TestAccess::answerKeys()
{
    QFETCH(Qt::Key, key);
    QFETCH(int, option);
    QVERIFY(m_suite->reachQuestions());
    auto* window = m_suite->window<QuestionsWindow>();
    QVERIFY(window);
    QTRY_VERIFY(window->focusWidget());
    // Away from the answer first, so that the key has something to change.
    const int other = (option + 1) % 3;
    m_suite->control<QAbstractButton>(window, QStringLiteral("optAnswer(%1)").arg(other))->click();
    const QString before = focusName(window);
    // The key goes to the focus widget, wherever it rests among the answers.
    press(window, key);
    auto* picked = m_suite->control<QAbstractButton>(window, QStringLiteral("optAnswer(%1)").arg(option));
    QVERIFY(picked->isChecked());
    // An answer key checks its answer without moving the focus.
    QCOMPARE(focusName(window), before);
    // The answer tells its keys; its caption stays.
    const QString keyName = QKeySequence(key).toString(QKeySequence::NativeText);
    // The key's native name, such as the digit or the letter, appears in the answer's tool tip.
    QVERIFY2(picked->toolTip().contains(keyName), qPrintable(picked->toolTip()));
    QCOMPARE(picked->text(), (QStringList { "Yes", "No", "May Be" }).at(option));
    // A line under the answers tells every answer key, without a pointer.
    auto* hint = m_suite->control<QLabel>(window, QStringLiteral("lblKeys"));
    // The hint has to be visible and name the key.
    QVERIFY(hint && hint->isVisible());
    QVERIFY2(hint->text().contains(keyName), qPrintable(hint->text()));
    // The hint lies below the answers and above Frame2.
    QVERIFY(hint->geometry().top() >= picked->geometry().bottom());
    QVERIFY(hint->geometry().bottom() < m_suite->control(window, QStringLiteral("Frame2"))->geometry().top());
}

void TestAccess::wizardStepKeys_data()
{
    QTest::addColumn<QKeyCombination>("forward");
    QTest::addColumn<QKeyCombination>("backward");
    // Alt with a letter and the page keys move the wizard forward and back.
    QTest::newRow("Alt+N, Alt+B") << (Qt::ALT | Qt::Key_N) << (Qt::ALT | Qt::Key_B);
    QTest::newRow("Page Down, Page Up")
        << QKeyCombination(Qt::Key_PageDown) << QKeyCombination(Qt::Key_PageUp);
}

void TestAccess::wizardStepKeys()
{
    QFETCH(QKeyCombination, forward);
    QFETCH(QKeyCombination, backward);
    QVERIFY(m_suite->reachWizard());
    auto* window = m_suite->window<GraphologyWizardWindow>();
    QVERIFY(window);
    auto* wizard = window;
    auto* step = m_suite->control<QLabel>(window, QStringLiteral("lblStep"));
    QTRY_VERIFY(wizard->focusWidget());
    QVERIFY(step->isVisible());
    // The step label counts from 1, while currentStep counts from 0.
    QCOMPARE(step->text(), QStringLiteral("Step 1 of 21"));

    // The checks of Next: nothing chosen, nothing moves.
    press(window, forward.key(), forward.keyboardModifiers());
    // Forward with nothing chosen shows one message and the wizard stays at step 0.
    QCOMPARE(m_suite->fake.messages.size(), 1);
    QCOMPARE(m_suite->fake.messages.first().text, QStringLiteral("Please Select Option(s)"));
    QCOMPARE(wizard->currentStep(), 0);

    // Each page's Next and Back tell their keys.
    const auto keyName
        = [](QKeyCombination key) { return QKeySequence(key).toString(QKeySequence::NativeText); };
    // The first and last of the 21 pages are checked for the key names in their tool tips.
    for (const int page : { 0, 20 }) {
        const QString next = wizard->page(page)->nextButton()->toolTip();
        const QString back = wizard->page(page)->backButton()->toolTip();
        QVERIFY2(next.contains(keyName(forward)), qPrintable(next));
        QVERIFY2(back.contains(keyName(backward)), qPrintable(back));
    }

    // With the third option chosen, forward reaches step index 1 ("Step 2 of 21"), and backward
    // returns to a page that still holds the choice.
    wizard->page(0)->option(2)->click();
    press(window, forward.key(), forward.keyboardModifiers());
    QCOMPARE(wizard->currentStep(), 1);
    QCOMPARE(step->text(), QStringLiteral("Step 2 of 21"));
    press(window, backward.key(), backward.keyboardModifiers());
    QCOMPARE(wizard->currentStep(), 0);
    QVERIFY(wizard->page(0)->option(2)->isChecked());
    // Every page's accessible name says its step.
    QCOMPARE(QAccessible::queryAccessibleInterface(wizard->page(12))->text(QAccessible::Name),
        QStringLiteral("%1, step 13 of 21").arg(Features::caption(12)));
}

void TestAccess::colourFocusStaysOnThePanels()
{
    m_suite->main.launchTest(TestKind::Color);
    auto* window = m_suite->window<ColorTestWindow>();
    QVERIFY(window);
    auto* form = window;
    // The focus lands on a panel after the window opens, so the check is retried.
    QTRY_VERIFY(qobject_cast<ColorPanel*>(form->focusWidget()));
    const auto panel
        = [&](int i) { return m_suite->control<ColorPanel>(window, QStringLiteral("lblPicBox(%1)").arg(i)); };
    // The arrows go round the panels and never leave them.
    panel(7)->setFocus();
    // The arrows wrap: Right from the last panel goes to the first, and Left from the first goes
    // back to the last.
    press(window, Qt::Key_Right);
    QCOMPARE(focusName(window), QStringLiteral("lblPicBox(0)"));
    press(window, Qt::Key_Left);
    QCOMPARE(focusName(window), QStringLiteral("lblPicBox(7)"));
    // Each panel tells the keys that pick it and move on.
    for (int i = 0; i < 8; ++i) {
        // Enter, Space, Left and Right are each named in every panel's tool tip.
        for (const Qt::Key key : { Qt::Key_Enter, Qt::Key_Space, Qt::Key_Left, Qt::Key_Right }) {
            const QString name = QKeySequence(key).toString(QKeySequence::NativeText);
            QVERIFY2(panel(i)->toolTip().contains(name),
                qPrintable(name + QLatin1Char(' ') + panel(i)->toolTip()));
        }
    }

    // Two rankings, each of eight picks, with Continue in between.
    for (int ranking = 0; ranking < 2; ++ranking) {
        // Picked from the last one back: each pick leaves the focus on a
        // panel still to pick, never on a link.
        for (int i = 7; i >= 0; --i) {
            // Panels are picked from 7 down to 0, each by Space, and a picked panel hides.
            panel(i)->setFocus();
            press(window, Qt::Key_Space);
            QVERIFY(panel(i)->isHidden());
            // After the pick of panel 0 no panel is left to hold the focus, so checks run only
            // while some panel remains.
            if (i > 0) {
                auto* focused = qobject_cast<ColorPanel*>(form->focusWidget());
                QVERIFY2(focused && !focused->isHidden(), qPrintable(focusName(window)));
                // Right is tried only while at least two panels remain, and it must land on one
                // still shown.
                if (i > 1) {
                    press(window, Qt::Key_Right);
                    QVERIFY(!qobject_cast<ColorPanel*>(form->focusWidget())->isHidden());
                }
            }
        }
        auto* next = m_suite->control<QAbstractButton>(window, QStringLiteral("cmdContinue"));
        // At most 60 ticks of the countdown, until Continue is enabled.
        for (int tick = 0; tick < 60 && !next->isEnabled(); ++tick)
            form->countdownStep();
        // Enabled, Continue takes the focus; pressed, a panel has it.
        QCOMPARE(focusName(window), QStringLiteral("cmdContinue"));
        // Only the first ranking presses Continue, which starts the second ranking with the focus
        // on a panel.
        if (ranking == 0) {
            press(window, Qt::Key_Space);
            QTRY_VERIFY(qobject_cast<ColorPanel*>(form->focusWidget()));
        }
    }
}

// Eight picks start the countdown at 60 seconds. Seventy ticks run past zero, showing that the
// countdown's accessible name changes only at 30, 10 and 0 seconds.
void TestAccess::countdownIsAnnouncedAtFewSeconds()
{
    m_suite->main.launchTest(TestKind::Color);
    auto* window = m_suite->window<ColorTestWindow>();
    QVERIFY(window);
    QWidget* seconds = m_suite->control(window, QStringLiteral("lblRemainSec"));
    QVERIFY(seconds);
    const auto name = [&] { return QAccessible::queryAccessibleInterface(seconds)->text(QAccessible::Name); };
    for (int panel = 0; panel < 8; ++panel)
        QVERIFY(TestSupport::click(window, QStringLiteral("lblPicBox(%1)").arg(panel)));
    auto* form = window;
    // Each change of the name is an event a screen reader announces.
    QStringList announced;
    // A change is recorded only when the name differs from the last one seen, so the list holds
    // the announcements in order.
    QString last = name();
    QCOMPARE(last, QStringLiteral("60 seconds"));
    for (int tick = 0; tick < 70; ++tick) {
        form->countdownStep();
        if (name() != last)
            announced.append(last = name());
    }
    QCOMPARE(announced, QStringList({ "30 seconds", "10 seconds", "0 seconds" }));
    // The label itself still shows every second.
    QCOMPARE(qobject_cast<QLabel*>(seconds)->text(), QStringLiteral("0 seconds"));
}

void TestAccess::screenReaderTellsControlsApart()
{
    const auto name = [](QObject* object) {
        return object ? QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name) : QString();
    };
    // The launcher's icons are named; the promotional label behind the
    // other is not shown, so neither the keyboard nor a reader finds it.
    m_suite->main.coBrandRandomize();
    // Each of the three launcher icons has a non-empty accessible name.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!name(m_suite->main.findChild<QLabel*>(QStringLiteral("picIcon(%1)").arg(i))).isEmpty());
    auto* full = m_suite->main.findChild<QWidget*>(QStringLiteral("lblFullBrand"));
    auto* co = m_suite->main.findChild<QWidget*>(QStringLiteral("lblCobrand"));
    // Exactly one of the two brand labels is visible after coBrandRandomize.
    QVERIFY(full->isVisible() != co->isVisible());

    // The two Back buttons of the colour window and its report texts.
    QVERIFY(m_suite->reachColorResult());
    auto* colour = m_suite->window<ColorTestWindow>();
    QVERIFY(colour);
    // The restart Back and the previous-section Back must have different names, so a reader can
    // tell them apart.
    const QString restart = name(m_suite->control(colour, QStringLiteral("cmdBack")));
    const QString previous = name(m_suite->control(colour, QStringLiteral("cmdBackFrame")));
    QVERIFY(!restart.isEmpty() && !previous.isEmpty());
    QVERIFY(restart != previous);
    QVERIFY(TestSupport::click(colour, QStringLiteral("cmdSave")));
    // The names are collected across five windows in order. The final comparison fixes both the
    // names and the count: one text box in each window.
    QStringList reportNames;
    for (QTextEdit* box : colour->findChildren<QTextEdit*>())
        reportNames.append(name(box));
    for (QTextEdit* box : m_suite->window<ColorReportWindow>()->findChildren<QTextEdit*>())
        reportNames.append(name(box));

    // The chart: bars read as values, the other shapes are left out.
    QVERIFY(m_suite->reachEnneagramResult());
    auto* result = m_suite->window<EnneagramResultWindow>();
    QVERIFY(result);
    const EnneagramRun& run = result->run();
    // For each bar: a ProgressBar whose value is its percent and which readers see. The legend
    // square beside it is marked invisible to readers.
    for (int i = 0; i < 9; ++i) {
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(
            m_suite->control(result, QStringLiteral("lblCurve(%1)").arg(i)));
        QCOMPARE(bar->role(), QAccessible::ProgressBar);
        QVERIFY(bar->valueInterface());
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), run.result().percent[i]);
        QVERIFY(!bar->state().invisible);
        QAccessibleInterface* square = QAccessible::queryAccessibleInterface(
            m_suite->control(result, QStringLiteral("shpLegend(%1)").arg(i)));
        QVERIFY(square->state().invisible);
    }
    for (QTextEdit* box : result->findChildren<QTextEdit*>())
        reportNames.append(name(box));
    QVERIFY(TestSupport::click(result, QStringLiteral("cmdSave")));
    for (QTextEdit* box : m_suite->window<EnneagramReportWindow>()->findChildren<QTextEdit*>())
        reportNames.append(name(box));

    // The subject's names, and the graphology result.
    QVERIFY(m_suite->reachWizardResult());
    for (QTextEdit* box : m_suite->window<GraphologyWizardWindow>()->findChildren<QTextEdit*>())
        reportNames.append(name(box));
    // launch closes the test windows and opens graphology again, on its subject details.
    m_suite->launch(TestKind::Graphology);
    auto* details = m_suite->window<SubjectDetailsWindow>();
    QVERIFY(details);
    QCOMPARE(name(m_suite->control(details, QStringLiteral("txtFirstName"))), QStringLiteral("First Name"));
    QCOMPARE(name(m_suite->control(details, QStringLiteral("txtLastName"))), QStringLiteral("Last Name"));

    QCOMPARE(reportNames,
        QStringList({ "Color test result", "Color test report", "Enneagram test result", "Enneagram report",
            "Graphology result" }));
}

// Focus is first put on Start Again, then Save opens the report. Closing the report must put the
// focus on Save, not back on Start Again.
void TestAccess::focusReturnsToSaveAfterTheReport()
{
    QVERIFY(m_suite->reachEnneagramResult());
    auto* result = m_suite->window<EnneagramResultWindow>();
    QVERIFY(result);
    result->findChild<QWidget*>(QStringLiteral("cmdStart"))->setFocus();
    QVERIFY(TestSupport::click(result, QStringLiteral("cmdSave")));
    m_suite->window<EnneagramReportWindow>()->unload();
    QTRY_COMPARE(focusName(result), QStringLiteral("cmdSave"));
}

// Why the focused picture of a control shows no focus frame over the plain
// one; empty when it does.
static QString focusFrameMissing(const QImage& plain, const QImage& focused)
{
    // Somewhere on the control a run of at least two pixels, across the
    // frame's line, changed to a colour that stands out 3:1 from what was
    // there before.
    int widest = 0;
    // The longest run of marked pixels along any row, where a pixel is marked when its focused
    // colour is at least 3:1 against its plain colour.
    for (int y = 0; y < focused.height(); ++y) {
        int run = 0;
        for (int x = 0; x < focused.width(); ++x) {
            const bool marked = contrastRatio(focused.pixelColor(x, y), plain.pixelColor(x, y)) >= 3.0;
            // An unmarked pixel ends the run, so only unbroken lines count.
            run = marked ? run + 1 : 0;
            widest = std::max(widest, run);
        }
    }
    int tallest = 0;
    // The same scan down the columns gives the longest vertical run.
    for (int x = 0; x < focused.width(); ++x) {
        int run = 0;
        for (int y = 0; y < focused.height(); ++y) {
            const bool marked = contrastRatio(focused.pixelColor(x, y), plain.pixelColor(x, y)) >= 3.0;
            run = marked ? run + 1 : 0;
            tallest = std::max(tallest, run);
        }
    }
    // A frame: long lines both ways, and each line at least two pixels thick.
    if (widest < focused.width() / 2 || tallest < focused.height() / 3)
        return QStringLiteral("%1 by %2").arg(widest).arg(tallest);
    // The first line met from the left across the middle, or from the top
    // down the middle (where the text does not lie under it), is thick.
    const auto firstRun = [&](QPoint from, QPoint step) {
        // Counts the first unbroken run met from the starting point and stops at the first
        // unmarked pixel after it. Example: a frame marked at x = 1 and 2 of the middle row gives
        // 2.
        int run = 0;
        for (QPoint at = from; focused.rect().contains(at); at += step) {
            if (contrastRatio(focused.pixelColor(at), plain.pixelColor(at)) >= 3.0)
                ++run;
            else if (run > 0)
                break;
        }
        return run;
    };
    // The thicker of the two crossings decides, so one thick side is enough.
    const int thick = std::max(firstRun(QPoint(0, focused.height() / 2), QPoint(1, 0)),
        firstRun(QPoint(focused.width() / 2, 0), QPoint(0, 1)));
    // Thickness is measured against the style's own frame width.
    if (thick < FocusFrameStyle::FocusFrameWidth)
        return QStringLiteral("%1 thick").arg(thick);
    return {};
}

void TestAccess::focusFrameIsPlainlySeen_data()
{
    QTest::addColumn<QString>("kind");
    // One row per kind of control that can take the focus.
    for (const char* kind : { "button", "check box", "option", "text box", "link", "report box" })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestAccess::focusFrameIsPlainlySeen()
{
    QFETCH(QString, kind);
    // The style is declared before the holder, so it is destroyed after the widgets that use it.
    FocusFrameStyle style(QStringLiteral("Fusion"));
    QWidget holder;
    holder.setStyle(&style);
    // A white background gives the contrast check a known colour behind the control.
    setBackgroundColor(&holder, Qt::white);
    // Takes the focus first, so that the control is seen without it.
    auto* elsewhere = new QPushButton(QStringLiteral("Elsewhere"), &holder);
    elsewhere->setGeometry(0, 60, 100, 30);
    QWidget* control = nullptr;
    if (kind == QLatin1String("button"))
        control = new QPushButton(QStringLiteral("Next >>"), &holder);
    else if (kind == QLatin1String("check box"))
        control = new QCheckBox(QStringLiteral("Long & Curved"), &holder);
    else if (kind == QLatin1String("option"))
        control = new QRadioButton(QStringLiteral("May Be"), &holder);
    else if (kind == QLatin1String("text box"))
        control = new QLineEdit(QStringLiteral("Ann"), &holder);
    else if (kind == QLatin1String("report box")) {
        auto* box = new RichTextBox(&holder);
        box->setPlainText(QStringLiteral("Your Desired Objectives: to be liked."));
        box->setFixedSize(180, 50);
        control = box;
    } else
        control = new LinkLabel(QStringLiteral("Click Here"), &holder);
    control->setStyle(&style);
    // The control sits at (10, 10) and is at least 60 by 24, so the run lengths in
    // focusFrameMissing are measured on a control of some size.
    control->setGeometry(QRect(QPoint(10, 10), control->sizeHint().expandedTo(QSize(60, 24))));
    holder.resize(200, 100);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    holder.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&holder));
    // The plain picture is grabbed while another button holds the focus.
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());
    const QImage plain = control->grab().toImage();
    // Tab is given as the reason, as when the focus comes from the keyboard.
    control->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(control->hasFocus());
    const QImage focused = control->grab().toImage();
    // Both pictures are the same control at the same size, compared pixel by pixel.
    const QString missing = focusFrameMissing(plain, focused);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void TestAccess::focusIsSeenWhereTheProgramPutsIt_data()
{
    // Columns: the setup, and the name of the widget expected to hold the focus (empty means
    // whichever widget has it).
    QTest::addColumn<Step>("setUp");
    QTest::addColumn<QString>("focus");
    // After eight picks the program moves the focus to the countdown frame.
    QTest::newRow("colour countdown") << Step([](SuiteFixture& s) {
        s.main.launchTest(TestKind::Color);
        for (int panel = 0; panel < 8; ++panel) {
            if (!s.click<ColorTestWindow>(QStringLiteral("lblPicBox(%1)").arg(panel)))
                return false;
        }
        return true;
    }) << "fraTime";
    QTest::newRow("colour, both rankings done") << Step([](SuiteFixture& s) {
        s.main.launchTest(TestKind::Color);
        auto* form = s.window<ColorTestWindow>();
        for (int ranking = 0; ranking < 2; ++ranking) {
            for (int panel = 0; panel < 8; ++panel) {
                if (!s.click<ColorTestWindow>(QStringLiteral("lblPicBox(%1)").arg(panel)))
                    return false;
            }
            auto* next = s.control<QAbstractButton>(form, QStringLiteral("cmdContinue"));
            // Only the first ranking waits for Continue and presses it. The second ends once its
            // eighth panel is picked.
            for (int tick = 0; ranking == 0 && tick < 60 && !next->isEnabled(); ++tick)
                form->countdownStep();
            if (ranking == 0)
                next->click();
        }
        return true;
    }) << "";
    // Closing the only test window gives the focus back to the main window.
    QTest::newRow("main window, the last window closed") << Step([](SuiteFixture& s) {
        s.main.launchTest(TestKind::Enneagram);
        if (!s.window<EnneagramIntroWindow>())
            return false;
        s.window<EnneagramIntroWindow>()->subWindow()->close();
        return !s.window<EnneagramIntroWindow>();
    }) << "";
    // closeTestWindows with a report open: the focus must still land somewhere that shows it.
    QTest::newRow("main window, a report closed") << Step([](SuiteFixture& s) {
        if (!s.reachEnneagramResult() || !s.click<EnneagramResultWindow>(QStringLiteral("cmdSave")))
            return false;
        s.main.closeTestWindows();
        return !s.window<EnneagramResultWindow>();
    }) << "";
    // Escape closes the results window.
    QTest::newRow("main window, my results closed") << Step([](SuiteFixture& s) {
        s.main.showResultsWindow();
        auto* results = s.window<ResultsWindow>();
        if (!results)
            return false;
        QTest::keyClick(results, Qt::Key_Escape);
        return !s.window<ResultsWindow>();
    }) << "";
}

// Wherever the program itself puts the focus, the control or page that has
// it shows the suite's focus frame.
void TestAccess::focusIsSeenWhereTheProgramPutsIt()
{
    QFETCH(Step, setUp);
    QFETCH(QString, focus);
    QVERIFY(setUp(*m_suite));
    // Gives the program's own focus moves, some of them queued, time to finish before the focus
    // widget is read.
    QTest::qWait(50);
    QWidget* control = QApplication::focusWidget();
    QVERIFY(control);
    if (!focus.isEmpty())
        QCOMPARE(control->objectName(), focus);
    // The suite's style, as the program sets it at start, on the control.
    static FocusFrameStyle style(QStringLiteral("Fusion"));
    // The control is given the suite's style only for the two grabs.
    control->setStyle(&style);
    // The focused picture is taken first, then the focus is cleared for the plain one. This is the
    // reverse of focusFrameIsPlainlySeen, because here the program chose the focus.
    const QImage focused = control->grab().toImage();
    control->clearFocus();
    QTRY_VERIFY(!control->hasFocus());
    const QImage plain = control->grab().toImage();
    // The control goes back to the application's style after the grabs.
    control->setStyle(nullptr);
    const QString missing = focusFrameMissing(plain, focused);
    QVERIFY2(missing.isEmpty(), qPrintable(control->objectName() + QStringLiteral(": ") + missing));
}

// Builds the application object and runs the slots in the order they are declared.
QTEST_MAIN(TestAccess)
#include "tst_access.moc"
