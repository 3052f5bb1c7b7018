/*
 * Drives the enneagram questionnaire through a main window built on fake services, to check how an
 * unfinished run is kept as a draft and taken up again. init gives each test a fresh fake random
 * source with a whole draw sequence. It also registers a factory, so launchTest builds the
 * enneagram test on the shared module, and cleanup destroys the window before the services it was
 * built from. The click and answer helpers act on named widgets in whichever test window is
 * current. Message boxes are not shown: the fake records each request in messages and replies from
 * the list set in answers, so a test reads what was asked and picks the reply. One test checks
 * draft validation on EnneagramRun alone, with no window.
 */
#include "Draws.h"
#include "EnneagramIntroWindow.h"
#include "EnneagramKeeping.h"
#include "EnneagramResultWindow.h"
#include "EnneagramRun.h"
#include "EnneagramTest.h"
#include "FakeServices.h"
#include "MainWindow.h"
#include "QuestionsWindow.h"
#include "ResultKeeping.h"
#include "TestSupport.h"
#include "TestWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Draws that give a whole order: each falls on a question not drawn yet.
QList<double> orderDraws(int step)
{
    // For p from 0 to 53, p × step mod 54 meets each whole number 0..53 exactly once when step
    // shares no factor with 54, as 7 and 5 do. Adding 0.5 and dividing by 54 puts each draw in the
    // middle of its fifty-fourth of [0, 1). For step 7, p = 8 gives 56 mod 54 = 2, so the draw is
    // 2.5 / 54.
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
    void aDraftThatDoesNotFitIsSetAsideNotOffered();
    void aStoreThatCannotBeWrittenIsSaidOnce_data();
    void aStoreThatCannotBeWrittenIsSaidOnce();
    void keepingOffKeepsNoDraft();
    void lastAnswerKeepsTheResult();

private:
    // The main window's current test window of that type, or null when a different one is showing;
    // tests rely on the null to check which window is up.
    template<typename Window> Window* window() const { return m_main->testWindow<Window>(); }
    // Returns whether TestSupport::click succeeded; nodiscard forces callers to check it, and they
    // wrap it in QVERIFY so a missing widget fails the test.
    template<typename Window> [[nodiscard]] bool click(const char* name)
    {
        return TestSupport::click(window<Window>(), QString::fromLatin1(name));
    }
    [[nodiscard]] bool answer(int count);

    // Rebuilt in init for every test; holds the services, the random draws, the queued message-box
    // replies, the recorded messages and a scratch folder.
    std::unique_ptr<FakeServices> m_fake;
    // One module for the whole test object, captured by reference in every factory lambda, so it
    // outlives each MainWindow built here.
    EnneagramModule m_module;
    std::unique_ptr<MainWindow> m_main;
};

