/*
 * Checks the explanation that scoreEnneagram gives of an enneagram result against the result
 * EnneagramModule::score shows for the same question order and answers. AnsweredTest holds one set
 * of inputs with the module's answer key and type names, and score must run after the inputs are
 * filled. The inputs come either from answerForScores, built to reach chosen scores, or from
 * answerAtRandom, drawn from a seed. checkAgainstShownResult holds the rules every explanation
 * must keep: per-question points summing to the shown scores, the type decision with its ties and
 * runner-up, and the wing chosen between the type's two neighbours.
 */
#include "EnneagramModule.h"
#include "EnneagramScoring.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <numeric>

using Scores = std::array<double, 9>;
Q_DECLARE_METATYPE(Scores)

namespace {

// One answered test: its inputs and the result shown for them, with the
// fixed tables they are read against.
struct AnsweredTest
{
    AnsweredTest()
    {
        for (int question = 0; question < 54; ++question)
            answerKey[question] = tables.expectedAnswer(question);
        for (int type = 1; type <= 9; ++type)
            typeNames[type - 1] = tables.typeName(type);
    }
    // Stores the module's own result for the current inputs; the checks compare the explanation
    // with it, so call this only after the inputs are filled.
    void score() { result = tables.score(questionOrder, givenAnswers); }

    EnneagramModule tables;
    QuestionOrder questionOrder {};
    GivenAnswers givenAnswers;
    std::array<QString, 54> answerKey;
    std::array<QString, 9> typeNames;
    EnneagramResult result;
};

QString opposite(const QString& expected)
{
    // Any answer other than Yes, including May Be, maps to Yes.
    return expected == AnswerYes ? QString(AnswerNo) : QString(AnswerYes);
}

// A module whose answers give each type the score wanted: whole points from
// expected answers, a half from one "May Be", the rest answered against the
// key; asked in an order drawn from the seed.
void answerForScores(AnsweredTest& module, const Scores& wanted, quint32 seed)
{
    // Position p asks question order[p]. The seeded shuffle only changes where answers sit, not
    // which answer each question gets.
    std::array<qint16, 54> order {};
    std::iota(order.begin(), order.end(), qint16(0));
    QRandomGenerator random(seed);
    std::shuffle(order.begin(), order.end(), random);
    std::array<QString, 54> byQuestion;
    for (int type = 1; type <= 9; ++type) {
        // Each type has six questions, numbered 6*(type-1) to 6*(type-1)+5. A wanted 2.5 gives
        // halves 5: questions 0 and 1 get the key, question 2 gets May Be, and questions 3 to 5
        // get the opposite, for 1+1+0.5 points. Wanted scores must therefore lie in half steps
        // from 0 to 6.
        const int halves = qRound(wanted[type - 1] * 2);
        for (int i = 0; i < 6; ++i) {
            const int question = 6 * (type - 1) + i;
            const QString& key = module.answerKey[question];
            byQuestion[question] = i < halves / 2
                ? key
                : (i == halves / 2 && halves % 2 ? QString(AnswerMayBe) : opposite(key));
        }
    }
    for (int position = 0; position < 54; ++position) {
        module.questionOrder[position] = order[position];
        module.givenAnswers[position] = byQuestion[order[position]];
    }
}

void answerAtRandom(AnsweredTest& module, quint32 seed)
{
    QRandomGenerator random(seed);
    std::array<qint16, 54> order {};
    std::iota(order.begin(), order.end(), qint16(0));
    std::shuffle(order.begin(), order.end(), random);
    const QString answers[] = { AnswerYes, AnswerNo, AnswerMayBe };
    for (int position = 0; position < 54; ++position) {
        module.questionOrder[position] = order[position];
        // The same generator then draws each answer, so one seed fixes both the order and the
        // answers.
        module.givenAnswers[position] = answers[random.bounded(3)];
    }
}

// What every explanation must hold against the result the module shows for
// the same answers.
void checkAgainstShownResult(const AnsweredTest& module, const EnneagramScoring& scoring)
{
    const EnneagramResult& shown = module.result;
    std::array<bool, 54> positionSeen {};
    for (int type = 1; type <= 9; ++type) {
        double sum = 0.0;
        for (const QuestionContribution& item : scoring.contributions[type - 1]) {
            QCOMPARE(typeOfQuestion(item.question), type);
            QCOMPARE(module.questionOrder[item.position], item.question);
            // Each contribution must match the answer given at its position and the key for its
            // question, earning one point for a match, a half for May Be and none otherwise.
            QCOMPARE(item.answer, module.givenAnswers[item.position]);
            QCOMPARE(item.expected, module.answerKey[item.question]);
            const double points = item.answer == item.expected ? 1.0 : item.answer == AnswerMayBe ? 0.5 : 0.0;
            QCOMPARE(item.points, points);
            // No position may count twice, and a position left unexplained would leave the sum
            // short of the shown score.
            QVERIFY2(!positionSeen[item.position], "a position explained twice");
            positionSeen[item.position] = true;
            sum += item.points;
        }
        QCOMPARE(sum, shown.scores[type - 1]);
        QCOMPARE(scoring.scores[type - 1], shown.scores[type - 1]);
    }

    const TypeDecision& decision = scoring.decision;
    QCOMPARE(decision.type, shown.typeNumber);
    QCOMPARE(decision.score, shown.scores[decision.type - 1]);
    const double best = *std::max_element(shown.scores.begin(), shown.scores.end());
    QCOMPARE(decision.score, best);
    for (int type = 1; type <= 9; ++type) {
        // tiedWith lists exactly the other types at the best score. Together with the check below,
        // this makes the shown type the highest-numbered of those tied.
        const bool tied = type != decision.type && shown.scores[type - 1] == best;
        QCOMPARE(decision.tiedWith.contains(type), tied);
        // The tie rule: no type above the one shown reaches its score.
        if (type > decision.type)
            QVERIFY(shown.scores[type - 1] < best);
    }
    QVERIFY(decision.runnerUp != decision.type);
    // Scores are never negative, so -1 is below any runner-up score.
    double runnerUpBest = -1.0;
    for (int type = 1; type <= 9; ++type) {
        if (type != decision.type)
            runnerUpBest = std::max(runnerUpBest, shown.scores[type - 1]);
    }
    QCOMPARE(decision.runnerUpScore, runnerUpBest);
    QCOMPARE(shown.scores[decision.runnerUp - 1], runnerUpBest);
    QCOMPARE(decision.margin, best - runnerUpBest);

    const WingDecision& wing = scoring.wing;
    QCOMPARE(wing.beforeScore, shown.scores[wing.before - 1]);
    QCOMPARE(wing.afterScore, shown.scores[wing.after - 1]);
    // Neighbours wrap around the circle: type 1's are 9 and 2, and type 9's are 8 and 1.
    QCOMPARE((decision.type + 7) % 9 + 1, wing.before);
    QCOMPARE(decision.type % 9 + 1, wing.after);
    QCOMPARE(wing.balanced, shown.balanced);
    // A balanced wing has number 0 and names both neighbours; otherwise the wing is named and its
    // margin must be positive.
    if (wing.balanced) {
        QCOMPARE(wing.wing, 0);
        QCOMPARE(shown.balancedPair[0].name, module.typeNames[wing.before - 1]);
        QCOMPARE(shown.balancedPair[1].name, module.typeNames[wing.after - 1]);
    } else {
        QCOMPARE(shown.wingName, module.typeNames[wing.wing - 1]);
        QVERIFY(wing.margin() > 0);
    }
}

} // namespace

