#include "EnneagramResultWindow.h"
#include "LinkLabel.h"
#include "Look.h"
#include "PictureBox.h"
#include "ResultPage.h"
#include "SuiteFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTextEdit>

namespace {

QString focusName(const SuiteFixture& suite, const QString& window)
{
    const TestWindow* owner = suite.window(window);
    const QWidget* focus = owner ? owner->focusWidget() : nullptr;
    return focus ? focus->objectName() : QString();
}

// Presses a key where the window's focus is, as the keyboard would.
void press(SuiteFixture& suite, const QString& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* focus = suite.window(window)->focusWidget();
    QTest::keyClick(focus ? focus : suite.window(window), key, modifiers);
}

QString questionCounter(const SuiteFixture& suite)
{
    return suite.control<QLabel>(QStringLiteral("frmQuestions"), QStringLiteral("lblQNo"))->text();
}

QString frameTitle(const SuiteFixture& suite)
{
    return suite.control<QGroupBox>(QStringLiteral("frmMainColorTest"), QStringLiteral("Frame1"))->title();
}

} // namespace

class TestAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup() { m_suite.reset(); }

    void enterGoesTheWayForward_data();
    void enterGoesTheWayForward();
    void keysCloseAChildWindow_data();
    void keysCloseAChildWindow();
    void linkLabelsTakeTheKeyboard();
    void legendNamesAreReadable();
    void everyQuestionShowsInFull();
    void accessibleNames();

private:
    std::unique_ptr<SuiteFixture> m_suite;
};

void TestAccess::init()
{
    m_suite = std::make_unique<SuiteFixture>();
    m_suite->main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_suite->main));
}

