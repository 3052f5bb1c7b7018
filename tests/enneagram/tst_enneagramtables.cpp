/*
 * Checks the question and type tables read from the bundled JSON, and the drawing of a question
 * order. Text checks read enneagramTexts() and EnneagramModule. They also feed parseEnneagramTexts
 * altered copies of the shipped JSON, which shippedJson loads. Order checks run
 * EnneagramModule::shuffleQuestions on a SeededRandom, or on a SequenceRandom whose values drawFor
 * chooses, and isPermutation judges each order it returns. The last checks show that a finished
 * EnneagramRun keeps its order, answers and result when another run is drawn, and that drawing an
 * order lets no queued event run.
 */
#include "Draws.h"
#include "EnneagramRun.h"
#include "EnneagramTexts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace {

// The draw r that yields the value v = floor(r * 54 + 1).
double drawFor(int value)
{
    // Taking the middle of the value's interval keeps floor well clear of its edges. For 54, r =
    // 53.5 / 54, and r * 54 + 1 = 54.5, which floors to 54. For 1, r * 54 + 1 = 1.5, which floors
    // to 1.
    return (value - 0.5) / 54.0;
}

// True when the 54 slots hold each of 0 to 53 exactly once. A sorted copy is compared with its
// index, so a repeated question shows as a slot whose value is not its index.
bool isPermutation(const std::array<qint16, 54>& order)
{
    std::array<qint16, 54> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 54; ++i) {
        if (sorted[i] != i)
            return false;
    }
    return true;
}

// Reads the JSON from the Qt resource. It returns an empty object when the file can't be opened or
// doesn't parse to an object, so callers check for emptiness before building variants from it.
QJsonObject shippedJson()
{
    QFile file(QStringLiteral(":/enneagram/enneagram.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

class TestEnneagramTables : public QObject
{
    Q_OBJECT

private slots:
    void shippedTextsAreComplete();
    void typeTexts_data();
    void typeTexts();
    void incompleteTextsAreRejected_data();
    void incompleteTextsAreRejected();
    void questionBankAsWritten_data();
    void questionBankAsWritten();
    void sixQuestionsPerType_data();
    void sixQuestionsPerType();
    void arrayHelpers_data();
    void arrayHelpers();
    void shuffleDrawsAPermutation();
    void shuffleRejectsRepeatsAndMapsTheLastValue_data();
    void shuffleRejectsRepeatsAndMapsTheLastValue();
    void newRunLeavesTheLastOneAlone();
    void shuffleLetsNoEventThrough();
};

void TestEnneagramTables::shippedTextsAreComplete()
{
    // Only the counts are checked here; the rows of typeTexts and questionBankAsWritten check the
    // content.
    const EnneagramTexts& texts = enneagramTexts();
    QCOMPARE(texts.questions.size(), 54);
    QCOMPARE(texts.types.size(), 9);
}

void TestEnneagramTables::typeTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("opening");
    QTest::newRow("1") << 1 << "The Perfectionist"
                       << "You are always in search of perfection.";
    QTest::newRow("2") << 2 << "The Helper"
                       << "You like being associated with humans.";
    QTest::newRow("3") << 3 << "The Performer"
                       << "These are the world values of a champion.";
    QTest::newRow("4") << 4 << "The Romantic"
                       << "You are the sensitive withdrawn kinds.";
    QTest::newRow("5") << 5 << "The Observer"
                       << "In hunt of the omniscience and knowing, the concentration of the Five goes to "
                          "observing, hiding and withholding.";
    QTest::newRow("6") << 6 << "The Trooper"
                       << "You are very loyal and may react strongly to betrayal.";
    QTest::newRow("7") << 7 << "The Epicure"
                       << "You are always in the search for clear-cut effort and focused awareness, which "
                          "goes to preparation, imagination, and manifold options.";
    QTest::newRow("8") << 8 << "The Protector"
                       << "You believe in fair dealing, supremacy and influence.";
    QTest::newRow("9") << 9 << "The Mediator"
                       << "You love developing good relationships with everyone as the name itself suggests.";
}

void TestEnneagramTables::typeTexts()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, opening);
    // type runs from 1 while types is indexed from 0, so row "1" reads slot 0.
    const TypeText& text = enneagramTexts().types.at(type - 1);
    QCOMPARE(text.name, name);
    // The trailing space requires more text after the opening, so a description that is only the
    // opening sentence fails.
    QVERIFY2(text.description.startsWith(opening + QLatin1Char(' ')), qPrintable(text.description));
    // The length is counted in QString characters and must lie within 400 to 490; the failure
    // message prints the actual size.
    QVERIFY2(text.description.size() >= 400 && text.description.size() <= 490,
        qPrintable(QString::number(text.description.size())));
    // Each description is one paragraph, with no line break anywhere.
    QVERIFY(!text.description.contains(QLatin1Char('\n')));
}

