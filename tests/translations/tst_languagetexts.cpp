/*
 * Checks that switching the interface language changes only texts. Fixed enneagram, colour and
 * graphology runs must give the same scores, keys and readings in every language. Each translated
 * table must be what its own file parses to, or the English one when that file is missing or
 * incomplete. The colour table parser must accept a turn after a sentence end in Latin, Chinese
 * and Arabic script, but not after a comma. cleanup returns to English after each row.
 */
#include "ColorRun.h"
#include "ColorTables.h"
#include "ColorTestModule.h"
#include "Draws.h"
#include "EnneagramModule.h"
#include "EnneagramRun.h"
#include "EnneagramTexts.h"
#include "Features.h"
#include "GraphologyModule.h"
#include "GraphologyRun.h"
#include "Translation.h"

#include <QFile>
#include <QTest>

namespace {

// English must stay first, because translatedTextsAreRead drops index 0 with mid(1).
const QStringList AllLanguages { "en", "de", "fr", "es", "pt_BR", "ru", "zh_CN", "ar" };

// What a result is made of, as code rather than words: what must not move
// with the language.
struct Outcome
{
    QList<double> scores;
    int type = 0;
    QString wingOf; // the wing's type number, or "balanced"
    QStringList pairKeys;
    QList<QList<int>> readings;
};

// Takes outcome by value and fills scores, type and wing, leaving the other fields as passed;
// callers pass {}.
Outcome enneagramOutcome(Outcome outcome, const EnneagramModule& tables)
{
    EnneagramRun run(tables);
    // A fixed answer sheet that spreads the scores: every third question
    // "May Be", the others "Yes" or "No" by the question's number.
    for (int position = 0; position < EnneagramRun::QuestionCount; ++position) {
        // Answers by the question shown at this place, so the sheet follows the questions however
        // the run orders them: question 9 gives May Be, 5 gives Yes (5 % 5 = 0), 7 gives No (7 % 5
        // = 2).
        const int question = run.questionAt(position);
        run.select(question % 3 == 0 ? EnneagramRun::MayBe
                                     : (question % 5 < 2 ? EnneagramRun::Yes : EnneagramRun::No));
        run.next();
    }
    const EnneagramResult& result = run.result();
    for (const double score : result.scores)
        outcome.scores.append(score);
    outcome.type = result.typeNumber;
    outcome.wingOf = QStringLiteral("balanced");
    // The wing is stored as the matching type's number, since names change with the language; a
    // balanced result skips the loop and keeps "balanced".
    for (int type = 1; type <= EnneagramModule::TypeCount && !result.balanced; ++type) {
        if (tables.typeName(type) == result.wingName)
            outcome.wingOf = QString::number(type);
    }
    return outcome;
}

QStringList colourKeys()
{
    // A fixed seed gives the same draws, and so the same arrangement, in every language.
    SeededRandom random(11);
    ColorRun run(random, {});
    run.arrange(ColorRankings::Ranking::First);
    for (const int panel : { 3, 0, 7, 1, 6, 2, 5, 4 })
        run.pick(panel);
    // Steps the countdown until countdownStep returns true before the second ranking starts.
    while (!run.countdownStep()) { }
    run.arrange(ColorRankings::Ranking::Second);
    for (const int panel : { 5, 1, 0, 7, 2, 3, 6, 4 })
        run.pick(panel);
    return run.pairKeys();
}

QList<QList<int>> readingsOf(const GraphologyModule& module)
{
    const GraphologySubject subject { QStringLiteral("Ana"), QStringLiteral("Lima"), QStringLiteral("F") };
    GraphologyRun run(module.catalogue(), subject, QDateTime());
    for (int feature = 0; feature < Features::Count; ++feature) {
        QList<bool> selected(Features::optionCount(feature), false);
        // Sets one or two options per feature: for feature 2 with 4 options, places 2 and (2 * 7 +
        // 1) % 4 = 3. When both indices coincide, only one is set.
        selected[feature % selected.size()] = true;
        selected[(feature * 7 + 1) % selected.size()] = true;
        run.setSelection(feature, selected);
        run.next(feature);
    }
    QList<QList<int>> readings;
    for (int feature = 0; feature < Features::Count; ++feature)
        readings.append(run.readings().chosenOptions(feature));
    return readings;
}

} // namespace

class LanguageTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row switches the language in use; returning to English keeps one row's language out of
    // the next.
    void cleanup() { Translation::use(QStringLiteral("en")); }

    void resultsDoNotDependOnTheLanguage_data();
    void resultsDoNotDependOnTheLanguage();
    void translatedTextsAreRead_data();
    void translatedTextsAreRead();
    void turnsOpenSentencesInEveryScript_data();
    void turnsOpenSentencesInEveryScript();

private:
    const ColorTestModule m_colours;
    const EnneagramModule m_enneagram {};
};

void LanguageTextsTest::resultsDoNotDependOnTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& code : AllLanguages)
        QTest::newRow(qPrintable(code)) << code;
}

void LanguageTextsTest::resultsDoNotDependOnTheLanguage()
{
    QFETCH(QString, language);

    // The reference run is made in English, whatever the previous row left.
    Translation::use(QStringLiteral("en"));
    GraphologyModule englishModule;
    QVERIFY(englishModule.loadInterpretations());
    Outcome english = enneagramOutcome({}, m_enneagram);
    english.pairKeys = colourKeys();
    english.readings = readingsOf(englishModule);

    // The module is made again after the switch, so its interpretations load in the new language.
    QVERIFY(Translation::use(language));
    GraphologyModule module;
    QVERIFY(module.loadInterpretations());
    Outcome translated = enneagramOutcome({}, m_enneagram);
    translated.pairKeys = colourKeys();
    translated.readings = readingsOf(module);

    QCOMPARE(translated.scores, english.scores);
    QCOMPARE(translated.type, english.type);
    QCOMPARE(translated.wingOf, english.wingOf);
    QCOMPARE(translated.pairKeys, english.pairKeys);
    QCOMPARE(translated.readings, english.readings);
    // The keys still find texts: a key left as it is would mean a table
    // keyed in another language.
    QStringList texts = translated.pairKeys;
    // Each slot whose key found a text now holds that text; a slot still equal to its key found
    // nothing.
    m_colours.lookupColorTexts(texts);
    for (int slot = 0; slot < texts.size(); ++slot)
        QVERIFY2(texts.at(slot) != translated.pairKeys.at(slot), qPrintable(translated.pairKeys.at(slot)));
    // The answer key is the English one in every language.
    for (int question = 0; question < EnneagramModule::QuestionCount; ++question)
        QCOMPARE(enneagramTexts(language).questions.at(question).expected,
            enneagramTexts(QStringLiteral("en")).questions.at(question).expected);
}

void LanguageTextsTest::translatedTextsAreRead_data()
{
    QTest::addColumn<QString>("language");
    // English is left out, being the fallback the others are compared against.
    for (const QString& code : AllLanguages.mid(1))
        QTest::newRow(qPrintable(code)) << code;
}