void TestAccess::enterGoesTheWayForward_data()
{
    QTest::addColumn<Step>("setUp");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus"); // where the focus rests before Enter
    QTest::addColumn<Step>("pressed"); // what Enter did
    QTest::addColumn<QString>("focusAfter");

    const auto launch = [](TestKind kind) {
        return [kind](SuiteFixture& s) {
            s.main.LaunchTest(kind);
            return true;
        };
    };
    const auto saveAsked = [](SuiteFixture& s) { return s.fake.saveRequests.size() == 1; };

    QTest::newRow("enneagram intro") << Step(launch(TestKind::Enneagram)) << "frmMainEnneagram"
                                     << "cmdTest" << Step([](SuiteFixture& s) {
                                            return s.window(QStringLiteral("frmQuestions")) != nullptr;
                                        })
                                     << "";
    QTest::newRow("question, from an answer") << Step([](SuiteFixture& s) {
        if (!s.reachQuestions())
            return false;
        auto* no = s.control<QAbstractButton>(QStringLiteral("frmQuestions"), QStringLiteral("optAnswer(1)"));
        no->click();
        no->setFocus();
        return true;
    }) << "frmQuestions"
                                              << "optAnswer(1)" << Step([](SuiteFixture& s) {
                                                     return questionCounter(s)
                                                         == QLatin1String("Question No. 2 of 54")
                                                         && s.suite.enneagram.GivenAnswers[0]
                                                         == QLatin1String("No");
                                                 })
                                              << "optAnswer(1)";
    QTest::newRow("enneagram result opens on the report")
        << Step(&SuiteFixture::reachEnneagramResult) << "frmResultEnneagram"
        << "cmdSave"
        << Step([](SuiteFixture& s) { return s.window(QStringLiteral("frmSaveEnneagram")) != nullptr; })
        << "";
    QTest::newRow("enneagram report, from its text") << Step([](SuiteFixture& s) {
        return s.reachEnneagramResult()
            && s.click(QStringLiteral("frmResultEnneagram"), QStringLiteral("cmdSave"));
    }) << "frmSaveEnneagram"
                                                     << "" << Step(saveAsked) << "";
    QTest::newRow("colour waiting page")
        << Step([](SuiteFixture& s) {
               s.main.LaunchTest(TestKind::Color);
               for (int panel = 0; panel < 8; ++panel)
                   (void)s.click(
                       QStringLiteral("frmMainColorTest"), QStringLiteral("lblPicBox(%1)").arg(panel));
               auto* form = qobject_cast<ColorTestWindow*>(s.window(QStringLiteral("frmMainColorTest")));
               auto* next = s.control<QWidget>(form->objectName(), QStringLiteral("cmdContinue"));
               for (int tick = 0; tick < 60 && !next->isEnabled(); ++tick)
                   form->countdownStep();
               return true;
           })
        << "frmMainColorTest"
        << "cmdContinue" << Step([](SuiteFixture& s) {
               return s.control<QWidget>(QStringLiteral("frmMainColorTest"), QStringLiteral("fraColorBoxes"))
                   ->isVisible();
           })
        << "";
    QTest::newRow("colour result, next section")
        << Step(&SuiteFixture::reachColorResult) << "frmMainColorTest"
        << "cmdNextFrame"
        << Step([](SuiteFixture& s) { return frameTitle(s) != QLatin1String("Your Desired Objectives"); })
        << "cmdNextFrame";
    QTest::newRow("colour result, fifth section")
        << Step([](SuiteFixture& s) {
               return s.reachColorResult()
                   && s.click(QStringLiteral("frmMainColorTest"), QStringLiteral("cmdNextFrame"))
                   && s.click(QStringLiteral("frmMainColorTest"), QStringLiteral("cmdNextFrame"))
                   && s.click(QStringLiteral("frmMainColorTest"), QStringLiteral("cmdNextFrame"));
           })
        << "frmMainColorTest"
        << "cmdNextFrame" << Step([](SuiteFixture& s) {
               return qobject_cast<ColorTestWindow*>(s.window(QStringLiteral("frmMainColorTest")))
                          ->resultPage()
                          ->sectionPage()
                   == 5;
           })
        << "cmdReport";
    QTest::newRow("colour report, from its text") << Step([](SuiteFixture& s) {
        return s.reachColorResult() && s.click(QStringLiteral("frmMainColorTest"), QStringLiteral("cmdSave"));
    }) << "frmSaveColorTest"
                                                  << "" << Step(saveAsked) << "";
    QTest::newRow("subject details, from the last name")
        << Step([](SuiteFixture& s) {
               s.main.LaunchTest(TestKind::Graphology);
               s.control<QLineEdit>(QStringLiteral("frmMainGraphology"), QStringLiteral("txtFirstName"))
                   ->setText("Ann");
               auto* last
                   = s.control<QLineEdit>(QStringLiteral("frmMainGraphology"), QStringLiteral("txtLastName"));
               last->setText(QStringLiteral("Smith"));
               last->setFocus();
               return true;
           })
        << "frmMainGraphology"
        << "txtLastName"
        << Step([](SuiteFixture& s) { return s.window(QStringLiteral("frmGraphology")) != nullptr; }) << "";
    QTest::newRow("wizard step, from its first option")
        << Step([](SuiteFixture& s) {
               if (!s.reachWizard())
                   return false;
               qobject_cast<GraphologyWizardWindow*>(s.window(QStringLiteral("frmGraphology")))
                   ->page(0)
                   ->option(0)
                   ->click();
               return true;
           })
        << "frmGraphology"
        << "optMargins(0)" << Step([](SuiteFixture& s) {
               auto* wizard
                   = qobject_cast<GraphologyWizardWindow*>(s.window(QStringLiteral("frmGraphology")));
               return wizard->currentStep() == 1;
           })
        << "";
    QTest::newRow("wizard result, from its text") << Step(&SuiteFixture::reachWizardResult) << "frmGraphology"
                                                  << "" << Step(saveAsked) << "";
}

void TestAccess::enterGoesTheWayForward()
{
    QFETCH(Step, setUp);
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(Step, pressed);
    QFETCH(QString, focusAfter);

    SuiteFixture& suite = *m_suite;
    QVERIFY(setUp(suite));
    QVERIFY(suite.window(window));
    QWidget* focused = suite.window(window)->focusWidget();
    QVERIFY2(focused, "no focus in the window");
    // Report texts take the focus, so that a screen reader reads them.
    if (focus.isEmpty())
        QVERIFY2(qobject_cast<QTextEdit*>(focused), qPrintable(focused->objectName()));
    else
        QCOMPARE(focused->objectName(), focus);
    // Whatever has the focus, nothing throws a result away: no restart.
    for (const char* restart : { "cmdBack", "cmdStart", "cmdBackToMain" })
        QVERIFY(focused->objectName() != QLatin1String(restart));

    press(suite, window, Qt::Key_Return);
    QTRY_VERIFY(pressed(suite));
    if (!focusAfter.isEmpty())
        QCOMPARE(focusName(suite, window), focusAfter);
}