void TestEnneagramResume::init()
{
    m_fake = std::make_unique<FakeServices>();
    // Step 7 gives a whole order; continueRestoresOrderAnswersAndPlace switches to step 5 so that
    // a fresh draw would differ from the kept one.
    m_fake->random->values = orderDraws(7);
    m_main = std::make_unique<MainWindow>(m_fake->services);
    m_main->setTestFactory(
        TestKind::Enneagram, [this](Shell& shell) { return createEnneagramTest(shell, m_module); });
    m_main->show();
    // Waits until the window is on screen so that clicks reach visible widgets.
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestEnneagramResume::cleanup()
{
    // The window goes first because it was built from m_fake->services.
    m_main.reset();
    m_fake.reset();
}

// Answers the next questions, cycling through the three options.
bool TestEnneagramResume::answer(int count)
{
    for (int i = 0; i < count; ++i) {
        // Option i % 3 cycles 0, 1, 2 from the first answer of each call; after answer(30) the
        // last option picked is optAnswer(2), since 29 % 3 = 2.
        const QByteArray option = QStringLiteral("optAnswer(%1)").arg(i % 3).toLatin1();
        // Each answer needs both the option and Next; the first failed click stops the walk so the
        // caller's QVERIFY reports it.
        if (!click<QuestionsWindow>(option.constData()) || !click<QuestionsWindow>("cmdNext"))
            return false;
    }
    return true;
}

void TestEnneagramResume::draftsThatDoNotFitAreRefused_data()
{
    // change names one kind of damage done to a valid draft, and fits tells whether fromDraft must
    // still accept it.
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
    // A local module and no window: only EnneagramRun's own draft checks are exercised.
    const EnneagramModule module;
    EnneagramRun kept(module);
    {
        // A run whose order is the bank's backwards, ten answers in.
        SequenceRandom random;
        // clear() drops whatever SequenceRandom starts with, so the draws are exactly these 54:
        // the middles of slots 52 down to 0, then slot 53.
        random.values.clear();
        for (int v = 53; v >= 1; --v)
            random.values.append((v - 0.5) / 54);
        random.values.append((54 - 0.5) / 54);
        kept = EnneagramRun::drawn(module, random, QDateTime::currentDateTimeUtc());
        // Even i answers MayBe and odd i Yes; i = 9 is odd, so the tenth and last answer is Yes,
        // which is why the restored run must have Yes selected.
        for (int i = 0; i < 10; ++i) {
            kept.select(i % 2 ? EnneagramRun::Yes : EnneagramRun::MayBe);
            kept.next();
        }
    }
    QJsonObject state = kept.draft();
    QJsonArray order = state.value(QStringLiteral("questionOrder")).toArray();
    QJsonArray answers = state.value(QStringLiteral("answers")).toArray();
    // Each change breaks one rule. Copying order[6] into order[5] asks one question twice.
    // Dropping the last entry leaves 53. "Perhaps" is none of the answers. Clearing answers[9]
    // leaves a hole below position 10. And 55 lies past the 54 questions.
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
    // toArray() gave copies, so the edited arrays must be written back for the change to reach the
    // state.
    state[QStringLiteral("questionOrder")] = order;
    state[QStringLiteral("answers")] = answers;

    const auto restored = EnneagramRun::fromDraft(module, state);
    QCOMPARE(restored.has_value(), fits);
    if (fits) {
        // Ten calls to next() left the kept run at position 10, and the restored one must stand
        // there too.
        QCOMPARE(restored->position(), 10);
        QCOMPARE(restored->order(), kept.order());
        QCOMPARE(restored->answers(), kept.answers());
        QCOMPARE(restored->selected(), EnneagramRun::Yes);
        QCOMPARE(restored->started().toMSecsSinceEpoch(), kept.started().toMSecsSinceEpoch());
    }
}

void TestEnneagramResume::continueRestoresOrderAnswersAndPlace()
{
    // With keeping on, each answer writes a draft to the store.
    m_fake->services.keeping->setOn(true);
    m_main->launchTest(TestKind::Enneagram);
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    QVERIFY(window<QuestionsWindow>());
    QVERIFY(answer(30));
    const auto order = window<QuestionsWindow>()->run().order();
    const auto answers = window<QuestionsWindow>()->run().answers();
    // Leaves the questionnaire with 30 answers kept in the draft.
    window<QuestionsWindow>()->unload();

    // A new start draws another order unless the user continues.
    m_fake->random->values = orderDraws(5);
    m_fake->random->position = 0;
    m_main->launchTest(TestKind::Enneagram);
    // Yes picks the Continue button; messages are cleared so the count below covers only this
    // start.
    m_fake->answers = { QMessageBox::Yes };
    m_fake->messages.clear();
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    QCOMPARE(m_fake->messages.size(), 1);
    const MessageRequest& question = m_fake->messages.first();
    // Thirty questions were answered, so the offer names question 31.
    QCOMPARE(question.buttonTexts.value(QMessageBox::Yes),
        QStringLiteral("Continue where you left off (question 31 of 54)"));
    QCOMPARE(question.buttonTexts.value(QMessageBox::No), QStringLiteral("Start afresh"));

    QTRY_VERIFY(window<QuestionsWindow>());
    QCOMPARE(window<QuestionsWindow>()->run().order(), order);
    QCOMPARE(window<QuestionsWindow>()->run().answers(), answers);
    QCOMPARE(window<QuestionsWindow>()->findChild<QLabel*>(QStringLiteral("lblQNo"))->text(),
        QStringLiteral("Question No. 31 of 54"));
    // The answer last given stays selected, as it did before the break.
    QVERIFY(window<QuestionsWindow>()->findChild<QRadioButton*>(QStringLiteral("optAnswer(2)"))->isChecked());

    // Finishing drops the draft: the next start asks nothing.
    QVERIFY(answer(24));
    // The 24 answers above bring the run to all 54; this further Next leaves the questions for the
    // result window.
    QVERIFY(click<QuestionsWindow>("cmdNext"));
    QTRY_VERIFY(window<EnneagramResultWindow>());
    // Finishing removed the draft and kept exactly one result.
    QVERIFY(!m_fake->services.keeping->store().draft(EnneagramKeeping::TestKey));
    QCOMPARE(m_fake->services.keeping->store().count(), 1);
}

void TestEnneagramResume::startAfreshDropsTheDraft()
{
    m_fake->services.keeping->setOn(true);
    m_main->launchTest(TestKind::Enneagram);
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    QVERIFY(answer(5));
    m_main->launchTest(TestKind::Enneagram);
    // No is the Start afresh button.
    m_fake->answers = { QMessageBox::No };
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    QTRY_VERIFY(window<QuestionsWindow>());
    QCOMPARE(window<QuestionsWindow>()->findChild<QLabel*>(QStringLiteral("lblQNo"))->text(),
        QStringLiteral("Question No. 1 of 54"));
    // An empty first answer shows none of the five earlier answers came along.
    QVERIFY(window<QuestionsWindow>()->run().answers()[0].isEmpty());
    QVERIFY(!m_fake->services.keeping->store().draft(EnneagramKeeping::TestKey));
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
    QVERIFY(m_fake->services.keeping->store().draft(EnneagramKeeping::TestKey));

    m_fake->answers = { QMessageBox::Yes };
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    // Messages were not cleared since the first try, so this second question makes two.
    QCOMPARE(m_fake->messages.size(), 2);
    QTRY_VERIFY(window<QuestionsWindow>());
    // Five answers were kept, so the run resumes at question 6.
    QCOMPARE(window<QuestionsWindow>()->findChild<QLabel*>(QStringLiteral("lblQNo"))->text(),
        QStringLiteral("Question No. 6 of 54"));
}

void TestEnneagramResume::aDraftThatDoesNotFitIsSetAsideNotOffered()
{
    m_fake->services.keeping->setOn(true);
    // At question 21 with nothing answered.
    QJsonArray order;
    QJsonArray answers;
    // The order lists every question once, but all answers are empty below position 20, the same
    // fault as the gap row of draftsThatDoNotFitAreRefused.
    for (int i = 0; i < EnneagramRun::QuestionCount; ++i) {
        order.append(i);
        answers.append(QString());
    }
    const QJsonObject state { { QStringLiteral("questionOrder"), order },
        { QStringLiteral("answers"), answers }, { QStringLiteral("position"), 20 } };
    ResultStore& store = m_fake->services.keeping->store();
    // Written straight into the store under the test's key, with no window involved.
    QVERIFY(store.saveDraft({ QString(EnneagramKeeping::TestKey), QDateTime::currentDateTimeUtc(), state }));

    m_main->launchTest(TestKind::Enneagram);
    m_fake->messages.clear();
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    // Said, not offered: no question to continue, and the test starts afresh.
    QCOMPARE(m_fake->messages.size(), 1);
    QCOMPARE(m_fake->messages.first().icon, QMessageBox::Warning);
    QVERIFY2(m_fake->messages.first().text.contains(QStringLiteral("set aside")),
        qPrintable(m_fake->messages.first().text));
    // No button texts: a plain notice, not a choice.
    QVERIFY(m_fake->messages.first().buttonTexts.isEmpty());
    QTRY_VERIFY(window<QuestionsWindow>());
    QCOMPARE(window<QuestionsWindow>()->findChild<QLabel*>(QStringLiteral("lblQNo"))->text(),
        QStringLiteral("Question No. 1 of 54"));
    // Kept as it was, under a name that is never offered.
    QSqlQuery aside(store.database());
    // The drafts table keeps the state as JSON text; only the key prefix is known, so LIKE matches
    // any suffix.
    QVERIFY(aside.exec(QStringLiteral("SELECT state FROM drafts WHERE test LIKE 'enneagram.set-aside-%'")));
    QVERIFY(aside.next());
    // The stored text, parsed back, must equal the state exactly as saved.
    QCOMPARE(QJsonDocument::fromJson(aside.value(0).toString().toUtf8()).object(), state);
}

void TestEnneagramResume::aStoreThatCannotBeWrittenIsSaidOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a named pipe") << "fifo";
    QTest::newRow("a link to nowhere") << "dangling";
    QTest::newRow("a read-only folder") << "read-only";
}

