/*
 * Checks enneagram scoring from answers up to finished documents: per-type scores and percentages,
 * the winning type and its wing, bar geometry, and the runs of styled text in the result and
 * report documents. Answers are built per question but placed in reversed order, position p asking
 * question 53 − p, so scoring that read positions instead of question numbers would show. Most
 * tests score through EnneagramModule::score or a run restored from a finished draft. typeAndWing
 * and the geometry tests instead call evaluateScores, percentOfMaximum, barHeightTwips and
 * barTopTwips directly with hand-made numbers. Expected names and descriptions come from
 * enneagramTexts(), indexed by type number minus one.
 */
#include "EnneagramDocuments.h"
#include "EnneagramRun.h"
#include "EnneagramTexts.h"

#include <QJsonArray>
#include <QTest>

// Lets Run values travel through QVariant, so Runs can serve as a QTest data column in
// documents_data.
Q_DECLARE_METATYPE(Run)

namespace {

// Answers per question number, set at the position where the question was
// asked: a reversed order, so that scoring by position shows.
struct Answered
{
    // Value-initialised to zeros before answerByQuestion fills every position.
    QuestionOrder order {};
    GivenAnswers answers;
};

// The callback is given a question number and returns the answer for that question.
Answered answerByQuestion(const std::function<QString(int question)>& answer)
{
    Answered answered;
    for (int position = 0; position < 54; ++position) {
        // Position 0 asks question 53, position 53 asks question 0.
        answered.order[position] = static_cast<qint16>(53 - position);
        answered.answers[position] = answer(53 - position);
    }
    return answered;
}

// A finished run with those answers, as one restored from its draft.
EnneagramRun finishedRun(const EnneagramModule& module, const Answered& answered)
{
    QJsonArray order;
    QJsonArray answers;
    for (int position = 0; position < 54; ++position) {
        order.append(answered.order[position]);
        answers.append(answered.answers[position]);
    }
    // Position 54 means every question is answered, so the restored run is finished.
    const auto run = EnneagramRun::fromDraft(module,
        { { QStringLiteral("questionOrder"), order }, { QStringLiteral("answers"), answers },
            { QStringLiteral("position"), 54 } });
    // A refused draft yields an unfinished fresh run, which the isFinished check in documents
    // would catch.
    return run ? *run : EnneagramRun(module);
}

QString opposite(const QString& expected)
{
    // Anything other than "Yes" becomes "Yes", including "May Be" and the empty string.
    return expected == QLatin1String("Yes") ? QStringLiteral("No") : QStringLiteral("Yes");
}

QString typeName(int type)
{
    // Types run from 1 to 9; the texts list starts at index 0.
    return enneagramTexts().types.at(type - 1).name;
}

QString typeDescription(int type)
{
    return enneagramTexts().types.at(type - 1).description;
}

TypeTextTable names()
{
    // Slot i holds the text of type i + 1.
    TypeTextTable table;
    for (int i = 0; i < 9; ++i)
        table[i] = typeName(i + 1);
    return table;
}

TypeTextTable descriptions()
{
    TypeTextTable table;
    for (int i = 0; i < 9; ++i)
        table[i] = typeDescription(i + 1);
    return table;
}

// Ends with two CRLF pairs, like the other runs that close a paragraph.
const QString Note = QStringLiteral("The WING PERSONALITY is the personality type that is on either side of "
                                    "the generated personality and greatly influences the personality of "
                                    "the person.\r\n\r\n");

Run heading(const QString& text)
{
    // Each run is {flag, colour value, text}: headings and the note set the flag, body text clears
    // it, and each kind has its own colour value.
    return { true, 0x008080, text };
}
Run body(const QString& text)
{
    return { false, 0x000000, text };
}
Run note()
{
    return { true, 0x000080, Note };
}

} // namespace

class TestEnneagramScoring : public QObject
{
    Q_OBJECT

private slots:
    void answerPatterns_data();
    void answerPatterns();
    void oneQuestionsAnswer_data();
    void oneQuestionsAnswer();
    void typeAndWing_data();
    void typeAndWing();
    void percentages_data();
    void percentages();
    void barHeights_data();
    void barHeights();
    void documents_data();
    void documents();
};