void TestAccess::keysCloseAChildWindow_data()
{
    QTest::addColumn<Step>("setUp");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeyCombination>("key");
    const auto colourReport = [](SuiteFixture& s) {
        return s.reachColorResult() && s.click(QStringLiteral("frmMainColorTest"), QStringLiteral("cmdSave"));
    };
    const auto enneagramReport = [](SuiteFixture& s) {
        return s.reachEnneagramResult()
            && s.click(QStringLiteral("frmResultEnneagram"), QStringLiteral("cmdSave"));
    };
    for (const QKeyCombination key : { Qt::CTRL | Qt::Key_F4, Qt::CTRL | Qt::Key_W }) {
        const QString keyName = QKeySequence(key).toString();
        QTest::addRow("colour report, %s", qPrintable(keyName))
            << Step(colourReport) << "frmSaveColorTest" << key;
        QTest::addRow("enneagram report, %s", qPrintable(keyName))
            << Step(enneagramReport) << "frmSaveEnneagram" << key;
        QTest::addRow("questions, %s", qPrintable(keyName))
            << Step(&SuiteFixture::reachQuestions) << "frmQuestions" << key;
    }
    QTest::newRow("enneagram result, Ctrl+F4")
        << Step(&SuiteFixture::reachEnneagramResult) << "frmResultEnneagram" << (Qt::CTRL | Qt::Key_F4);
}

void TestAccess::keysCloseAChildWindow()
{
    QFETCH(Step, setUp);
    QFETCH(QString, window);
    QFETCH(QKeyCombination, key);
    QVERIFY(setUp(*m_suite));
    QVERIFY(m_suite->window(window));
    press(*m_suite, window, key.key(), key.keyboardModifiers());
    QTRY_VERIFY(!m_suite->window(window));
}

void TestAccess::linkLabelsTakeTheKeyboard()
{
    MainWindow& main = m_suite->main;
    auto* url = main.findChild<LinkLabel*>(QStringLiteral("lblURL"));
    url->setFocus();
    QStringList reached;
    for (int i = 0; i < 12; ++i) {
        reached.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const char* name : { "lblURL", "lblCaptions(3)", "lblCaptions(4)", "lblCaptions(5)" })
        QVERIFY2(reached.contains(QLatin1String(name)), qPrintable(reached.join(u' ')));
    // The welcome texts are no commands to stop at.
    QVERIFY2(!reached.contains(QStringLiteral("lblCaptions(1)")), qPrintable(reached.join(u' ')));

    QTest::keyClick(url, Qt::Key_Return);
    QTest::keyClick(url, Qt::Key_Space);
    QCOMPARE(m_suite->fake.openedUrls.size(), 2);

    QWidget* enneagram = main.findChild<QWidget*>(QStringLiteral("lblCaptions(4)"));
    enneagram->setFocus();
    QTest::keyClick(enneagram, Qt::Key_Space);
    QVERIFY(m_suite->window(QStringLiteral("frmMainEnneagram")));
    QVERIFY(!main.isLauncherPanelVisible());

    // Inside a test window too, and a screen reader can press a link.
    auto* link = m_suite->control<LinkLabel>(QStringLiteral("frmMainEnneagram"), QStringLiteral("Label61"));
    QVERIFY(link->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name), link->text());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_suite->fake.openedUrls.size(), 3);
}

void TestAccess::legendNamesAreReadable()
{
    QVERIFY(m_suite->reachEnneagramResult());
    TestWindow* result = m_suite->window(QStringLiteral("frmResultEnneagram"));
    // The ratio as the guidelines give it: yellow and cyan on white were
    // the legend's unreadable names.
    QCOMPARE(qRound(contrastRatio(Qt::black, Qt::white)), 21);
    QCOMPARE(qRound(contrastRatio(Qt::yellow, Qt::white) * 100), 107);
    QCOMPARE(qRound(contrastRatio(Qt::cyan, Qt::white) * 100), 125);
    const QColor background = result->palette().color(QPalette::Window);
    for (int i = 0; i < 9; ++i) {
        auto* name = result->findChild<QLabel*>(QStringLiteral("lblLegend(%1)").arg(i));
        const QColor text = name->palette().color(QPalette::WindowText);
        QVERIFY2(contrastRatio(text, background) >= 4.5, qPrintable(name->text()));
        // The square beside the name keeps the type's colour.
        auto* square = result->findChild<QWidget*>(QStringLiteral("shpLegend(%1)").arg(i));
        QCOMPARE(square->palette().color(QPalette::Window), EnneagramResultWindow::typeColour(i + 1));
    }
}