void TestEnneagramTables::incompleteTextsAreRejected_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("problem");

    const QJsonObject shipped = shippedJson();
    // Every variant below is built from this object, so an unreadable resource must stop the data
    // function here.
    QVERIFY(!shipped.isEmpty());
    // Copies the shipped root and changes only the copy. With a field name, it sets that field of
    // entry index in the table to value; with a null field, it removes the entry. It returns the
    // result as JSON bytes.
    auto variant = [&shipped](const char* table, int index, const char* field, const QJsonValue& value) {
        QJsonObject root = shipped;
        QJsonArray entries = root.value(QLatin1String(table)).toArray();
        if (field) {
            QJsonObject entry = entries.at(index).toObject();
            entry.insert(QLatin1String(field), value);
            entries.replace(index, entry);
        } else {
            entries.removeAt(index);
        }
        root.insert(QLatin1String(table), entries);
        return QJsonDocument(root).toJson();
    };

    // A truncated document has no fixed reason text, so its problem is left empty and only a
    // nonempty reason is required.
    QTest::newRow("not JSON") << QByteArray("{\"questions\": [") << "";
    QTest::newRow("a question missing")
        << variant("questions", 53, nullptr, {}) << "53 questions instead of 54";
    QTest::newRow("a question without text")
        << variant("questions", 7, "text", QString()) << "question 7 has no text";
    QTest::newRow("an answer key of May Be") << variant("questions", 12, "expected", QStringLiteral("May Be"))
                                             << "question 12 expects neither Yes nor No";
    QTest::newRow("a type missing") << variant("types", 0, nullptr, {}) << "8 types instead of 9";
    // Question messages give the entry's index, so entry 7 is "question 7", while type messages
    // count from 1, so entry 8 is "type 9".
    QTest::newRow("a type without description")
        << variant("types", 8, "description", QString()) << "type 9 lacks its name or description";
}

void TestEnneagramTables::incompleteTextsAreRejected()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, problem);
    QString reason;
    QVERIFY(!parseEnneagramTexts(json, &reason));
    QVERIFY(!reason.isEmpty());
    // An empty problem skips the exact comparison of the reason.
    if (!problem.isEmpty())
        QCOMPARE(reason, problem);
}

void TestEnneagramTables::questionBankAsWritten_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first") << 0 << "Are you a perfectionist?"
                           << "Yes";
    QTest::newRow("trust") << 2 << "Do you trust people easily?"
                           << "No";
    // Rows pin each question's text as stored, odd wording included, so any edit to the table
    // shows up here.
    QTest::newRow("typo kept") << 14 << "Do you believe that your achievements represent you personality?"
                               << "Yes";
    QTest::newRow("apostrophe") << 19 << "Do you believe that true love doesn't exist?"
                                << "No";
    QTest::newRow("grammar kept") << 33 << "Are you a decisive by nature?"
                                  << "No";
    QTest::newRow("first person kept") << 48 << "Do you fear getting separated from my beloved ones?"
                                       << "Yes";
    QTest::newRow("last") << 53 << "Do you feel stubbornness increases rather than solve problems?"
                          << "No";
}

void TestEnneagramTables::questionBankAsWritten()
{
    QFETCH(int, question);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // A module built afresh reads the same shipped tables.
    const EnneagramModule module;
    QCOMPARE(module.question(question), text);
    QCOMPARE(module.expectedAnswer(question), expected);
}

void TestEnneagramTables::sixQuestionsPerType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("noCount");
    // How many of each type's six questions have No as their key; over the nine types they add up
    // to 22.
    const int noCounts[] = { 3, 2, 3, 2, 2, 3, 3, 2, 2 };
    for (int type = 1; type <= 9; ++type)
        QTest::addRow("type %d", type) << type << noCounts[type - 1];
}