void TestEnneagramScoring::answerPatterns_data()
{
    QTest::addColumn<int>("pattern"); // 0 expected, 1 May Be, 2 opposite
    QTest::addColumn<double>("score");
    // An expected answer adds 1 and May Be 0.5, so 6 per type means six questions each, and 9 × 6
    // = 54.
    QTest::newRow("all expected: 6 each") << 0 << 6.0;
    QTest::newRow("all May Be: 3 each") << 1 << 3.0;
    QTest::newRow("all opposite: 0 each") << 2 << 0.0;
}

void TestEnneagramScoring::answerPatterns()
{
    QFETCH(int, pattern);
    QFETCH(double, score);
    const EnneagramModule module;
    const Answered answered = answerByQuestion([&module, pattern](int question) {
        const QString key = module.expectedAnswer(question);
        return pattern == 0 ? key : pattern == 1 ? QStringLiteral("May Be") : opposite(key);
    });
    const EnneagramResult result = module.score(answered.order, answered.answers);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(result.scores[i], score);
        // Percent is score / 6 × 100 rounded, so a score of 3 gives 50.
        QCOMPARE(result.percent[i], qRound(score / 6 * 100));
    }
    // Every type ties, so the last one wins and its neighbours tie too.
    QCOMPARE(result.typeNumber, 9);
    QCOMPARE(result.typeName, QStringLiteral("The Mediator"));
    QCOMPARE(result.typeDescription, typeDescription(9));
    QVERIFY(result.balanced);
    QCOMPARE(result.wingName, QStringLiteral("Balanced"));
    // The balanced pair lists the neighbour before type 9 on the circle first: 8, then 1.
    QCOMPARE(result.balancedPair[0], (TypeEntry { "The Protector", typeDescription(8) }));
    QCOMPARE(result.balancedPair[1], (TypeEntry { "The Perfectionist", typeDescription(1) }));

    // Scoring the same answers again gives the same scores, not twice them.
    QCOMPARE(module.score(answered.order, answered.answers).scores[0], score);
    // A run finished with these answers holds the same result.
    QCOMPARE(finishedRun(module, answered).result().scores, result.scores);
}

void TestEnneagramScoring::oneQuestionsAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("score");
    // Question 2's expected answer is No, so No earns the full point.
    QTest::newRow("expected No adds one") << "No" << 1.0;
    QTest::newRow("opposite Yes adds nothing") << "Yes" << 0.0;
    QTest::newRow("May Be adds half") << "May Be" << 0.5;
    QTest::newRow("comparison is case-sensitive") << "no" << 0.0;
    QTest::newRow("no answer adds nothing") << "" << 0.0;
}

void TestEnneagramScoring::oneQuestionsAnswer()
{
    QFETCH(QString, answer);
    QFETCH(double, score);
    // "Do you trust people easily?" counts for type 1; all else answered
    // against the key.
    const EnneagramModule module;
    const Answered answered = answerByQuestion(
        [&](int question) { return question == 2 ? answer : opposite(module.expectedAnswer(question)); });
    const EnneagramResult result = module.score(answered.order, answered.answers);
    // Index 0 holds type 1.
    QCOMPARE(result.scores[0], score);
    for (int i = 1; i < 9; ++i)
        QCOMPARE(result.scores[i], 0.0);
}