void TestEnneagramResume::aStoreThatCannotBeWrittenIsSaidOnce()
{
    QFETCH(QString, kind);
    // A fresh store folder in the scratch area, with the database path inside it.
    const QString folder = m_fake->scratch.filePath(QStringLiteral("store"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("results.sqlite"));
    const QByteArray folderName = QFile::encodeName(folder);
    // Made and mended as the user would: the thing in the way goes, or the
    // folder is made writable again.
    std::function<bool()> mend;
    // A directory with the database's name sits where the file should go.
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
        mend = [path] { return QDir(path).removeRecursively(); };
    } else if (kind == QLatin1String("fifo")) {
        // A named pipe at the database path, read-write for its owner.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        mend = [path] { return QFile::remove(path); };
    } else if (kind == QLatin1String("dangling")) {
        // A symbolic link to a scratch name that is never created.
        QVERIFY(QFile::link(m_fake->scratch.filePath(QStringLiteral("gone")), path));
        mend = [path] { return QFile::remove(path); };
    } else if (::geteuid() != 0) {
        QCOMPARE(::chmod(folderName.constData(), 0500), 0);
        mend = [folderName] { return ::chmod(folderName.constData(), 0700) == 0; };
    } else {
        // The administrator writes into any folder: a file system mounted
        // read-only stops even it.
        if (QProcess::execute(QStringLiteral("mount"),
                { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                    QStringLiteral("ro,size=1m"), QStringLiteral("tmpfs"), folder })
            != 0)
            QSKIP("no read-only file system can be mounted here");
        // Mending the mounted case remounts it read-write rather than changing modes.
        mend = [folder] {
            return QProcess::execute(QStringLiteral("mount"),
                       { QStringLiteral("-o"), QStringLiteral("remount,rw"), folder })
                == 0;
        };
    }
    // Unmounts the tmpfs on every way out of the test, failed checks included, but only in the
    // root read-only case that mounted it.
    const auto unmount = qScopeGuard([folder, kind] {
        if (kind == QLatin1String("read-only") && ::geteuid() == 0)
            QProcess::execute(QStringLiteral("umount"), { folder });
    });

    // The old window goes before the keeping it was built with is replaced.
    m_main.reset();
    // Keeping now points at the blocked path, with the fake's settings file.
    m_fake->services.keeping = std::make_shared<ResultKeeping>(path, m_fake->services.settingsFile);
    m_fake->services.keeping->setOn(true);
    m_main = std::make_unique<MainWindow>(m_fake->services);
    m_main->setTestFactory(
        TestKind::Enneagram, [this](Shell& shell) { return createEnneagramTest(shell, m_module); });
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    auto* line = m_main->findChild<QLabel*>(QStringLiteral("lblKeepingProblem"));
    QVERIFY(line);
    // Nothing has been written yet, so the problem line is still hidden.
    QVERIFY(!line->isVisible());

    m_main->launchTest(TestKind::Enneagram);
    m_fake->messages.clear();
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    // Ten answers mean ten failed writes, yet only one box may appear.
    QVERIFY(answer(10));
    // Ten answers, one box; the test goes on, and the line stays.
    QCOMPARE(m_fake->messages.size(), 1);
    QCOMPARE(m_fake->messages.first().icon, QMessageBox::Warning);
    QVERIFY2(m_fake->messages.first().text.contains(path), qPrintable(m_fake->messages.first().text));
    QCOMPARE(window<QuestionsWindow>()->findChild<QLabel*>(QStringLiteral("lblQNo"))->text(),
        QStringLiteral("Question No. 11 of 54"));
    QVERIFY(line->isVisible());
    // The status line carries the same text as the box.
    QCOMPARE(line->text(), m_fake->messages.first().text);

    // Mended: the next answer is kept, the line goes, nothing more is said.
    QVERIFY(mend());
    QVERIFY(answer(1));
    QVERIFY(!line->isVisible());
    QCOMPARE(m_fake->messages.size(), 1);
    const auto draft = m_fake->services.keeping->store().draft(EnneagramKeeping::TestKey);
    QVERIFY(draft);
    // Position 11 shows the first write after mending holds the whole run, not just the last
    // answer.
    QCOMPARE(draft->state.value(QStringLiteral("position")).toInt(), 11);
    m_main.reset();
    m_fake->services.keeping.reset(); // the store closes before its file system goes
}