// A translation that is complete is what the loaders give; one that is not
// there yet, or not whole, gives the English.
void LanguageTextsTest::translatedTextsAreRead()
{
    QFETCH(QString, language);

    // The enneagram file checked by the parser alone.
    QFile enneagramFile(QStringLiteral(":/i18n/%1/enneagram/enneagram.json").arg(language));
    // A file that does not open yields nullopt, which the comparisons below treat as a missing
    // translation.
    const std::optional<EnneagramTexts> own = enneagramFile.open(QIODevice::ReadOnly)
        ? parseEnneagramTexts(enneagramFile.readAll())
        : std::nullopt;
    const EnneagramTexts& loaded = enneagramTexts(language);
    const EnneagramTexts& english = enneagramTexts(QStringLiteral("en"));
    QCOMPARE(loaded.questions.at(0).text, own ? own->questions.at(0).text : english.questions.at(0).text);
    QCOMPARE(loaded.types.at(8).name, own ? own->types.at(8).name : english.types.at(8).name);

    for (const ColorTableId id : ColorTables::AllTables) {
        QFile file(ColorTables::resourcePath(id, language));
        // Starts non-empty so that a file that does not open counts as incomplete and the English
        // table is expected.
        QString problem = QStringLiteral("not there");
        const ColorTable table = file.open(QIODevice::ReadOnly)
            ? ColorTables::parse(id, file.readAll(), &problem)
            : ColorTable {};
        const ColorTable& expected = problem.isEmpty() ? table : m_colours.table(id, QStringLiteral("en"));
        QCOMPARE(m_colours.table(id, language).texts, expected.texts);
        // Keys must match the English ones in every language; only texts may differ.
        QCOMPARE(m_colours.table(id, language).keys, m_colours.table(id, QStringLiteral("en")).keys);
    }

    GraphologyModule module;
    QVERIFY(module.loadInterpretations());
    QFile interpretations(QStringLiteral(":/i18n/%1/graphology/interpretations.json").arg(language));
    InterpretationCatalogue ownCatalogue;
    // When the file does not open, load is never called and the English catalogue is expected.
    const bool complete
        = interpretations.open(QIODevice::ReadOnly) && ownCatalogue.load(interpretations.readAll());
    const InterpretationCatalogue& expected
        = complete ? ownCatalogue : module.catalogue(QStringLiteral("en"));
    for (int feature = 0; feature < Features::Count; ++feature)
        QCOMPARE(module.catalogue(language).text(feature, 0), expected.text(feature, 0));
    // The language in use is the one a module serves without being told.
    QVERIFY(Translation::use(language));
    QCOMPARE(module.catalogue().text(3, 1), expected.text(3, 1));
    QCOMPARE(m_enneagram.question(5), loaded.questions.at(5).text);
}

void LanguageTextsTest::turnsOpenSentencesInEveryScript_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("turn");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("Latin full stop") << "Es ist so. Hilfe kommt."
                                     << "Hilfe" << true;
    QTest::newRow("Chinese full stop")
        << QStringLiteral("你感到紧张。有助于你的是休息。") << QStringLiteral("有助于") << true;
    QTest::newRow("Chinese exclamation")
        << QStringLiteral("你感到紧张！有助于你的是休息。") << QStringLiteral("有助于") << true;
    QTest::newRow("Chinese question")
        << QStringLiteral("你紧张吗？有助于你的是休息。") << QStringLiteral("有助于") << true;
    QTest::newRow("Arabic question") << QStringLiteral("هل أنت متوتر؟ ما يساعدك هو الراحة.")
                                     << QStringLiteral("ما يساعدك") << true;
    QTest::newRow("Chinese comma opens no sentence")
        << QStringLiteral("你感到紧张，有助于你的是休息。") << QStringLiteral("有助于") << false;
    QTest::newRow("Arabic comma opens no sentence")
        << QStringLiteral("أنت متوتر، ما يساعدك هو الراحة.") << QStringLiteral("ما يساعدك") << false;
}

void LanguageTextsTest::turnsOpenSentencesInEveryScript()
{
    QFETCH(QString, text);
    QFETCH(QString, turn);
    QFETCH(bool, accepted);

    QByteArray json = R"({"table":"ActualProblemTable","entries":[)";
    // Every entry carries the same text and turn, so only the mark before the turn decides whether
    // the table is accepted.
    for (int index = 0; index < ColorTable::EntryCount; ++index) {
        if (index > 0)
            json += ',';
        json += R"({"key":")" + ColorTables::keyAt(ColorTableId::ActualProblem, index).toUtf8()
            + R"(","text":")" + text.toUtf8() + R"(","turn":")" + turn.toUtf8() + R"("})";
    }
    json += "]}";
    QString problem;
    const ColorTable table = ColorTables::parse(ColorTableId::ActualProblem, json, &problem);
    // A problem is reported exactly when the turn is rejected, and then no texts come back.
    QCOMPARE(problem.isEmpty(), accepted);
    QCOMPARE(table.texts.size(), accepted ? ColorTable::EntryCount : 0);
}

// Runs with no GUI application, since nothing here needs widgets.
QTEST_GUILESS_MAIN(LanguageTextsTest)
#include "tst_languagetexts.moc"
