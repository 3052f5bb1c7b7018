/*
 * Tests that genuine exports read back whole and tampered ones are refused. ResultsExchange::read
 * parses the file, and ResultKeeping::checkResults applies each test's rules. Fixtures build one
 * genuine result each for the colour, enneagram and handwriting tests, and exportedFile writes
 * them to one file in that order. Each test then changes one value with setAt, using a dotted
 * path, before reading back. A refusal must name "Result N of 3" and the faulty part in under 500
 * characters. A tampered report must come back as flat markup, and lay out in a RichTextBox within
 * ten seconds.
 */
#include "ChosenColors.h"
#include "ColorKeeping.h"
#include "EnneagramKeeping.h"
#include "EnneagramModule.h"
#include "EnneagramRun.h"
#include "Features.h"
#include "GraphologyKeeping.h"
#include "PairKeys.h"
#include "Palette.h"
#include "ReportMarkup.h"
#include "ReportView.h"
#include "ResultKeeping.h"
#include "ResultsExchange.h"
#include "Suite.h"
#include "Translation.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

// Files of exported results made elsewhere, by hand or to do harm: every one
// is checked by the rules of the test it claims to come from and refused
// whole, saying which result and why; report text from any of them is shown
// as flat text that neither hangs, crashes nor links.
namespace {

// Every fixture time is an offset from this one UTC instant, so the exported file is the same on
// every run.
const QDateTime Finished(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);

KeptResult colorResult()
{
    // Position 1 takes slot 0 and position 8 takes slot 7, then position 9 takes slot 7 and
    // position 16 takes slot 0.
    ChosenColors chosen;
    for (int position = 1; position <= ChosenColors::Positions; ++position) {
        // The first ranking in palette order, the second backwards.
        const int slot = position <= 8 ? position - 1 : 16 - position;
        chosen.set(position, Palette::storedValue(slot));
    }
    // The pair keys are calculated from the same choices, so the fixture passes the colour rules.
    return ColorKeeping::keptResult(chosen, calculatePairKeys(chosen), QStringLiteral("<p>colours</p>"),
        Finished.addSecs(-300), Finished);
}

KeptResult enneagramResult()
{
    // The bank backwards, answered Yes, No, May Be, Yes over and over.
    const QLatin1String given[] { AnswerYes, AnswerNo, AnswerMayBe, AnswerYes };
    // Position 0 asks question QuestionCount - 1. The answers repeat every four positions, so
    // position 5 gets No.
    QJsonArray order;
    QJsonArray answers;
    for (int position = 0; position < EnneagramRun::QuestionCount; ++position) {
        order.append(EnneagramRun::QuestionCount - 1 - position);
        answers.append(given[position % 4]);
    }
    const EnneagramModule tables;
    // The run is built from a draft whose position is QuestionCount, past the last question.
    const auto run = EnneagramRun::fromDraft(tables,
        { { QStringLiteral("questionOrder"), order }, { QStringLiteral("answers"), answers },
            { QStringLiteral("position"), EnneagramRun::QuestionCount },
            { QStringLiteral("started"), Finished.addSecs(-900).toString(Qt::ISODateWithMs) } });
    // Every test depends on this fixture, so a failure ends the whole program at once.
    if (!run)
        qFatal("the fixture's enneagram run does not fit");
    return EnneagramKeeping::keptResult(*run, QStringLiteral("<p>types</p>"), Finished.addSecs(60));
}

// This result is built field by field, without a keeping helper, so its inputs and readings are
// set by hand.
KeptResult graphologyResult()
{
    KeptResult kept;
    kept.test = GraphologyKeeping::TestKey;
    kept.started = Finished.addSecs(-600);
    kept.finished = Finished.addSecs(120);
    kept.programVersion = QStringLiteral("1.20");
    QJsonArray choices;
    QJsonArray readings;
    for (int feature = 0; feature < Features::Count; ++feature) {
        // Each feature chooses its last option, as a one-element list.
        choices.append(QJsonArray { Features::optionCount(feature) - 1 });
        readings.append(QJsonArray { QStringLiteral("reading %1").arg(feature) });
    }
    kept.inputs = { { QStringLiteral("firstName"), QStringLiteral("Ada") },
        { QStringLiteral("lastName"), QStringLiteral("Byron") },
        { QStringLiteral("sex"), QStringLiteral("Female") }, { QStringLiteral("choices"), choices } };
    kept.result = { { QStringLiteral("readings"), readings } };
    kept.headline = QStringLiteral("Ada Byron: reading 0");
    kept.report = QStringLiteral("<p>handwriting</p>");
    return kept;
}

// The three results as one exported file, as a JSON object to tamper with.
QJsonObject exportedFile()
{
    // The three results are exported together with the fixed time.
    const QByteArray bytes
        = ResultsExchange::write({ colorResult(), enneagramResult(), graphologyResult() }, Finished);
    return QJsonDocument::fromJson(bytes).object();
}

// Sets the value at a path of keys and list positions ("inputs.choices.3")
// under the object.
QJsonValue setAt(const QJsonValue& under, QStringList path, const QJsonValue& value)
{
    // An empty path replaces the value here with the new one.
    if (path.isEmpty())
        return value;
    const QString first = path.takeFirst();
    bool isIndex = false;
    // A part that reads as an integer is a list position; any other part is a key. For example,
    // "inputs.choices.3" goes through keys inputs and choices, then to position 3.
    const int index = first.toInt(&isIndex);
    if (isIndex) {
        QJsonArray array = under.toArray();
        // A position past the end appends one element instead of padding. Because toArray and
        // toObject give empty containers for missing values, "inputs.extra.0.0.0.0.0" builds five
        // nested lists around the value from nothing.
        if (index >= array.size())
            array.append(setAt(QJsonValue(), path, value));
        else
            array[index] = setAt(array.at(index), path, value);
        return array;
    }
    QJsonObject object = under.toObject();
    object[first] = setAt(object.value(first), path, value);
    return object;
}

// JSON numbers are doubles, so the faulty options -1, 0.5 and 999999 can all be written as they
// are.
QJsonArray numbers(std::initializer_list<double> values)
{
    QJsonArray array;
    for (double value : values)
        array.append(value);
    return array;
}

} // namespace

