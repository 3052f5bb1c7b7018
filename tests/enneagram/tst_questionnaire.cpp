#include "Draws.h"
#include "EnneagramModule.h"
#include "Questionnaire.h"

#include <QTest>

namespace {

// A script of presses: Y, N, M answer Yes, No, May Be and press Next, "-"
// presses Next with no option selected, B presses Back. A count in front
// repeats the press: "53Y".
QStringList expand(const QString& script)
{
    QStringList presses;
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
    return press == QLatin1String("Y") ? 0
        : press == QLatin1String("N")  ? 1
        : press == QLatin1String("M")  ? 2
                                       : -1;
}

// What a press did: the step of a Next, or the option selected by a Back.
QString outcome(Questionnaire& questionnaire, const QString& press)
{
    if (press == QLatin1String("B")) {
        const auto option = questionnaire.back();
        return option ? QStringLiteral("back to ") + "YNM"[*option] : QStringLiteral("back: nothing");
    }
    switch (questionnaire.next(optionOf(press))) {
    case Questionnaire::Step::Ignored:
        return QStringLiteral("ignored");
    case Questionnaire::Step::Shown:
        return QStringLiteral("shown");
    case Questionnaire::Step::Finished:
        return QStringLiteral("finished");
    case Questionnaire::Step::Score:
        return QStringLiteral("score");
    }
    return {};
}

// The recorded answers as letters, "." where nothing is recorded, without
// the unrecorded tail.
QString recorded(const EnneagramModule& module)
{
    QString letters;
    for (const QString& answer : module.GivenAnswers)
        letters += answer.isEmpty() ? QChar('.') : answer.at(0);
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
    void stepsWaitWhileTheOrderIsDrawn();

private:
    EnneagramModule m_module;
};

void TestQuestionnaire::init()
{
    m_module = EnneagramModule();
    SequenceRandom random;
    random.values.clear();
    // Question 53 first, then 52, ... down to question 0 (drawn as 54) last.
    for (int v = 53; v >= 1; --v)
        random.values.append((v - 0.5) / 54);
    random.values.append((54 - 0.5) / 54);
    QVERIFY(m_module.shuffleQuestions(random, {}));
    m_module.fillQuestionBank();
}

void TestQuestionnaire::opensAtTheFirstQuestion()
{
    const Questionnaire questionnaire(m_module);
    QCOMPARE(questionnaire.currentPosition(), 0);
    QCOMPARE(questionnaire.counterText(), QStringLiteral("Question No. 1 of 54"));
    QCOMPARE(questionnaire.questionText(),
        QStringLiteral("Do you feel stubbornness increases rather than solve problems?"));
}

void TestQuestionnaire::steps_data()
{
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

    Questionnaire questionnaire(m_module);
    QString result;
    for (const QString& press : expand(script))
        result = outcome(questionnaire, press);

    QCOMPARE(result, last);
    QCOMPARE(questionnaire.currentPosition(), position);
    QCOMPARE(questionnaire.counterText(), counter);
    QCOMPARE(recorded(m_module), answers);
    // The question on screen is the one asked at that position.
    QCOMPARE(
        questionnaire.questionText(), m_module.QuestionBank[m_module.QuestionOrder[std::min(position, 53)]]);
}

void TestQuestionnaire::stepsWaitWhileTheOrderIsDrawn()
{
    Questionnaire questionnaire(m_module);
    questionnaire.next(Questionnaire::Yes);
    questionnaire.next(Questionnaire::No);

    SequenceRandom random;
    random.values.clear();
    for (int v = 1; v <= 54; ++v)
        random.values.append((v - 0.5) / 54);
    bool checked = false;
    QVERIFY(m_module.shuffleQuestions(random, [&] {
        if (checked)
            return;
        checked = true;
        // A questionnaire left over from before must not touch the tables
        // while the order is half drawn.
        QCOMPARE(questionnaire.next(Questionnaire::Yes), Questionnaire::Step::Ignored);
        QVERIFY(!questionnaire.back());
        QCOMPARE(questionnaire.currentPosition(), 2);
        QVERIFY(m_module.GivenAnswers[2].isEmpty());
    }));
    QVERIFY(checked);
}

QTEST_GUILESS_MAIN(TestQuestionnaire)
#include "tst_questionnaire.moc"
