#include "EnneagramDraft.h"
#include "EnneagramIntroWindow.h"
#include "EnneagramModule.h"
#include "EnneagramResultWindow.h"
#include "EnneagramTest.h"
#include "FakeServices.h"
#include "MainWindow.h"
#include "QuestionsWindow.h"
#include "ResultKeeping.h"
#include "TestSupport.h"
#include "TestWindow.h"

#include <QJsonArray>
#include <QLabel>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

namespace {

// Draws that give a whole order: each falls on a question not drawn yet.
QList<double> orderDraws(int step)
{
    QList<double> draws;
    for (int p = 0; p < 54; ++p)
        draws.append(((p * step) % 54 + 0.5) / 54.0);
    return draws;
}

} // namespace

class TestEnneagramResume : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void draftsThatDoNotFitAreRefused_data();
    void draftsThatDoNotFitAreRefused();
    void continueRestoresOrderAnswersAndPlace();
    void startAfreshDropsTheDraft();
    void unansweredQuestionKeepsTheDraft();
    void keepingOffKeepsNoDraft();

private:
    template<typename Window> Window* window() const { return m_main->testWindow<Window>(); }
    template<typename Window> [[nodiscard]] bool click(const char* name)
    {
        return TestSupport::click(window<Window>(), QString::fromLatin1(name));
    }
    [[nodiscard]] bool answer(int count);

    std::unique_ptr<FakeServices> m_fake;
    EnneagramModule m_module;
    std::unique_ptr<MainWindow> m_main;
};

void TestEnneagramResume::init()
{
    m_fake = std::make_unique<FakeServices>();
    m_fake->random->values = orderDraws(7);
    m_main = std::make_unique<MainWindow>(m_fake->services);
    m_main->setTestFactory(
        TestKind::Enneagram, [this](Shell& shell) { return createEnneagramTest(shell, m_module); });
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestEnneagramResume::cleanup()
{
    m_main.reset();
    m_fake.reset();
}

// Answers the next questions, cycling through the three options.
bool TestEnneagramResume::answer(int count)
{
    for (int i = 0; i < count; ++i) {
        const QByteArray option = QStringLiteral("optAnswer(%1)").arg(i % 3).toLatin1();
        if (!click<QuestionsWindow>(option.constData()) || !click<QuestionsWindow>("cmdNext"))
            return false;
    }
    return true;
}

void TestEnneagramResume::draftsThatDoNotFitAreRefused_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("fits");
    QTest::newRow("as kept") << "" << true;
    QTest::newRow("order with a repeat") << "repeat" << false;
    QTest::newRow("order too short") << "short" << false;
    QTest::newRow("unknown answer") << "answer" << false;
    QTest::newRow("unanswered before the place") << "gap" << false;
    QTest::newRow("place past the end") << "place" << false;
}

void TestEnneagramResume::draftsThatDoNotFitAreRefused()
{
    QFETCH(QString, change);
    QFETCH(bool, fits);
    EnneagramModule module;
    for (int i = 0; i < EnneagramModule::QuestionCount; ++i)
        module.QuestionOrder[i] = qint16(EnneagramModule::QuestionCount - 1 - i);
    for (int i = 0; i < 10; ++i)
        module.GivenAnswers[i] = i % 2 ? QString(AnswerYes) : QString(AnswerMayBe);
    QJsonObject state = EnneagramDraft::state(module, 10);
    QJsonArray order = state.value(QStringLiteral("questionOrder")).toArray();
    QJsonArray answers = state.value(QStringLiteral("answers")).toArray();
    if (change == QLatin1String("repeat"))
        order[5] = order.at(6);
    else if (change == QLatin1String("short"))
        order.removeLast();
    else if (change == QLatin1String("answer"))
        answers[3] = QStringLiteral("Perhaps");
    else if (change == QLatin1String("gap"))
        answers[9] = QString();
    else if (change == QLatin1String("place"))
        state[QStringLiteral("position")] = 55;
    state[QStringLiteral("questionOrder")] = order;
    state[QStringLiteral("answers")] = answers;

    EnneagramModule restored;
    const auto position = EnneagramDraft::restore(restored, state);
    QCOMPARE(position.has_value(), fits);
    if (fits) {
        QCOMPARE(*position, 10);
        QCOMPARE(restored.QuestionOrder, module.QuestionOrder);
        QCOMPARE(restored.GivenAnswers, module.GivenAnswers);
    } else {
        QCOMPARE(restored.QuestionOrder[0], qint16(0)); // untouched
    }
}