class TestHostileImports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode points standard paths at test locations, keeping the user's own files out of
        // reach.
        QStandardPaths::setTestModeEnabled(true);
        // m_keeping is registered with the suite before any test checks results.
        m_suite.registerKeeping(m_keeping);
    }

    void takesTheProgramsOwnResults()
    {
        auto read = ResultsExchange::read(QJsonDocument(exportedFile()).toJson());
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        // The three results come back in the order they were written, so index 1 is the enneagram
        // result.
        QCOMPARE(read.results.size(), 3);
        const QString problem = m_keeping.checkResults(read.results);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(read.results.at(1).headline, enneagramResult().headline);
    }

    // Results taken in another language than the one read in: their type
    // and wing are named in the language they were taken in.
    void takesResultsOfEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // The row name is the language code.
        for (const char* code : { "de", "ru", "zh_CN", "ar" })
            QTest::addRow("%s", code) << QString::fromLatin1(code);
    }

    void takesResultsOfEveryLanguage()
    {
        QFETCH(QString, language);
        // The fixtures are built while that language is active. The handwriting result is built by
        // hand, so its language is set directly.
        QVERIFY(Translation::use(language));
        QList<KeptResult> kept { colorResult(), enneagramResult(), graphologyResult() };
        kept[2].language = language;
        QVERIFY(Translation::use(QStringLiteral("en")));
        const QJsonObject wing = kept.at(1).result;
        // A typeName that differs from a fixture built in English shows the translation took
        // effect.
        QVERIFY(wing.value(QLatin1String("typeName"))
            != enneagramResult().result.value(QLatin1String("typeName")));

        auto read = ResultsExchange::read(ResultsExchange::write(kept, Finished));
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        const QString problem = m_keeping.checkResults(read.results);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        for (const KeptResult& result : std::as_const(read.results))
            QCOMPARE(result.language, language);
        // The enneagram result comes back unchanged, with names still in the language it was taken
        // in.
        QCOMPARE(read.results.at(1).result, kept.at(1).result);
    }

    void refusesResultsAgainstTheirTestsRules_data()
    {
        // "entry" is 0 for colour, 1 for enneagram and 2 for handwriting. "path" is dotted under
        // that result. "says" is text the refusal must contain.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("says");

        const QJsonArray first = colorResult().inputs.value(QLatin1String("firstRanking")).toArray();
        // forty repeats the eight colours five times; twice puts the first colour in the last
        // place.
        QJsonArray forty;
        for (int i = 0; i < 40; ++i)
            forty.append(first.at(i % 8));
        QJsonArray texts;
        for (const QJsonValue color : first)
            texts.append(QString::number(color.toInt()));
        QJsonArray twice = first;
        twice[7] = first.at(0);
        QJsonArray huge = first;
        huge[3] = 1e300;
        QTest::newRow("colour: 3 colours")
            << 0 << "inputs.firstRanking" << QJsonValue(QJsonArray { first.at(0), first.at(1), first.at(2) })
            << "firstRanking";
        QTest::newRow("colour: 40 colours")
            << 0 << "inputs.secondRanking" << QJsonValue(forty) << "secondRanking";
        QTest::newRow("colour: colours as text")
            << 0 << "inputs.firstRanking" << QJsonValue(texts) << "firstRanking";
        QTest::newRow("colour: 1e300") << 0 << "inputs.firstRanking" << QJsonValue(huge) << "firstRanking";
        QTest::newRow("colour: one colour twice")
            << 0 << "inputs.firstRanking" << QJsonValue(twice) << "twice";
        QTest::newRow("colour: keys of other rankings")
            << 0 << "result.pairKeys.0" << QJsonValue(QStringLiteral("+-1+-1")) << "pair keys";

        const QJsonArray order = enneagramResult().inputs.value(QLatin1String("questionOrder")).toArray();
        QJsonArray scoresAsText;
        for (const QJsonValue score : enneagramResult().result.value(QLatin1String("scores")).toArray())
            scoresAsText.append(QString::number(score.toDouble()));
        QJsonArray fewer = enneagramResult().inputs.value(QLatin1String("answers")).toArray();
        fewer.removeLast();
        const int type = enneagramResult().result.value(QLatin1String("type")).toInt();
        QTest::newRow("enneagram: scores as text")
            << 1 << "result.scores" << QJsonValue(scoresAsText) << "scores";
        QTest::newRow("enneagram: a score not given")
            << 1 << "result.scores.0"
            << QJsonValue(
                   enneagramResult().result.value(QLatin1String("scores")).toArray().at(0).toDouble() + 0.5)
            << "scores";
        // type % 9 + 1 gives another type and wraps around: 4 becomes 5, and 9 becomes 1.
        QTest::newRow("enneagram: another type") << 1 << "result.type" << QJsonValue(type % 9 + 1) << "type";
        QTest::newRow("enneagram: another wing")
            << 1 << "result.wing" << QJsonValue(QStringLiteral("Nine")) << "wing";
        QTest::newRow("enneagram: 53 answers") << 1 << "inputs.answers" << QJsonValue(fewer) << "54";
        QTest::newRow("enneagram: a question twice") << 1 << "inputs.questionOrder.1" << order.at(0) << "54";
        QTest::newRow("enneagram: question 54") << 1 << "inputs.questionOrder.1" << QJsonValue(54) << "54";
        QTest::newRow("enneagram: an unknown answer")
            << 1 << "inputs.answers.0" << QJsonValue(QStringLiteral("Perhaps")) << "54";
        QTest::newRow("enneagram: no order")
            << 1 << "inputs.questionOrder" << QJsonValue(numbers({})) << "54";

        // This looks for the first feature that allows one choice but has more than one option,
        // for the row that gives it two. A failed QVERIFY in a data function fails the test.
        int oneOptionStep = -1;
        for (int feature = 0; feature < Features::Count && oneOptionStep < 0; ++feature) {
            if (Features::at(feature).choice == Choice::One && Features::optionCount(feature) > 1)
                oneOptionStep = feature;
        }
        QVERIFY(oneOptionStep >= 0);
        // "step N" counts features from 1, so choices.4 must be reported as step 5.
        QTest::newRow("handwriting: option -1")
            << 2 << "inputs.choices.0" << QJsonValue(numbers({ -1 })) << "step 1";
        QTest::newRow("handwriting: option 999999")
            << 2 << "inputs.choices.4" << QJsonValue(numbers({ 999999 })) << "step 5";
        QTest::newRow("handwriting: option 0.5")
            << 2 << "inputs.choices.2" << QJsonValue(numbers({ 0.5 })) << "step 3";
        QTest::newRow("handwriting: no option")
            << 2 << "inputs.choices.6" << QJsonValue(numbers({})) << "step 7";
        QTest::newRow("handwriting: two where one is taken")
            << 2 << QStringLiteral("inputs.choices.%1").arg(oneOptionStep) << QJsonValue(numbers({ 0, 1 }))
            << QStringLiteral("step %1").arg(oneOptionStep + 1);
        QTest::newRow("handwriting: 20 steps")
            << 2 << "inputs.choices" << QJsonValue(QJsonArray { numbers({ 0 }) }) << "21";
        QTest::newRow("handwriting: a name of 10 MB")
            << 2 << "inputs.firstName" << QJsonValue(QString(10'000'000, QLatin1Char('n'))) << "inputs";

        QTest::newRow("a finish without a time of day")
            << 0 << "finished" << QJsonValue(QStringLiteral("2026-12-01")) << "finished";
        QTest::newRow("a local time")
            << 1 << "started" << QJsonValue(QStringLiteral("2026-12-01T10:00:00")) << "started";
        QTest::newRow("a headline of 10 MB")
            << 1 << "headline" << QJsonValue(QString(10'000'000, QLatin1Char('h'))) << "headline";
        QTest::newRow("a report of 10 MB")
            << 2 << "report" << QJsonValue(QString(10'000'000, QLatin1Char('r'))) << "report";
        QTest::newRow("a test of no other program")
            << 2 << "test" << QJsonValue(QStringLiteral("tarot")) << "tarot";
        QTest::newRow("a language of no other program")
            << 1 << "language" << QJsonValue(QStringLiteral("tlh")) << "language";
        QTest::newRow("a language as a list")
            << 2 << "language" << QJsonValue(QJsonArray { QStringLiteral("de") }) << "language";
        // setAt builds extra as five nested lists around 1.
        QTest::newRow("inputs nested deep") << 0 << "inputs.extra.0.0.0.0.0" << QJsonValue(1) << "nested";
    }

    void refusesResultsAgainstTheirTestsRules()
    {
        QFETCH(int, entry);
        QFETCH(QString, path);
        QFETCH(QJsonValue, value);
        QFETCH(QString, says);
        QJsonObject file = exportedFile();
        file = setAt(
            file, QStringList { QStringLiteral("results"), QString::number(entry) } + path.split('.'), value)
                   .toObject();
        auto read = ResultsExchange::read(QJsonDocument(file).toJson(QJsonDocument::Compact));
        // A fault may be caught either by read or by checkResults, and whichever message comes up
        // must pass the same checks.
        QString problem = read.error;
        if (problem.isEmpty())
            problem = m_keeping.checkResults(read.results);
        // Entries count from 1 in the message, so entry 2 must read "Result 3 of 3".
        QVERIFY2(
            problem.contains(QStringLiteral("Result %1 of 3").arg(entry + 1)), qPrintable(problem.left(300)));
        QVERIFY2(problem.contains(says), qPrintable(problem.left(300)));
        // Nothing of a file that bad is worth a long message.
        QVERIFY(problem.size() < 500);
    }

    void reportsFromElsewhereAreFlat_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("text"); // some text of it that stays

        // depth copies of open, then the text, then depth copies of close. At depth 2 this gives
        // "<div><div>deep inside</div></div>".
        const auto nested = [](const QString& open, const QString& close, int depth) {
            return open.repeated(depth) + QStringLiteral("deep inside") + close.repeated(depth);
        };
        QTest::newRow("20 nested tables")
            << nested(QStringLiteral("<table><tr><td>"), QStringLiteral("</td></tr></table>"), 20)
            << "deep inside";
        QTest::newRow("3,000 nested tables")
            << nested(QStringLiteral("<table><tr><td>"), QStringLiteral("</td></tr></table>"), 3000)
            << "deep inside";
        QTest::newRow("20,000 nested divisions")
            << nested(QStringLiteral("<div>"), QStringLiteral("</div>"), 20000) << "deep inside";
        QTest::newRow("20,000 nested spans unclosed")
            << QStringLiteral("<span style=\"font-weight:700\">").repeated(20000) + QStringLiteral("bold")
            << "bold";
        QTest::newRow("a word of a million characters") << QString(1'000'000, QLatin1Char('w')) << "wwww";
        QTest::newRow("a link") << QStringLiteral(
            "<p>Claim <a href=\"http://claim.example/\">your report</a></p>")
                                << "your report";
        QTest::newRow("images named by file and address")
            << QStringLiteral("<p>a<img src=\"file:///tmp/pipe\"/><img src=\"http://192.0.2.1/x.png\">b</p>")
            << "ab";
        QTest::newRow("script, style and comment")
            << QStringLiteral("<style>p{}</style><script>alert(1)</script><!-- <p>no</p> --><p>yes</p>")
            << "yes";
        QTest::newRow("control characters and entities")
            << QStringLiteral("<p>one\x01two&#0;&#x7;&lt;b&gt;</p>") << "one two&amp;#0;&amp;#x7;&lt;b&gt;";
        QTest::newRow("an unclosed tag") << QStringLiteral("<p>kept<img src=\"file:///x\"") << "kept";
    }

    void reportsFromElsewhereAreFlat()
    {
        QFETCH(QString, report);
        QFETCH(QString, text);
        QJsonObject file = exportedFile();
        // Only result 0's report is replaced, so every other field stays genuine.
        file = setAt(
            file, { QStringLiteral("results"), QStringLiteral("0"), QStringLiteral("report") }, report)
                   .toObject();
        auto read = ResultsExchange::read(QJsonDocument(file).toJson(QJsonDocument::Compact));
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        // Bad markup is not a reason to refuse a result; the report is flattened instead.
        QVERIFY(m_keeping.checkResults(read.results).isEmpty());
        const QString flat = read.results.first().report;
        QVERIFY2(flat.contains(text), qPrintable(flat.left(500)));
        // None of these tags may survive flattening.
        for (const char* tag : { "<img", "<a ", "<table", "<div", "<script", "<style" })
            QVERIFY2(!flat.contains(QLatin1String(tag)), tag);
        // No element inside another but a run in its paragraph.
        QVERIFY(!flat.contains(QRegularExpression(QStringLiteral("<span[^>]*>[^<]*<span"))));
        QVERIFY(!flat.contains(
            QRegularExpression(QStringLiteral("<p[^>]*>[^<]*(<span[^>]*>[^<]*</span>[^<]*)*<p"))));
        // No run of characters without whitespace or angle brackets may be longer than
        // ReportMarkup::MaxWord.
        const QRegularExpression longWord(QStringLiteral("[^\\s<>]{%1}").arg(ReportMarkup::MaxWord + 1));
        QVERIFY(!flat.contains(longWord));

        // Shown and laid out in a report box in moments, not minutes.
        QElapsedTimer timer;
        timer.start();
        RichTextBox box;
        box.resize(500, 400);
        box.setHtml(flat);
        // A height above zero shows the text was really laid out at a width of 480.
        box.document()->setTextWidth(480);
        QVERIFY(box.document()->size().height() > 0);
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    }

    void oneLineHeadlines()
    {
        QJsonObject file = exportedFile();
        // The first name carries a newline, a Unicode line separator and an escape sequence.
        file = setAt(file,
            { QStringLiteral("results"), QStringLiteral("2"), QStringLiteral("inputs"),
                QStringLiteral("firstName") },
            QStringLiteral("A\nda\u2028\x1b[2J"))
                   .toObject();
        auto read = ResultsExchange::read(QJsonDocument(file).toJson(QJsonDocument::Compact));
        QVERIFY(read.error.isEmpty());
        QVERIFY(m_keeping.checkResults(read.results).isEmpty());
        const QString headline = read.results.at(2).headline;
        // The headline keeps no control character and no line separator.
        for (QChar c : headline)
            QVERIFY2(c.unicode() >= 0x20 && c != QChar::LineSeparator, qPrintable(headline));
        // The newline comes out as a space, so the headline starts "A da".
        QVERIFY(headline.startsWith(QStringLiteral("A da")));
    }

private:
    Suite m_suite;
    // Both constructor texts are empty.
    ResultKeeping m_keeping { QString(), QString() };
};

QTEST_MAIN(TestHostileImports)
#include "tst_hostileimports.moc"