class TestEnneagramExplanation : public QObject
{
    Q_OBJECT

private slots:
    void decisions_data();
    void decisions();
    void keptInputsExplainAlike();
    void seededAnswerSets();
};

void TestEnneagramExplanation::decisions_data()
{
    QTest::addColumn<Scores>("scores");
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("tiedWith");
    QTest::addColumn<int>("runnerUp");
    QTest::addColumn<double>("margin");
    QTest::addColumn<int>("wing"); // 0: balanced

    // Type 3 leads with 5.5 and type 8 follows with 4, for a margin of 1.5. Neighbour 4's score of
    // 3 beats neighbour 2's score of 1, so the wing is 4.
    QTest::newRow("one clear best, wing after it")
        << Scores { 2, 1, 5.5, 3, 0.5, 2, 1, 4, 0 } << 3 << QList<int> {} << 8 << 1.5 << 4;
    QTest::newRow("two types equal: the higher number, against the lower")
        << Scores { 1, 5, 2, 3, 2, 5, 4.5, 1, 0 } << 6 << QList<int> { 2 } << 2 << 0.0 << 7;
    QTest::newRow("three types equal: the highest number, the next one runner-up")
        << Scores { 4.5, 2, 1, 4.5, 3, 0, 4.5, 2.5, 3 } << 7 << QList<int> { 1, 4 } << 4 << 0.0 << 8;
    QTest::newRow("nine types equal: type 9, both neighbours equal") << Scores { 3, 3, 3, 3, 3, 3, 3, 3,
        3 } << 9 << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8 } << 8 << 0.0 << 0;
    QTest::newRow("all zero: type 9, balanced") << Scores { 0, 0, 0, 0, 0, 0, 0, 0, 0 } << 9
                                                << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8 } << 8 << 0.0 << 0;
    QTest::newRow("both wing neighbours equal")
        << Scores { 1, 0, 3, 2.5, 6, 2.5, 4, 0.5, 1 } << 5 << QList<int> {} << 7 << 2.0 << 0;
    QTest::newRow("type 1: wing 9 across the circle")
        << Scores { 5, 3.5, 0, 0, 0, 0, 0, 0, 4 } << 1 << QList<int> {} << 9 << 1.0 << 9;
    QTest::newRow("type 9: wing 1 across the circle")
        << Scores { 2.5, 0, 0, 0, 0, 0, 0, 2, 5 } << 9 << QList<int> {} << 1 << 2.5 << 1;
    // Types 5 and 7 tie at 4 below type 2, so the runner-up is 7, the higher number.
    QTest::newRow("runner-ups tied below: the higher number of them")
        << Scores { 0, 6, 0.5, 0, 4, 0, 4, 0, 1 } << 2 << QList<int> {} << 7 << 2.0 << 3;
    QTest::newRow("wing by half a point")
        << Scores { 0, 0, 2.5, 5, 2, 0, 0, 0, 0 } << 4 << QList<int> {} << 3 << 2.5 << 3;
}

