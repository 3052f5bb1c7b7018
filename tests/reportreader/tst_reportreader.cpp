#include "ChosenColors.h"
#include "ColorTestModule.h"
#include "Features.h"
#include "GraphologyModule.h"
#include "GraphologyRun.h"
#include "PairKeys.h"
#include "Palette.h"
#include "ResultSections.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>

// Reads whole reports, assembled as the windows assemble them, the way a
// reader would: a text that stands on its own may still echo or contradict
// its neighbours once it is printed beside them.
namespace {

// One line of a report and, for a colour text, the key it was looked up by.
struct Reading
{
    QString text;
    QString key;
};

// The words by which a text could name a colour, by analysis code.
const QList<QStringList> ColorWords {
    { "blue" },
    { "violet", "purple" },
    { "green" },
    { "black" },
    { "yellow" },
    { "red", "orange" },
    { "grey", "gray" },
    { "brown" },
};

// Every text of the actual-problem section ends by turning towards what
// helps, and each such turn opens with one of these phrases. The texts are
// written to carry one; a text that loses its turn loses its phrase.
const QStringList TurnPhrases { "It may help", "It might help", "It can help", "It often helps",
    "What may help", "What often helps" };

bool isActualProblemKey(const QString& key)
{
    static const QRegularExpression shape(QStringLiteral("^\\+[0-7]-[0-7]$"));
    return shape.match(key).hasMatch();
}

QStringList sentences(const QString& text)
{
    static const QRegularExpression end(QStringLiteral("(?<=[.!?])\\s+"));
    return text.split(end, Qt::SkipEmptyParts);
}

QStringList reportLines(const Runs& runs)
{
    QString text;
    for (const Run& run : runs)
        text += run.text;
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// What a reader would notice. A line that comes back whole is there by
// design (the same key in both rankings, a text the tables share between
// keys, the footer); any other sentence said twice, or again inside a longer
// one, is an echo. Headings and captions of a few words may stand
// inside one another ("Stems", "Stems of Lower Case d").
QStringList complaints(const QList<Reading>& report)
{
    QStringList found;
    QStringList lines;
    for (const Reading& reading : report) {
        if (!lines.contains(reading.text))
            lines.append(reading.text);
    }
    const QString all = lines.join(QLatin1Char('\n'));
    for (const QString& line : std::as_const(lines)) {
        for (const QString& sentence : sentences(line)) {
            const QString said
                = QStringLiteral(".!?").contains(sentence.back()) ? sentence.chopped(1) : sentence;
            const QString complaint = QStringLiteral("said twice: ") + sentence;
            if (said.count(QLatin1Char(' ')) >= 3 && all.count(said) > 1 && !found.contains(complaint))
                found.append(complaint);
        }
    }
    for (const Reading& reading : report) {
        if (reading.key.isEmpty())
            continue;
        for (int code = 0; code < ColorWords.size(); ++code) {
            if (reading.key.contains(QChar(u'0' + code)))
                continue;
            for (const QString& word : ColorWords.at(code)) {
                const QRegularExpression named(
                    QStringLiteral("\\b%1\\b").arg(word), QRegularExpression::CaseInsensitiveOption);
                if (named.match(reading.text).hasMatch())
                    found.append(reading.key + QStringLiteral(" names ") + word);
            }
        }
        if (isActualProblemKey(reading.key)) {
            const bool turns = std::any_of(TurnPhrases.begin(), TurnPhrases.end(),
                [&](const QString& phrase) { return reading.text.contains(phrase); });
            if (!turns)
                found.append(reading.key + QStringLiteral(" does not turn towards what helps"));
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

using Choices = QList<QList<int>>;

} // namespace

class TestReportReader : public QObject
{
    Q_OBJECT

private slots:
    void colorReport_data();
    void colorReport();
    void handwritingReport_data();
    void handwritingReport();
};

void TestReportReader::colorReport_data()
{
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
    const ColorTestModule module;
    const QStringList texts = module.lookupColorTexts(keys);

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
    const QStringList found = complaints(report);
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
    const QStringList found = complaints(report);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestReportReader)
#include "tst_reportreader.moc"
