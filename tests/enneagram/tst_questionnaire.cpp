/*
 * Drives an EnneagramRun through scripted button presses and checks its position, counter text,
 * shown question, recorded answers and scoring. init builds a fresh run before each test from a
 * SequenceRandom with fixed values, so the question order is known in advance. Each test expands a
 * script into presses and feeds them one by one through outcome, which turns a press into select
 * plus next, or into back, and names what happened. The test then compares the run's state, using
 * recorded to flatten the answers into letters.
 */
#include "Draws.h"
#include "EnneagramRun.h"

#include <QTest>

namespace {

// A script of presses: Y, N, M answer Yes, No, May Be and press Next, "-"
// presses Next with no option selected, B presses Back. A count in front
// repeats the press: "53Y".
QStringList expand(const QString& script)
{
    QStringList presses;
    // Digits build a decimal count that applies to the next non-space press and is then reset.
    // With no count, or a count of 0, the press is added once, and digits at the end of the script
    // are dropped.
    int count = 0;
    for (const QChar c : script) {
        if (c.isDigit()) {
            count = count * 10 + c.digitValue();
            continue;
        }
        if (c.isSpace())
            continue;
        for (int i = 0; i < std::max(count, 1); ++i)
            presses.append(QString(c));
        count = 0;
    }
    return presses;
}

int optionOf(const QString& press)
{
    // Any press other than Y, N or M, such as "-", maps to -1, and the tests expect that to be
    // recorded as May Be.
    return press == QLatin1String("Y") ? 0
        : press == QLatin1String("N")  ? 1
        : press == QLatin1String("M")  ? 2
                                       : -1;
}

// What a press did: the step of a Next, or the option selected by a Back.
QString outcome(EnneagramRun& run, const QString& press)
{
    if (press == QLatin1String("B")) {
        // The letter is found by indexing "YNM" with selected(), so it matches the press letters
        // while the selected option is 0, 1 or 2.
        return run.back() ? QStringLiteral("back to ") + "YNM"[run.selected()]
                          : QStringLiteral("back: nothing");
    }
    run.select(optionOf(press));
    switch (run.next()) {
    case EnneagramRun::Step::Shown:
        return QStringLiteral("shown");
    case EnneagramRun::Step::Finished:
        return QStringLiteral("finished");
    case EnneagramRun::Step::Score:
        return QStringLiteral("score");
    }
    // Reached only if next() returns a step not listed above; the empty string then matches no
    // expected outcome.
    return {};
}

// The recorded answers as letters, "." where nothing is recorded, without
// the unrecorded tail.
QString recorded(const EnneagramRun& run)
{
    QString letters;
    for (const QString& answer : run.answers())
        letters += answer.isEmpty() ? QChar('.') : answer.at(0);
    // Only trailing blanks are removed, so a gap inside stays visible: answers Y, empty, N give
    // "Y.N".
    while (letters.endsWith(QLatin1Char('.')))
        letters.chop(1);
    return letters;
}

} // namespace

class TestQuestionnaire : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensAtTheFirstQuestion();
    void steps_data();
    void steps();
    void finishingScoresTheRun();

private:
    EnneagramModule m_tables;
    // Held in an optional so init can replace it with a freshly drawn run before every test
    // function, keeping the tests independent.
    std::optional<EnneagramRun> m_run;
};

void TestQuestionnaire::init()
{
    SequenceRandom random;
    random.values.clear();
    // Question 53 first, then 52, ... down to question 0 (drawn as 54) last.
    for (int v = 53; v >= 1; --v)
        random.values.append((v - 0.5) / 54);
    random.values.append((54 - 0.5) / 54);
    const QDateTime started(QDate(2026, 12, 1), QTime(9, 30), Qt::UTC);
    m_run = EnneagramRun::drawn(m_tables, random, started);
    QCOMPARE(m_run->started(), started);
}

void TestQuestionnaire::opensAtTheFirstQuestion()
{
    const EnneagramRun& run = *m_run;
    QCOMPARE(run.position(), 0);
    QCOMPARE(run.selected(), EnneagramRun::Yes);
    QCOMPARE(run.counterText(), QStringLiteral("Question No. 1 of 54"));
    QCOMPARE(
        run.questionText(), QStringLiteral("Do you feel stubbornness increases rather than solve problems?"));
}