void TestAccess::everyQuestionShowsInFull()
{
    QVERIFY(m_suite->reachQuestions());
    auto* box
        = m_suite->control<QPlainTextEdit>(QStringLiteral("frmQuestions"), QStringLiteral("txtQuestions"));
    QSet<qreal> sizes;
    for (int position = 0; position < 54; ++position) {
        QCoreApplication::processEvents();
        const QString where = questionCounter(*m_suite) + QStringLiteral(": ") + box->toPlainText();
        QVERIFY2(box->verticalScrollBar()->maximum() == 0, qPrintable(where));
        QVERIFY2(box->font().pointSizeF() >= 7.5, qPrintable(where));
        sizes.insert(box->font().pointSizeF());
        QVERIFY(m_suite->click(QStringLiteral("frmQuestions"), QStringLiteral("cmdNext")));
    }
    // Questions that fit keep the designed face.
    QVERIFY(sizes.contains(9.75));
}

void TestAccess::accessibleNames()
{
    // The countdown reads as it changes.
    m_suite->main.LaunchTest(TestKind::Color);
    for (int panel = 0; panel < 8; ++panel)
        QVERIFY(
            m_suite->click(QStringLiteral("frmMainColorTest"), QStringLiteral("lblPicBox(%1)").arg(panel)));
    QWidget* seconds = m_suite->control(QStringLiteral("frmMainColorTest"), QStringLiteral("lblRemainSec"));
    QCOMPARE(QAccessible::queryAccessibleInterface(seconds)->text(QAccessible::Name),
        QStringLiteral("59 seconds"));
    qobject_cast<ColorTestWindow*>(m_suite->window(QStringLiteral("frmMainColorTest")))->countdownStep();
    QCOMPARE(QAccessible::queryAccessibleInterface(seconds)->text(QAccessible::Name),
        QStringLiteral("58 seconds"));

    // The question and its answers.
    QVERIFY(m_suite->reachQuestions());
    QWidget* question = m_suite->control(QStringLiteral("frmQuestions"), QStringLiteral("txtQuestions"));
    QAccessibleInterface* questionAccess = QAccessible::queryAccessibleInterface(question);
    QCOMPARE(questionAccess->text(QAccessible::Name), QStringLiteral("Question No. 1 of 54"));
    const QString firstQuestion
        = m_suite->suite.enneagram.QuestionBank[m_suite->suite.enneagram.QuestionOrder[0]];
    QCOMPARE(questionAccess->textInterface()->text(0, questionAccess->textInterface()->characterCount()),
        firstQuestion);
    QCOMPARE(QAccessible::queryAccessibleInterface(
                 m_suite->control(QStringLiteral("frmQuestions"), QStringLiteral("cmdNext")))
                 ->text(QAccessible::Description),
        firstQuestion);
    QCOMPARE(QAccessible::queryAccessibleInterface(
                 m_suite->control(QStringLiteral("frmQuestions"), QStringLiteral("optAnswer(2)")))
                 ->text(QAccessible::Name),
        QStringLiteral("May Be"));

    // The bars of the chart.
    QVERIFY(m_suite->reachEnneagramResult());
    const EnneagramModule& module = m_suite->suite.enneagram;
    for (int i = 0; i < 9; ++i) {
        QWidget* bar
            = m_suite->control(QStringLiteral("frmResultEnneagram"), QStringLiteral("lblCurve(%1)").arg(i));
        QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name),
            QStringLiteral("%1, %2 percent").arg(module.TypeNames[i]).arg(module.Result.percent[i]));
    }

    // The sample pictures are named by their options.
    QVERIFY(m_suite->reachWizard());
    auto* wizard = qobject_cast<GraphologyWizardWindow*>(m_suite->window(QStringLiteral("frmGraphology")));
    int named = 0;
    for (int feature = 0; feature < 21; ++feature) {
        FeaturePage* page = wizard->page(feature);
        for (int i = 0; i < page->pictures().size(); ++i) {
            QString caption = page->option(i)->text();
            caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
            QCOMPARE(QAccessible::queryAccessibleInterface(page->pictures().at(i))->text(QAccessible::Name),
                caption);
            ++named;
        }
    }
    QVERIFY(named > 21);
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