void TestEnneagramTables::sixQuestionsPerType()
{
    QFETCH(int, type);
    QFETCH(int, noCount);
    const EnneagramModule module;
    QList<int> questions;
    int noes = 0;
    // Collects the questions that typeOfQuestion assigns to the type, in index order, and counts
    // those whose key is No.
    for (int question = 0; question < 54; ++question) {
        if (typeOfQuestion(question) != type)
            continue;
        questions.append(question);
        noes += module.expectedAnswer(question) == QLatin1String("No") ? 1 : 0;
    }
    // Type t owns the block from 6(t-1) to 6(t-1)+5; for example, type 9 owns questions 48 to 53,
    // in that order.
    const int first = (type - 1) * 6;
    QCOMPARE(questions, (QList<int> { first, first + 1, first + 2, first + 3, first + 4, first + 5 }));
    QCOMPARE(noes, noCount);
}

void TestEnneagramTables::arrayHelpers_data()
{
    QTest::addColumn<QList<qint16>>("table");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("allocated");
    QTest::addColumn<bool>("contains");
    // An empty span counts as not allocated and contains nothing.
    QTest::newRow("no bounds") << QList<qint16>() << 0 << false << false;
    QTest::newRow("first slot") << QList<qint16> { 7, 0, 3 } << 7 << true << true;
    QTest::newRow("last slot") << QList<qint16> { 7, 0, 3 } << 3 << true << true;
    // A slot holding 0 matches the value 0, whether it was ever filled or not.
    QTest::newRow("unfilled zero") << QList<qint16> { 7, 0, 3 } << 0 << true << true;
    // 54 is outside the question numbers and absent from the table.
    QTest::newRow("absent") << QList<qint16> { 7, 0, 3 } << 54 << true << false;
}

void TestEnneagramTables::arrayHelpers()
{
    QFETCH(QList<qint16>, table);
    QFETCH(int, value);
    QFETCH(bool, allocated);
    QFETCH(bool, contains);
    // The helpers take a std::span, which views the list's storage without copying it.
    const std::span<const qint16> span(table.constData(), table.size());
    QCOMPARE(ArrayIsAllocated(span), allocated);
    QCOMPARE(ArrayContains(static_cast<qint16>(value), span), contains);
}

void TestEnneagramTables::shuffleDrawsAPermutation()
{
    // Remembers the last seed whose order ends with question 0.
    int lastSeenZeroLast = 0;
    for (unsigned seed = 1; seed <= 500; ++seed) {
        SeededRandom random(seed);
        const QuestionOrder order = EnneagramModule::shuffleQuestions(random);
        QVERIFY2(isPermutation(order), qPrintable(QString::number(seed)));
        // Question 0 enters the order through the drawn value 54. Seeing it in the last slot shows
        // that mapping also works when only one slot is left.
        if (order[53] == 0)
            lastSeenZeroLast = int(seed);
    }
    // Over 500 orders question 0 stands last about nine times.
    QVERIFY(lastSeenZeroLast > 0);
}

void TestEnneagramTables::shuffleRejectsRepeatsAndMapsTheLastValue_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("draws");

    // Values 1 to 54 in order. 54 comes last and stands for question 0, so the expected order is 1
    // to 53 and then 0.
    QList<int> ascending;
    for (int v = 1; v <= 54; ++v)
        ascending.append(v);
    QList<int> expected;
    for (int q = 1; q <= 53; ++q)
        expected.append(q);
    expected.append(0);
    QTest::newRow("54 drawn last puts question 0 last") << ascending << expected << 54;

    // Reversed, 54 comes first, so question 0 leads, followed by 53 down to 1.
    QList<int> descending(ascending.crbegin(), ascending.crend());
    QList<int> reversed;
    reversed.append(0);
    for (int q = 53; q >= 1; --q)
        reversed.append(q);
    QTest::newRow("54 drawn first") << descending << reversed << 54;

    // Every repeat is drawn again: 5 three times and 54 twice cost three
    // extra draws; a drawn 1 is question 1, never the unfilled 0.
    QList<int> repeats { 5, 5, 1, 54, 5, 54 };
    // The order keeps first occurrences only: 5, then 1, then question 0 for the value 54. The
    // second and third 5 and the second 54 are drawn again.
    QList<int> repeatOrder { 5, 1, 0 };
    // The rest fill the order in ascending order, leaving out 5, which is already placed. That is
    // 6 + 51 = 57 draws in all.
    for (int v = 2; v <= 53; ++v) {
        if (v != 5) {
            repeats.append(v);
            repeatOrder.append(v);
        }
    }
    QTest::newRow("repeats drawn again") << repeats << repeatOrder << 57;
}