void TestQuestionnaire::steps_data()
{
    // Per row: the press script, then the expected position, counter text and recorded letters,
    // and the outcome of the last press.
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("last");

    QTest::newRow("Back on the first question changes nothing") << "B" << 0 << "Question No. 1 of 54"
                                                                << ""
                                                                << "back: nothing";
    QTest::newRow("Next records the selected answer by position") << "Y N M" << 3 << "Question No. 4 of 54"
                                                                  << "YNM"
                                                                  << "shown";
    QTest::newRow("no option selected records May Be") << "-" << 1 << "Question No. 2 of 54"
                                                       << "M"
                                                       << "shown";
    QTest::newRow("Back shows the answer recorded there") << "Y M B" << 1 << "Question No. 2 of 54"
                                                          << "YM"
                                                          << "back to M";
    QTest::newRow("three Backs, then Next records at that position")
        << "Y N M Y B B B N" << 2 << "Question No. 3 of 54"
        << "YNMY"
        << "shown";
    QTest::newRow("Next after Back overwrites the earlier answer")
        << "Y N M Y B B B Y Y" << 3 << "Question No. 4 of 54"
        << "YYYY"
        << "shown";
    QTest::newRow("53 answers show the last question")
        << "53Y" << 53 << "Question No. 54 of 54" << QString(53, 'Y') << "shown";
    // The finishing answer moves the position past the last index to 54, while the counter stays
    // at 54 of 54.
    QTest::newRow("the 54th answer finishes and stays on question 54")
        << "53Y N" << 54 << "Question No. 54 of 54" << QString(53, 'Y') + "N"
        << "finished";
    QTest::newRow("a further Next asks for the scoring, recording nothing")
        << "53Y N Y" << 54 << "Question No. 54 of 54" << QString(53, 'Y') + "N"
        << "score";
    QTest::newRow("Back from the finished state returns to question 54")
        << "54N B" << 53 << "Question No. 54 of 54" << QString(54, 'N') << "back to N";
    QTest::newRow("and the following Next records it again")
        << "54N B M" << 54 << "Question No. 54 of 54" << QString(53, 'N') + "M"
        << "finished";
}

void TestQuestionnaire::steps()
{
    QFETCH(QString, script);
    QFETCH(int, position);
    QFETCH(QString, counter);
    QFETCH(QString, answers);
    QFETCH(QString, last);

    EnneagramRun& run = *m_run;
    // Only the outcome of the final press is kept and compared.
    QString result;
    for (const QString& press : expand(script))
        result = outcome(run, press);

    QCOMPARE(result, last);
    QCOMPARE(run.position(), position);
    QCOMPARE(run.counterText(), counter);
    // recorded drops unanswered trailing positions. The question check below clamps position 54,
    // reached once finished, to index 53, the last in the order.
    QCOMPARE(recorded(run), answers);
    // The question on screen is the one asked at that position.
    QCOMPARE(run.questionText(), m_tables.question(run.order()[std::min(position, 53)]));
}

void TestQuestionnaire::finishingScoresTheRun()
{
    EnneagramRun& run = *m_run;
    for (const QString& press : expand("53N"))
        outcome(run, press);
    // Before the 54th answer nothing is scored, so the type number is still 0.
    QCOMPARE(run.result().typeNumber, 0);
    // The order runs from question 53 down, so the last answer is question 0's:
    // with every answer "No", the types score their "No" questions alone.
    QCOMPARE(outcome(run, "N"), QStringLiteral("finished"));
    const EnneagramResult scored = run.result();
    QCOMPARE(scored.scores, m_tables.score(run.order(), run.answers()).scores);
    // Once scored, the type number is at least 1.
    QVERIFY(scored.typeNumber >= 1);
    // The result stands for the answers given: going back undoes it, and
    // answering again scores the new answers.
    QCOMPARE(outcome(run, "B"), QStringLiteral("back to N"));
    // Back clears the scored result, returning the type number to 0.
    QCOMPARE(run.result().typeNumber, 0);
    QCOMPARE(outcome(run, "Y"), QStringLiteral("finished"));
    // Only question 0's answer changed, from N to Y, so scores[0] moves by one: up if question 0
    // expects Yes, down otherwise.
    QCOMPARE(run.result().scores[0], scored.scores[0] + (m_tables.expectedAnswer(0) == AnswerYes ? 1 : -1));
}

// Generates a main that runs every private slot without a GUI, calling init before each one.
QTEST_GUILESS_MAIN(TestQuestionnaire)
#include "tst_questionnaire.moc"
