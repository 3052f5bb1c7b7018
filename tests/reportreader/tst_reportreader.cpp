#include "ChosenColors.h"
#include "ColorTestModule.h"
#include "Features.h"
#include "GraphologyModule.h"
#include "GraphologyRun.h"
#include "PairKeys.h"
#include "Palette.h"
#include "ResultSections.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>

// Reads whole reports, assembled as the windows assemble them, the way a
// reader would: a text that stands on its own may still echo or contradict
// its neighbours once it is printed beside them. Contradictions need a
// reader; what a string can show (a sentence or a run of words said again, a
// word hammered, a colour spoken of where the ranking has none) is caught
// here.
namespace {

// One line of a report and, for a colour text, the key it was looked up by.
struct Reading
{
    QString text;
    QString key;
};

// Words that carry no idea of their own (function words, hedges, the light
// verbs that only carry a phrase): a reader does not hear them come back, and
// a run made only of them ("as if it were") echoes nothing.
const QSet<QString> StopWords { "a", "about", "above", "after", "again", "against", "all", "almost", "also",
    "although", "always", "am", "among", "an", "and", "any", "anyone", "anything", "are", "as", "at", "away",
    "be", "because", "been", "before", "being", "below", "between", "both", "but", "by", "can", "cannot",
    "could", "come", "comes", "coming", "did", "do", "does", "doing", "done", "down", "during", "each",
    "either", "else", "enough", "even", "ever", "every", "everyone", "everything", "for", "from", "further",
    "get", "gets", "getting", "give", "gives", "giving", "go", "goes", "going", "got", "had", "has", "have",
    "having", "he", "her", "here", "him", "his", "how", "however", "i", "if", "in", "into", "is", "it",
    "it's", "its", "itself", "just", "least", "likely", "less", "let", "lets", "like", "made", "make",
    "makes", "making", "many", "may", "me", "might", "more", "most", "much", "must", "my", "neither", "never",
    "no", "nobody", "nor", "not", "nothing", "now", "of", "off", "often", "on", "once", "one", "only", "onto",
    "or", "other", "others", "our", "out", "over", "own", "perhaps", "probably", "put", "puts", "quite",
    "rather", "same", "seem", "seemed", "seems", "shall", "she", "should", "since", "so", "some", "somebody",
    "someone", "something", "sometimes", "somewhat", "still", "such", "take", "takes", "taking", "tend",
    "tends", "than", "that", "the", "their", "them", "themselves", "then", "there", "these", "they", "thing",
    "things", "this", "those", "though", "through", "thus", "till", "to", "too", "toward", "towards", "under",
    "until", "up", "upon", "us", "usually", "very", "was", "way", "ways", "we", "well", "were", "what",
    "whatever", "when", "whenever", "where", "whether", "which", "while", "who", "whom", "whose", "why",
    "will", "with", "within", "without", "would", "yet", "you", "your", "yours", "yourself" };

// A content word may come back three times in one report; the fourth time a
// reader hears a theme hammered.
constexpr int MostUsesOfAWord = 3;

// Two sections that share this many words in a row say the same thing.
constexpr int EchoRunLength = 4;

// The words by which a text names or implies a colour, by analysis code: the
// colour itself and the few ideas that belong to it alone.
const QList<QStringList> ColorWords {
    { "blue", "calm", "peace", "peaceful", "tranquil\\w*", "tender\\w*", "belonging" },
    { "violet", "purple", "charm\\w*", "enchant\\w*", "magic\\w*", "fascinat\\w*", "flatter\\w*",
        "romanc\\w*", "romantic\\w*", "fantas\\w*" },
    { "green", "persist\\w*", "persever\\w*", "stubborn\\w*", "firm\\w*", "hold(?:ing)? out",
        "(?:hold|holding|stand|standing) your ground", "recognition" },
    { "black", "renounc\\w*", "renunciation", "protest\\w*", "defian\\w*", "(?:do|doing|going) without" },
    { "yellow", "hopeful\\w*", "future", "prospects?", "plans", "fresh starts?", "new beginnings?",
        "new ventures?", "new horizons?", "something new" },
    { "red", "orange", "excit\\w*", "stimulat\\w*", "competi\\w*", "passion\\w*", "sexual\\w*",
        "conquest\\w*", "thrill\\w*", "adventur\\w*" },
    { "grey", "gray", "neutral\\w*", "uninvolved", "detach\\w*", "sidelines", "stand(?:ing)? aside",
        "stand back", "on the fence", "(?:stay|staying|keep|keeping) out of things" },
    { "brown", "comfort\\w*", "sensual\\w*", "senses" },
};

QList<QList<QRegularExpression>> colorPatterns()
{
    QList<QList<QRegularExpression>> patterns;
    for (const QStringList& words : ColorWords) {
        QList<QRegularExpression> forColor;
        for (const QString& word : words)
            forColor.append(QRegularExpression(
                QStringLiteral("\\b%1\\b").arg(word), QRegularExpression::CaseInsensitiveOption));
        patterns.append(forColor);
    }
    return patterns;
}

// An actual-problem key: favourite and rejected colour.
bool isActualProblemKey(const QString& key)
{
    static const QRegularExpression shape(QStringLiteral("^\\+[0-7]-[0-7]$"));
    return shape.match(key).hasMatch();
}

bool isRejectedKey(const QString& key)
{
    static const QRegularExpression shape(QStringLiteral("^-[0-7]-[0-7]$"));
    return shape.match(key).hasMatch();
}

// A ranking holds each colour once, so only keys of two codes reach a
// reader; the doubled keys complete the tables but are never shown.
bool canBeRanked(const QString& key)
{
    return key.at(1) != key.at(3);
}

QStringList sentences(const QString& text)
{
    static const QRegularExpression end(QStringLiteral("(?<=[.!?])\\s+"));
    return text.split(end, Qt::SkipEmptyParts);
}

QStringList words(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[a-z]+(?:['-][a-z]+)*"));
    QStringList found;
    for (const QRegularExpressionMatch& match : word.globalMatch(text.toLower()))
        found.append(match.captured());
    return found;
}

// "holds", "holding" and "hold" are one word to the ear; "self-control" and
// "self-doubt" are two.
QString stem(QString word)
{
    if (word.endsWith(QLatin1String("'s")))
        word.chop(2);
    if (word.size() > 5 && word.endsWith(QLatin1String("ing")))
        word.chop(3);
    else if (word.size() > 4 && word.endsWith(QLatin1String("ies")))
        word = word.chopped(3) + QLatin1Char('y');
    else if (word.size() > 4 && word.endsWith(QLatin1String("ed")))
        word.chop(2);
    else if (word.size() > 3 && word.endsWith(QLatin1Char('s')) && !word.endsWith(QLatin1String("ss")))
        word.chop(1);
    return word;
}

// The runs of words a reader takes in one breath: punctuation ends a run.
QSet<QString> runsOfWords(const QString& text, int length)
{
    static const QRegularExpression pause(QStringLiteral("[.,;:!?()\\x{2013}\\x{2014}]"));
    QSet<QString> runs;
    for (const QString& stretch : text.split(pause, Qt::SkipEmptyParts)) {
        const QStringList said = words(stretch);
        for (qsizetype at = 0; at + length <= said.size(); ++at) {
            const QStringList run = said.mid(at, length);
            if (std::any_of(run.begin(), run.end(), [](const QString& w) { return !StopWords.contains(w); }))
                runs.insert(run.join(QLatin1Char(' ')));
        }
    }
    return runs;
}

QString sharedRun(const QString& first, const QString& second)
{
    const QSet<QString> shared = runsOfWords(first, EchoRunLength) & runsOfWords(second, EchoRunLength);
    QStringList runs(shared.begin(), shared.end());
    runs.sort();
    return runs.isEmpty() ? QString() : runs.constFirst();
}

QStringList reportLines(const Runs& runs)
{
    QString text;
    for (const Run& run : runs)
        text += run.text;
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// A line that comes back whole is there by design (the same key in both
// rankings, a text the tables share between keys, the footer); a reader
// reads it once.
QStringList distinctLines(const QList<Reading>& report)
{
    QStringList lines;
    for (const Reading& reading : report) {
        if (!lines.contains(reading.text))
            lines.append(reading.text);
    }
    return lines;
}

// Any sentence said twice, or again inside a longer one, is an echo.
// Headings and captions of a few words may stand inside one another
// ("Stems", "Stems of Lower Case d").
QStringList sentencesSaidTwice(const QList<Reading>& report)
{
    QStringList found;
    const QStringList lines = distinctLines(report);
    const QString all = lines.join(QLatin1Char('\n'));
    for (const QString& line : lines) {
        for (const QString& sentence : sentences(line)) {
            const QString said
                = QStringLiteral(".!?").contains(sentence.back()) ? sentence.chopped(1) : sentence;
            const QString complaint = QStringLiteral("said twice: ") + sentence;
            if (said.count(QLatin1Char(' ')) >= 3 && all.count(said) > 1 && !found.contains(complaint))
                found.append(complaint);
        }
    }
    return found;
}

QStringList wordsHammered(const QList<Reading>& report)
{
    QHash<QString, int> uses;
    for (const QString& line : distinctLines(report)) {
        for (const QString& word : words(line)) {
            if (!StopWords.contains(word))
                ++uses[stem(word)];
        }
    }
    QStringList found;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it) {
        if (it.value() > MostUsesOfAWord)
            found.append(QStringLiteral("\"%1\" %2 times").arg(it.key()).arg(it.value()));
    }
    found.sort();
    return found;
}

// The codes that every rankable key sharing the text holds: a shared text
// may speak only of those.
QSet<int> codesOfAllKeys(const ColorTestModule& module, const QString& text)
{
    QSet<int> codes { 0, 1, 2, 3, 4, 5, 6, 7 };
    for (ColorTableId id : ColorTables::AllTables) {
        const ColorTable& table = module.table(id);
        for (int index = 0; index < table.texts.size(); ++index) {
            const QString& key = table.keys.at(index);
            if (table.texts.at(index) == text && canBeRanked(key))
                codes &= QSet<int> { key.at(1).digitValue(), key.at(3).digitValue() };
        }
    }
    return codes;
}

QStringList colorsNotHeld(const ColorTestModule& module, const QString& key, const QString& text)
{
    static const QList<QList<QRegularExpression>> patterns = colorPatterns();
    const QSet<int> held = codesOfAllKeys(module, text);
    QStringList found;
    for (int code = 0; code < patterns.size(); ++code) {
        if (held.contains(code))
            continue;
        for (const QRegularExpression& pattern : patterns.at(code)) {
            const QRegularExpressionMatch match = pattern.match(text);
            if (match.hasMatch())
                found.append(QStringLiteral("%1 speaks of colour %2 (\"%3\")")
                                 .arg(key)
                                 .arg(code)
                                 .arg(match.captured()));
        }
    }
    return found;
}

// What a colour report adds to the checks of every report: no colour spoken
// of that the keys lack, and no section 5 that repeats the wording of a
// section 4 beside it.
QStringList colorComplaints(const ColorTestModule& module, const QList<Reading>& report)
{
    QStringList found;
    for (const Reading& reading : report) {
        if (!reading.key.isEmpty())
            found += colorsNotHeld(module, reading.key, reading.text);
    }
    for (const Reading& problem : report) {
        if (!isActualProblemKey(problem.key))
            continue;
        for (const Reading& rejected : report) {
            if (!isRejectedKey(rejected.key) || rejected.text == problem.text)
                continue;
            const QString run = sharedRun(rejected.text, problem.text);
            if (!run.isEmpty())
                found.append(QStringLiteral("%1 repeats \"%2\" of %3").arg(problem.key, run, rejected.key));
        }
    }
    return found;
}

// A ranking as its eight analysis codes, most liked first ("42501736").
void setRanking(ChosenColors& chosen, int firstPosition, const QString& codes)
{
    for (int place = 0; place < 8; ++place) {
        const int code = codes.at(place).digitValue();
        for (int slot = 0; slot < Palette::ColorCount; ++slot) {
            if (Palette::analysisCode(Palette::storedValue(slot)) == code)
                chosen.set(firstPosition + place, Palette::storedValue(slot));
        }
    }
}

// The texts as the program keeps them, read once for the whole test.
const ColorTestModule& colorModule()
{
    static const ColorTestModule module;
    return module;
}

// Each distinct text of a table once, with the first rankable key it
// stands under.
QList<Reading> rankableTexts(ColorTableId id)
{
    const ColorTable& table = colorModule().table(id);
    QList<Reading> texts;
    QSet<QString> seen;
    for (int index = 0; index < table.texts.size(); ++index) {
        if (canBeRanked(table.keys.at(index)) && !seen.contains(table.texts.at(index))) {
            seen.insert(table.texts.at(index));
            texts.append({ table.texts.at(index), table.keys.at(index) });
        }
    }
    return texts;
}

using Choices = QList<QList<int>>;

} // namespace

class TestReportReader : public QObject
{
    Q_OBJECT

private slots:
    void colorReport_data();
    void colorReport();
    void everySectionFiveBesideEverySectionFour();
    void sharedTextsSpeakOnlyOfTheirKeysColors_data();
    void sharedTextsSpeakOnlyOfTheirKeysColors();
    void everyActualProblemTurnsTowardsWhatHelps();
    void handwritingReport_data();
    void handwritingReport();
};

void TestReportReader::colorReport_data()
{
    // Between them the rankings put each text that two sections share in
    // both its sections ("+3+6" and "*3*6"; "-3-1" and "+1-3"; "-5-4" and
    // "+0-4"), and every actual-problem text that several keys share.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("both rankings equal") << "42501736"
                                         << "42501736";
    QTest::newRow("blue and violet first, red and yellow last") << "01236754"
                                                                << "10236754";
    QTest::newRow("violet first and black last, then black and violet last") << "10245673"
                                                                             << "02456731";
    QTest::newRow("grey first and green last, then brown") << "61034572"
                                                           << "71034562";
    QTest::newRow("green first and yellow last, then black first") << "20135674"
                                                                   << "30125674";
    QTest::newRow("yellow first and black last, then reversed") << "40125673"
                                                                << "37652104";
    QTest::newRow("brown first and red last, then grey first and brown last") << "71234605"
                                                                              << "60123457";
    QTest::newRow("red first and black last, then black and grey third") << "50124673"
                                                                         << "01362457";
    QTest::newRow("black and grey first, then grey and black third") << "36012457"
                                                                     << "12634075";
    QTest::newRow("violet first and blue last, then black first") << "13456720"
                                                                  << "34156720";
    QTest::newRow("yellow first and grey last, then red first and green last") << "40125736"
                                                                               << "50134762";
    QTest::newRow("violet first and yellow last, then blue first and green last") << "12356704"
                                                                                  << "01345762";
    QTest::newRow("brown first and red last, then blue last") << "70234615"
                                                              << "72345610";
    QTest::newRow("green first and brown last, then yellow first and red last") << "23456017"
                                                                                << "40123765";
    QTest::newRow("yellow first and violet last, then red first") << "40235671"
                                                                  << "52036741";
    QTest::newRow("grey first and black last, then yellow first and brown last") << "64201573"
                                                                                 << "45601237";
}

void TestReportReader::colorReport()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    ChosenColors chosen;
    setRanking(chosen, 1, first);
    setRanking(chosen, ChosenColors::FirstOfSecondRanking, second);
    QStringList keys = calculatePairKeys(chosen);
    const QStringList pairKeys = keys;
    const QStringList texts = colorModule().lookupColorTexts(keys);

    // The comprehensive report: five titles, each followed by its two texts.
    const QStringList lines = reportLines(ResultSections::reportRuns(texts, ResultSections::Green));
    QCOMPARE(lines.size(), 15);
    QList<Reading> report;
    for (int section = 0; section < ResultSections::SectionCount; ++section) {
        QCOMPARE(lines.at(3 * section), ResultSections::reportTitle(section + 1));
        report.append({ lines.at(3 * section), QString() });
        for (int ranking = 0; ranking < 2; ++ranking) {
            const int slot = 2 * section + ranking;
            QVERIFY(lines.at(3 * section + 1 + ranking) != pairKeys.at(slot));
            report.append({ lines.at(3 * section + 1 + ranking), pairKeys.at(slot) });
        }
    }
    const QStringList echoes = sentencesSaidTwice(report);
    QVERIFY2(echoes.isEmpty(), qPrintable(echoes.join(QLatin1Char('\n'))));
    // The titles are the frame; the ten texts carry the ideas.
    QList<Reading> readings;
    for (const Reading& reading : std::as_const(report)) {
        if (!reading.key.isEmpty())
            readings.append(reading);
    }
    const QStringList hammered = wordsHammered(readings);
    QVERIFY2(hammered.isEmpty(), qPrintable(hammered.join(QLatin1Char('\n'))));
    const QStringList found = colorComplaints(colorModule(), report);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestReportReader::everySectionFiveBesideEverySectionFour()
{
    // Section 4 of one ranking and section 5 of the other can hold any pair
    // of their texts, so every pair meets in some report.
    QStringList found;
    const QList<Reading> problems = rankableTexts(ColorTableId::ActualProblem);
    const QList<Reading> rejections = rankableTexts(ColorTableId::Rejected);
    for (const Reading& problem : problems) {
        for (const Reading& rejected : rejections) {
            if (rejected.text == problem.text)
                continue;
            const QString run = sharedRun(rejected.text, problem.text);
            if (!run.isEmpty())
                found.append(QStringLiteral("%1 repeats \"%2\" of %3").arg(problem.key, run, rejected.key));
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestReportReader::sharedTextsSpeakOnlyOfTheirKeysColors_data()
{
    QTest::addColumn<ColorTableId>("table");
    QTest::newRow("desired objectives") << ColorTableId::DesiredObjectives;
    QTest::newRow("existing situation") << ColorTableId::ExistingSituation;
    QTest::newRow("under restraint") << ColorTableId::UnderRestraint;
    QTest::newRow("rejected") << ColorTableId::Rejected;
    QTest::newRow("actual problem") << ColorTableId::ActualProblem;
}

void TestReportReader::sharedTextsSpeakOnlyOfTheirKeysColors()
{
    // A text stands under each of its keys in some report; the reports above
    // show only some of them.
    QFETCH(ColorTableId, table);
    QStringList found;
    for (const Reading& text : rankableTexts(table))
        found += colorsNotHeld(colorModule(), text.key, text.text);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestReportReader::everyActualProblemTurnsTowardsWhatHelps()
{
    // The turn closes the text, and each text finds its own way into it: a
    // reader of several reports meets no stock phrase.
    const ColorTable& table = colorModule().table(ColorTableId::ActualProblem);
    QHash<QString, QString> keyByOpening;
    QStringList found;
    QSet<QString> seen;
    for (int index = 0; index < table.texts.size(); ++index) {
        const QString& text = table.texts.at(index);
        if (!canBeRanked(table.keys.at(index)) || seen.contains(text))
            continue;
        seen.insert(text);
        const QString key = table.keys.at(index);
        const QString turn = table.turns.at(index);
        const qsizetype at = text.lastIndexOf(turn);
        if (at < 0 || sentences(text.mid(at)).size() > 2)
            found.append(key + QStringLiteral(" does not close by turning towards what helps"));
        const QString opening = words(turn).mid(0, 3).join(QLatin1Char(' '));
        if (keyByOpening.contains(opening))
            found.append(
                QStringLiteral("%1 turns as %2 does: \"%3\"").arg(key, keyByOpening.value(opening), opening));
        keyByOpening.insert(opening, key);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestReportReader::handwritingReport_data()
{
    // The option (or options, where the step takes several) of each of the
    // 21 steps, in step order.
    QTest::addColumn<Choices>("choices");
    QTest::newRow("neat") << Choices { { 4 }, { 0 }, { 1 }, { 0 }, { 0 }, { 2 }, { 0, 4 }, { 0, 3 }, { 0 },
        { 0 }, { 0 }, { 2 }, { 2 }, { 0, 1 }, { 0 }, { 2, 4 }, { 0 }, { 0 }, { 1, 4 }, { 0, 6 }, { 0, 4 } };
    QTest::newRow("expressive") << Choices { { 7 }, { 4 }, { 3 }, { 3 }, { 2 }, { 1 }, { 0, 2 }, { 1, 2, 5 },
        { 1 }, { 1 }, { 2 }, { 1 }, { 0 }, { 2, 5, 6 }, { 1 }, { 1, 3 }, { 1 }, { 2 }, { 1, 5, 8 }, { 5, 7 },
        { 3, 4 } };
    QTest::newRow("reserved") << Choices { { 5 }, { 1 }, { 2 }, { 1 }, { 3 }, { 0 }, { 1, 3 }, { 4, 6 },
        { 0 }, { 2 }, { 1 }, { 3 }, { 4 }, { 0, 3, 4 }, { 0 }, { 0, 2 }, { 2 }, { 1 }, { 3, 7 }, { 4, 8 },
        { 1, 2, 5 } };
    QTest::newRow("mixed") << Choices { { 0 }, { 3 }, { 0 }, { 0 }, { 1 }, { 2 }, { 0, 4 }, { 0, 3, 6 },
        { 2 }, { 3 }, { 3 }, { 0 }, { 5 }, { 0, 2, 8 }, { 3 }, { 0, 1, 4 }, { 0 }, { 3 }, { 2, 3, 5, 6 },
        { 1, 2, 3, 6 }, { 0, 1, 6 } };
    QTest::newRow("irregular") << Choices { { 2 }, { 5 }, { 4 }, { 4 }, { 1 }, { 1 }, { 2, 3, 4 },
        { 1, 3, 5, 6 }, { 1 }, { 3 }, { 3 }, { 4 }, { 6 }, { 4, 5, 7, 8 }, { 2 }, { 1, 2, 3, 4 }, { 1 },
        { 3 }, { 0, 3, 5, 7, 8 }, { 4, 5, 8 }, { 1, 3, 5, 6 } };
    // Leaning back, with wide gaps between words and letters: the isolation
    // of the word spacing beside the ease of the letter spacing.
    QTest::newRow("left-slanted, wide-spaced")
        << Choices { { 1 }, { 2 }, { 1 }, { 1 }, { 4 }, { 1 }, { 4 }, { 4, 6 }, { 0 }, { 2 }, { 1 }, { 3 },
               { 4 }, { 0, 4 }, { 0 }, { 2 }, { 0 }, { 2 }, { 6, 7 }, { 4 }, { 0, 2 } };
}

void TestReportReader::handwritingReport()
{
    QFETCH(Choices, choices);
    QCOMPARE(choices.size(), Features::Count);
    GraphologyModule module;
    QVERIFY(module.loadInterpretations());
    GraphologyRun run(
        module.catalogue(), GraphologySubject { QStringLiteral("Ann"), QString(), QString() }, QDateTime());
    for (int feature = 0; feature < Features::Count; ++feature) {
        QList<bool> selected(Features::optionCount(feature), false);
        for (int option : choices.at(feature))
            selected[option] = true;
        run.setSelection(feature, selected);
        QVERIFY(run.next(feature) != GraphologyRun::Next::Refused);
    }

    const QStringList lines = reportLines(run.report());
    for (int feature = 0; feature < Features::Count; ++feature) {
        for (int option : choices.at(feature))
            QVERIFY(lines.contains(module.catalogue().text(feature, option)));
    }
    QList<Reading> report;
    for (const QString& line : lines)
        report.append({ line, QString() });
    const QStringList echoes = sentencesSaidTwice(report);
    QVERIFY2(echoes.isEmpty(), qPrintable(echoes.join(QLatin1Char('\n'))));
    // The readings carry the ideas; the steps' names and what each step
    // shows in general are the frame around them.
    QList<Reading> readings;
    for (int feature = 0; feature < Features::Count; ++feature) {
        for (int option : choices.at(feature))
            readings.append({ module.catalogue().text(feature, option), QString() });
    }
    const QStringList hammered = wordsHammered(readings);
    if (!hammered.isEmpty())
        qInfo("Used more than three times: %s", qPrintable(hammered.join(QStringLiteral(", "))));
    QVERIFY2(hammered.isEmpty(), qPrintable(hammered.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestReportReader)
#include "tst_reportreader.moc"