void TestEnneagramScoring::typeAndWing_data()
{
    // Nine scores, for types 1 to 9 in order.
    QTest::addColumn<QList<double>>("scores");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("wing"); // 0: balanced
    QTest::addColumn<QList<int>>("pair");

    QTest::newRow("type 1 at 2.5 over type 2 at 2")
        << QList<double> { 2.5, 2, 0, 0, 0, 0, 0, 0, 0 } << 1 << 2 << QList<int>();
    // Type 7 ties type 1 at 2.5 and, coming later, wins; its neighbours 6 and 8 are both 0, so the
    // wing is balanced with 6 first.
    QTest::newRow("a later type reaching the best wins")
        << QList<double> { 2.5, 2, 0, 0, 0, 0, 2.5, 0, 0 } << 7 << 0 << QList<int> { 6, 8 };
    // Type 7 at 3 leads; of its neighbours, 8 at 1 beats 6 at 0, so the wing is 8.
    QTest::newRow("a later type passing the best wins")
        << QList<double> { 2.5, 2, 0, 0, 0, 0, 3, 1, 0 } << 7 << 8 << QList<int>();
    // Type 1's neighbours are 9 and 2 around the circle: 4 beats 3.5.
    QTest::newRow("type 1 with wing 9 across the circle")
        << QList<double> { 5, 3.5, 0, 0, 0, 0, 0, 0, 4 } << 1 << 9 << QList<int>();
    QTest::newRow("type 9 with wing 1 across the circle")
        << QList<double> { 2.5, 0, 0, 0, 0, 0, 0, 2, 3 } << 9 << 1 << QList<int>();
    // Type 4 at 5; neighbour 3 at 2.5 beats neighbour 5 at 2.
    QTest::newRow("half a point makes a one-sided wing")
        << QList<double> { 0, 0, 2.5, 5, 2, 0, 0, 0, 0 } << 4 << 3 << QList<int>();
    // Neighbours 2 and 9 both score 3, and the pair lists 9 first, the one before type 1 on the
    // circle.
    QTest::newRow("balanced at type 1: 9 before 2")
        << QList<double> { 6, 3, 0, 0, 0, 0, 0, 0, 3 } << 1 << 0 << QList<int> { 9, 2 };
    QTest::newRow("balanced at type 9: 8 before 1")
        << QList<double> { 1, 0, 0, 0, 0, 0, 0, 1, 4 } << 9 << 0 << QList<int> { 8, 1 };
}

void TestEnneagramScoring::typeAndWing()
{
    QFETCH(QList<double>, scores);
    QFETCH(int, type);
    QFETCH(int, wing);
    QFETCH(QList<int>, pair);
    TypeScoreTable table {};
    // The nine listed values fill the table from index 0.
    std::copy(scores.begin(), scores.end(), table.begin());
    const EnneagramResult result = evaluateScores(table, names(), descriptions());

    QCOMPARE(result.typeNumber, type);
    QCOMPARE(result.typeName, typeName(type));
    QCOMPARE(result.balanced, wing == 0);
    if (wing == 0) {
        QCOMPARE(result.wingName, QStringLiteral("Balanced"));
        QCOMPARE(result.balancedPair[0], (TypeEntry { typeName(pair[0]), typeDescription(pair[0]) }));
        QCOMPARE(result.balancedPair[1], (TypeEntry { typeName(pair[1]), typeDescription(pair[1]) }));
    } else {
        QCOMPARE(result.wingName, typeName(wing));
        QCOMPARE(result.wingDescription, typeDescription(wing));
    }
}

void TestEnneagramScoring::percentages_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<int>("percent");
    // Each percent is score / 6 × 100 rounded: 0.5 gives 8.33 → 8, 2.5 gives 41.67 → 42, 5.5 gives
    // 91.67 → 92.
    const double scores[] = { 0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6 };
    const int percents[] = { 0, 8, 17, 25, 33, 42, 50, 58, 67, 75, 83, 92, 100 };
    for (int i = 0; i < 13; ++i)
        QTest::addRow("%.1f", scores[i]) << scores[i] << percents[i];
}

void TestEnneagramScoring::percentages()
{
    QFETCH(double, score);
    QFETCH(int, percent);
    QCOMPARE(percentOfMaximum(score), percent);
}

void TestEnneagramScoring::barHeights_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<int>("height");
    // The heights match 1995 × percent / 100 rounded: 17 gives 339.15 → 339 and 50 gives 997.5 →
    // 998.
    QTest::newRow("score 0: no height") << 0.0 << 0;
    QTest::newRow("score 1: 17 percent") << 1.0 << 339;
    QTest::newRow("score 3: half") << 3.0 << 998;
    QTest::newRow("score 6: full height") << 6.0 << 1995;
}

void TestEnneagramScoring::barHeights()
{
    QFETCH(double, score);
    QFETCH(int, height);
    // Height comes from the rounded percent, so a score of 1 uses 17, not 16.67.
    const int percent = percentOfMaximum(score);
    QCOMPARE(barHeightTwips(percent), height);
    // Every bar stands on the same bottom edge.
    QCOMPARE(barTopTwips(percent) + height, 3645);
}