void TestEnneagramTables::shuffleRejectsRepeatsAndMapsTheLastValue()
{
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, order);
    QFETCH(int, draws);
    SequenceRandom random;
    // Clearing the list means this row's values are the only draws served.
    random.values.clear();
    for (int v : values)
        random.values.append(drawFor(v));
    const QuestionOrder drawn = EnneagramModule::shuffleQuestions(random);
    QCOMPARE(QList<int>(drawn.begin(), drawn.end()), order);
    // position counts the draws used, so every listed value, repeats included, must be used and no
    // more. seeds requires the source to be seeded exactly once for the shuffle.
    QCOMPARE(random.position, draws);
    QCOMPARE(random.seeds, 1);
}

void TestEnneagramTables::newRunLeavesTheLastOneAlone()
{
    const EnneagramModule module;
    SeededRandom first(11);
    EnneagramRun finished = EnneagramRun::drawn(module, first, QDateTime::currentDateTimeUtc());
    // Only the first question is answered directly. The loop relies on the selection staying as
    // next() advances, which answers()[53] confirms below.
    finished.select(EnneagramRun::No);
    while (finished.next() != EnneagramRun::Step::Finished) { }
    const EnneagramResult result = finished.result();
    // At least one score must be positive, or the comparison of results after the second draw
    // would prove nothing.
    QVERIFY(std::any_of(result.scores.begin(), result.scores.end(), [](double s) { return s > 0; }));

    // The next test draws its own run; the finished one, which its report
    // window may still show, keeps its order, answers and result.
    SeededRandom second(12);
    // A different seed gives a different order, and the new run starts with every answer empty.
    const EnneagramRun next = EnneagramRun::drawn(module, second, QDateTime::currentDateTimeUtc());
    QVERIFY(isPermutation(next.order()));
    QVERIFY(next.order() != finished.order());
    QVERIFY(std::all_of(
        next.answers().begin(), next.answers().end(), [](const QString& a) { return a.isEmpty(); }));
    // The finished run still holds its own scores and its last answer.
    QCOMPARE(finished.result().scores, result.scores);
    QCOMPARE(finished.answers()[53], QString(AnswerNo));
}

// Drawing the order runs no event: an event queued before the draw (a second
// press, a window closed) is handled once the order is whole.
void TestEnneagramTables::shuffleLetsNoEventThrough()
{
    // Records whether either queued event ran before any draw was taken, while still drawing
    // exactly as SeededRandom does.
    class WatchedRandom : public SeededRandom
    {
    public:
        using SeededRandom::SeededRandom;
        double next() override
        {
            // The flag is checked at every draw, so an event run between two draws is caught as
            // well.
            eventRanDuringDraw = eventRanDuringDraw || *eventRan;
            return SeededRandom::next();
        }
        const bool* eventRan = nullptr;
        bool eventRanDuringDraw = false;
    };
    bool eventRan = false;
    WatchedRandom random(3);
    random.eventRan = &eventRan;
    // Two routes into the event loop are queued: a queued method call and a zero-length timer.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&eventRan] { eventRan = true; }, Qt::QueuedConnection);
    QTimer::singleShot(0, QCoreApplication::instance(), [&eventRan] { eventRan = true; });
    const QuestionOrder order = EnneagramModule::shuffleQuestions(random);
    QVERIFY(!random.eventRanDuringDraw);
    // Neither event ran during the shuffle or by the time it returned; only QTRY_VERIFY, which
    // spins the event loop, lets them run.
    QVERIFY(!eventRan);
    QVERIFY(isPermutation(order));
    QTRY_VERIFY(eventRan);

    SeededRandom again(3);
    // Same seed, same order, so watching the draws doesn't change them.
    QCOMPARE(EnneagramModule::shuffleQuestions(again), order);
}

QTEST_GUILESS_MAIN(TestEnneagramTables)
#include "tst_enneagramtables.moc"