void TestEnneagramExplanation::decisions()
{
    QFETCH(Scores, scores);
    QFETCH(int, type);
    QFETCH(QList<int>, tiedWith);
    QFETCH(int, runnerUp);
    QFETCH(double, margin);
    QFETCH(int, wing);

    AnsweredTest module;
    // Seed 7 only fixes the asking order; the scores come from which answers go to which question.
    answerForScores(module, scores, 7);
    module.score();
    const EnneagramScoring scoring
        = scoreEnneagram(module.questionOrder, module.givenAnswers, module.answerKey);

    // Half-step scores are exact in a double, so the built answers must hit the row's scores
    // exactly.
    QCOMPARE(module.result.scores, scores);
    checkAgainstShownResult(module, scoring);
    QCOMPARE(scoring.decision.type, type);
    QCOMPARE(scoring.decision.tiedWith, tiedWith);
    QCOMPARE(scoring.decision.decidedByTie(), !tiedWith.isEmpty());
    QCOMPARE(scoring.decision.runnerUp, runnerUp);
    QCOMPARE(scoring.decision.margin, margin);
    QCOMPARE(scoring.wing.balanced, wing == 0);
    QCOMPARE(scoring.wing.wing, wing);
}

void TestEnneagramExplanation::keptInputsExplainAlike()
{
    // A kept result holds only the order and the answers: explained from
    // copies of them, it reads exactly as it did when it was new.
    AnsweredTest module;
    answerAtRandom(module, 99);
    module.score();
    const EnneagramScoring fresh
        = scoreEnneagram(module.questionOrder, module.givenAnswers, module.answerKey);
    const std::array<qint16, 54> keptOrder = module.questionOrder;
    const std::array<QString, 54> keptAnswers = module.givenAnswers;
    AnsweredTest later;
    // A new AnsweredTest supplies the answer key again, as a later session would.
    const EnneagramScoring kept = scoreEnneagram(keptOrder, keptAnswers, later.answerKey);
    QCOMPARE(kept.scores, fresh.scores);
    QCOMPARE(kept.decision.type, fresh.decision.type);
    QCOMPARE(kept.decision.runnerUp, fresh.decision.runnerUp);
    QCOMPARE(kept.wing.wing, fresh.wing.wing);
    // The first six contributions of each type are compared one by one, in the same order.
    for (int type = 0; type < 9; ++type) {
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(kept.contributions[type][i].position, fresh.contributions[type][i].position);
            QCOMPARE(kept.contributions[type][i].points, fresh.contributions[type][i].points);
        }
    }
}

void TestEnneagramExplanation::seededAnswerSets()
{
    for (quint32 seed = 1; seed <= 500; ++seed) {
        AnsweredTest module;
        answerAtRandom(module, seed);
        module.score();
        const EnneagramScoring scoring
            = scoreEnneagram(module.questionOrder, module.givenAnswers, module.answerKey);
        checkAgainstShownResult(module, scoring);
        // A failing QCOMPARE in the helper returns only from the helper, so the loop checks for
        // failure itself and reports the seed before stopping.
        if (QTest::currentTestFailed()) {
            qWarning("seed %u", seed);
            return;
        }
    }
}

QTEST_GUILESS_MAIN(TestEnneagramExplanation)
#include "tst_enneagramexplanation.moc"