void TestEnneagramScoring::documents_data()
{
    QTest::addColumn<bool>("report");
    QTest::addColumn<bool>("balanced");
    QTest::addColumn<Runs>("head");

    // Balanced: every answer expected, so type 9 stands between 8 and 1 at
    // the same score. One-sided: every answer "May Be" (3 each) but one
    // expected answer for types 1 and 2 (3.5 each): type 2 wins the tie, and
    // its neighbour 1 outscores its neighbour 3.
    const Runs balancedWing { heading("The Protector\r\n\r\n"), body(typeDescription(8) + "\r\n\r\n"),
        heading("The Perfectionist\r\n\r\n"), body(typeDescription(1) + "\r\n\r\n") };
    // With one wing, only its description follows; its name already sits in the wing heading.
    const Runs oneSidedWing { body(typeDescription(1) + "\r\n\r\n") };
    const Run questionsHeading = heading("Questions-Answers\r\n\r\n");

    QTest::newRow("result, balanced wing")
        << false << true
        << Runs { heading("Your Vudidorovov Type is The Mediator\r\n"), body(typeDescription(9) + "\r\n\r\n"),
               heading("Your Wing is Balanced\r\n\r\n"), note() }
            + balancedWing + Runs { questionsHeading };
    QTest::newRow("result, one-sided wing")
        << false << false
        << Runs { heading("Your Vudidorovov Type is The Helper\r\n"), body(typeDescription(2) + "\r\n\r\n"),
               heading("Your Wing is The Perfectionist\r\n\r\n"), note() }
            + oneSidedWing + Runs { questionsHeading };
    // Report rows split each label and its value into a heading run and a body run, where result
    // rows put both into one heading.
    QTest::newRow("report, balanced wing")
        << true << true
        << Runs { heading("Vudidorovov Type: "), body("The Mediator\r\n\r\n"),
               body(typeDescription(9) + "\r\n\r\n"), heading("Wing Name: "), body("Balanced\r\n\r\n"),
               note(), heading("Wind Description: ") }
            + balancedWing + Runs { questionsHeading };
    QTest::newRow("report, one-sided wing")
        << true << false
        << Runs { heading("Vudidorovov Type: "), body("The Helper\r\n\r\n"),
               body(typeDescription(2) + "\r\n\r\n"), heading("Wing Name: "),
               body("The Perfectionist\r\n\r\n"), note(), heading("Wind Description: ") }
            + oneSidedWing + Runs { questionsHeading };
}

void TestEnneagramScoring::documents()
{
    QFETCH(bool, report);
    QFETCH(bool, balanced);
    QFETCH(Runs, head);
    const EnneagramModule module;
    const EnneagramRun run = finishedRun(module, answerByQuestion([&](int question) {
        const QString key = module.expectedAnswer(question);
        if (balanced)
            return key;
        return question == 0 || question == 6 ? key : QStringLiteral("May Be");
    }));
    // fromDraft accepted the draft; otherwise finishedRun would have returned an unfinished run.
    QVERIFY(run.isFinished());
    QCOMPARE(run.result().balanced, balanced);

    const Runs runs = report ? reportDocument(run) : resultDocument(run);
    // After the head, two runs for each of the 54 questions: 108.
    QCOMPARE(runs.size(), head.size() + 108);
    for (int i = 0; i < head.size(); ++i)
        QCOMPARE(runs.at(i), head.at(i));
    // The questions in the order asked, each with the answer given there.
    for (int position = 0; position < 54; ++position) {
        // Reversed order: position p asked question 53 − p.
        const int question = 53 - position;
        const Run& asked = runs.at(head.size() + 2 * position);
        const Run& answered = runs.at(head.size() + 2 * position + 1);
        // Question runs set the flag, use colour value zero and end in one CRLF; answers are body
        // runs ending in two.
        QCOMPARE(asked, (Run { true, 0x000000, module.question(question) + "\r\n" }));
        QCOMPARE(answered, body(run.answers()[position] + "\r\n\r\n"));
    }
    // The first question asked is question 53, since the order is reversed.
    QCOMPARE(runs.at(head.size()).text,
        QStringLiteral("Do you feel stubbornness increases rather than solve problems?\r\n"));
}

QTEST_GUILESS_MAIN(TestEnneagramScoring)
#include "tst_enneagramscoring.moc"