void TestEnneagramResume::continueRestoresOrderAnswersAndPlace()
{
    m_fake->services.keeping->setOn(true);
    m_main->launchTest(TestKind::Enneagram);
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    QVERIFY(window<QuestionsWindow>());
    QVERIFY(answer(30));
    const EnneagramModule& module = m_module;
    const auto order = module.QuestionOrder;
    const auto answers = module.GivenAnswers;
    window<QuestionsWindow>()->unload();

    // A new start draws another order unless the user continues.
    m_fake->random->values = orderDraws(5);
    m_fake->random->position = 0;
    m_main->launchTest(TestKind::Enneagram);
    m_fake->answers = { QMessageBox::Yes };
    m_fake->messages.clear();
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    QCOMPARE(m_fake->messages.size(), 1);
    const MessageRequest& question = m_fake->messages.first();
    QCOMPARE(question.buttonTexts.value(QMessageBox::Yes),
        QStringLiteral("Continue where you left off (question 31 of 54)"));
    QCOMPARE(question.buttonTexts.value(QMessageBox::No), QStringLiteral("Start afresh"));

    QTRY_VERIFY(window<QuestionsWindow>());
    QCOMPARE(module.QuestionOrder, order);
    QCOMPARE(module.GivenAnswers, answers);
    QCOMPARE(window<QuestionsWindow>()->findChild<QLabel*>(QStringLiteral("lblQNo"))->text(),
        QStringLiteral("Question No. 31 of 54"));
    // The answer last given stays selected, as it did before the break.
    QVERIFY(window<QuestionsWindow>()->findChild<QRadioButton*>(QStringLiteral("optAnswer(2)"))->isChecked());

    // Finishing drops the draft: the next start asks nothing.
    QVERIFY(answer(24));
    QVERIFY(click<QuestionsWindow>("cmdNext"));
    QTRY_VERIFY(window<EnneagramResultWindow>());
    QVERIFY(!m_fake->services.keeping->store().draft(EnneagramDraft::TestKey));
    QCOMPARE(m_fake->services.keeping->store().count(), 1);
}

void TestEnneagramResume::startAfreshDropsTheDraft()
{
    m_fake->services.keeping->setOn(true);
    m_main->launchTest(TestKind::Enneagram);
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    QVERIFY(answer(5));
    m_main->launchTest(TestKind::Enneagram);
    m_fake->answers = { QMessageBox::No };
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    QTRY_VERIFY(window<QuestionsWindow>());
    QCOMPARE(window<QuestionsWindow>()->findChild<QLabel*>(QStringLiteral("lblQNo"))->text(),
        QStringLiteral("Question No. 1 of 54"));
    QVERIFY(m_module.GivenAnswers[0].isEmpty());
    QVERIFY(!m_fake->services.keeping->store().draft(EnneagramDraft::TestKey));
}

// Esc, the close box or Alt+F4 on the question: not now. The saved answers
// stay, nothing starts, and the question comes again at the next start.
void TestEnneagramResume::unansweredQuestionKeepsTheDraft()
{
    m_fake->services.keeping->setOn(true);
    m_main->launchTest(TestKind::Enneagram);
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    QVERIFY(answer(5));
    m_main->launchTest(TestKind::Enneagram);
    m_fake->messages.clear();
    m_fake->answers = { QMessageBox::NoButton };
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    QCOMPARE(m_fake->messages.size(), 1);
    QVERIFY(!window<QuestionsWindow>());
    QVERIFY(window<EnneagramIntroWindow>());
    QVERIFY(m_fake->services.keeping->store().draft(EnneagramDraft::TestKey));

    m_fake->answers = { QMessageBox::Yes };
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    QCOMPARE(m_fake->messages.size(), 2);
    QTRY_VERIFY(window<QuestionsWindow>());
    QCOMPARE(window<QuestionsWindow>()->findChild<QLabel*>(QStringLiteral("lblQNo"))->text(),
        QStringLiteral("Question No. 6 of 54"));
}

void TestEnneagramResume::keepingOffKeepsNoDraft()
{
    m_main->launchTest(TestKind::Enneagram);
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    QVERIFY(answer(5));
    // Nothing is kept, so leaving the questionnaire asks first.
    m_fake->answers = { QMessageBox::Yes };
    m_main->launchTest(TestKind::Enneagram);
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    // That question alone: no offer to continue.
    QCOMPARE(m_fake->messages.size(), 1);
    QVERIFY(!QFile::exists(m_fake->services.keeping->resultsFile()));
}

QTEST_MAIN(TestEnneagramResume)
#include "tst_enneagramresume.moc"