void TestEnneagramResume::keepingOffKeepsNoDraft()
{
    // Keeping is never switched on in this test.
    m_main->launchTest(TestKind::Enneagram);
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    QVERIFY(answer(5));
    // Nothing is kept, so leaving the questionnaire asks first.
    m_fake->answers = { QMessageBox::Yes };
    m_main->launchTest(TestKind::Enneagram);
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    // That question alone: no offer to continue.
    QCOMPARE(m_fake->messages.size(), 1);
    // The results file was never created.
    QVERIFY(!QFile::exists(m_fake->services.keeping->resultsFile()));
}

// The Next that gives the 54th answer finishes the test: its result is kept
// and its draft dropped then, before the user asks for the result, so that a
// program that ends there loses nothing and offers nothing to continue.
void TestEnneagramResume::lastAnswerKeepsTheResult()
{
    m_fake->services.keeping->setOn(true);
    m_main->launchTest(TestKind::Enneagram);
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    // After 53 answers the draft stands at 53 and no result is kept yet.
    QVERIFY(answer(53));
    ResultStore& store = m_fake->services.keeping->store();
    QCOMPARE(store.draft(EnneagramKeeping::TestKey)->state.value(QStringLiteral("position")).toInt(), 53);
    QCOMPARE(store.count(), 0);

    // The 54th answer, with optAnswer(0) since its i is 0.
    QVERIFY(answer(1));
    // Finishing keeps the result without leaving the questions window.
    QVERIFY(window<QuestionsWindow>());
    QVERIFY(!store.draft(EnneagramKeeping::TestKey));
    QCOMPARE(store.count(), 1);
    const KeptResult kept = store.allResults().constFirst();
    // A reference to the window's run, so reads further down see the answer as changed.
    const EnneagramRun& run = window<QuestionsWindow>()->run();
    QCOMPARE(kept.result.value(QStringLiteral("type")).toInt(), run.result().typeNumber);
    QCOMPARE(kept.inputs.value(QStringLiteral("answers")).toArray().last().toString(), run.answers()[53]);

    // Back to the last question and answered anew: the run keeps one result,
    // the one with the new answer.
    QVERIFY(click<QuestionsWindow>("cmdBack"));
    QVERIFY(click<QuestionsWindow>("optAnswer(2)"));
    QVERIFY(click<QuestionsWindow>("cmdNext"));
    // Still one result: the new answer replaced the kept one rather than adding another.
    QCOMPARE(store.count(), 1);
    QCOMPARE(
        store.allResults().constFirst().inputs.value(QStringLiteral("answers")).toArray().last().toString(),
        run.answers()[53]);
    QVERIFY(run.answers()[53] != kept.inputs.value(QStringLiteral("answers")).toArray().last().toString());

    // The result window shows the result as kept, without keeping it twice.
    QVERIFY(click<QuestionsWindow>("cmdNext"));
    QTRY_VERIFY(window<EnneagramResultWindow>());
    QCOMPARE(store.count(), 1);
    QCOMPARE(window<EnneagramResultWindow>()->findChild<QCheckBox*>(QStringLiteral("chkKeepResult"))->text(),
        QStringLiteral("This result is kept"));

    // The program ends there; the next start offers nothing to continue.
    m_main.reset();
    // A new window on the same services and store, standing in for the next program start.
    m_main = std::make_unique<MainWindow>(m_fake->services);
    m_main->setTestFactory(
        TestKind::Enneagram, [this](Shell& shell) { return createEnneagramTest(shell, m_module); });
    m_main->show();
    m_fake->messages.clear();
    m_main->launchTest(TestKind::Enneagram);
    QVERIFY(click<EnneagramIntroWindow>("cmdTest"));
    QVERIFY(m_fake->messages.isEmpty());
    QVERIFY(window<QuestionsWindow>());
}

QTEST_MAIN(TestEnneagramResume)
#include "tst_enneagramresume.moc"
