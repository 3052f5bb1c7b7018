/*
 * Tests RichTextBox's run model and its RTF export. Runs written with insertRuns, or with one
 * insertRun per run, must read back through runs() with equal neighbours merged and empty runs
 * dropped. Each fragment's format may hold only weight and foreground yet still report the box
 * font, and the caret must land after inserted text. toRtf is checked for its header and its
 * escapes, and its output is read back through readRtf when unrtf is installed.
 */
#include "ReportView.h"
#include "RtfReader.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

namespace QTest {
// Gives QCOMPARE a readable Run such as {bold, #ff0000, "Hi\r\n"}: the colour as six zero-padded
// hex digits, and CR LF written as escapes so breaks show in failure output. qstrdup returns a
// heap copy, which QTest frees.
template<> char* toString(const Run& run)
{
    return qstrdup(QStringLiteral("{%1, %2, \"%3\"}")
                       .arg(run.bold ? QStringLiteral("bold") : QStringLiteral("plain"),
                           QStringLiteral("#%1").arg(run.color, 6, 16, QLatin1Char('0')),
                           QString(run.text).replace(QLatin1String("\r\n"), QLatin1String("\\r\\n")))
                       .toUtf8()
                       .constData());
}
} // namespace QTest

class TestReportRuns : public QObject
{
    Q_OBJECT

private slots:
    void runsReadBack_data();
    void runsReadBack();
    void runsTakeTheBoxFontAndNoOtherAttribute();
    void caretEndsAfterTheInsertedText();

    void rtfSurvivesARealReader_data();
    void rtfSurvivesARealReader();
    void rtfHeaderNamesTheBoxFont();
    void rtfEscapes_data();
    void rtfEscapes();
};

namespace {
constexpr Rgb red = rgb(255, 0, 0);
constexpr Rgb green = rgb(0, 128, 0);
constexpr Rgb magenta = rgb(255, 0, 255);
constexpr Rgb black = rgb(0, 0, 0);
} // namespace

// Each row pairs the runs as written with the runs expected back from runs().
void TestReportRuns::runsReadBack_data()
{
    QTest::addColumn<Runs>("written");
    QTest::addColumn<Runs>("readBack");

    QTest::newRow("one plain run") << Runs { { false, black, "Hello" } }
                                   << Runs { { false, black, "Hello" } };
    QTest::newRow("title, break and body")
        << Runs { { true, green, "Title\r\n" }, { false, black, "Body text.\r\n\r\n" } }
        << Runs { { true, green, "Title\r\n" }, { false, black, "Body text.\r\n\r\n" } };
    QTest::newRow("equal neighbours merge") << Runs { { false, black, "one " }, { false, black, "two" },
        { true, red, "three" } } << Runs { { false, black, "one two" }, { true, red, "three" } };
    // The plain break has the same format as "tail", so the two merge; the bold magenta head keeps
    // its own run.
    QTest::newRow("break on its own keeps its format")
        << Runs { { true, magenta, "Head" }, { false, black, "\r\n" }, { false, black, "tail" } }
        << Runs { { true, magenta, "Head" }, { false, black, "\r\ntail" } };
    // The empty bold red run disappears, so its plain neighbours "a" and "b" meet and become one
    // run.
    QTest::newRow("empty run leaves no trace") << Runs { { false, black, "a" }, { true, red, "" },
        { false, black, "b" } } << Runs { { false, black, "ab" } };
    QTest::newRow("bold alone, colour alone") << Runs { { true, black, "B" }, { false, red, "R" },
        { true, red, "BR" } } << Runs { { true, black, "B" }, { false, red, "R" }, { true, red, "BR" } };
    QTest::newRow("several breaks in one run")
        << Runs { { false, black, "a\r\nb\r\n\r\nc" } } << Runs { { false, black, "a\r\nb\r\n\r\nc" } };
}

// Writing all at once and writing run by run must give the same merged result, so merging cannot
// depend on where one call ends.
void TestReportRuns::runsReadBack()
{
    QFETCH(Runs, written);
    QFETCH(Runs, readBack);
    RichTextBox box;
    box.insertRuns(written);
    QCOMPARE(box.runs(), readBack);

    RichTextBox oneByOne;
    for (const Run& run : written)
        oneByOne.insertRun(run);
    QCOMPARE(oneByOne.runs(), readBack);
}

// Only weight and foreground brush may be stored on a fragment, and any other property id is
// printed in hex on failure. Family and size must still read back as the box font set before the
// insert.
void TestReportRuns::runsTakeTheBoxFontAndNoOtherAttribute()
{
    RichTextBox box;
    box.setFont(QFont(QStringLiteral("DejaVu Serif"), 13));
    box.insertRuns({ { true, red, "Bold red\r\n" }, { false, black, "plain" } });

    QCOMPARE(box.objectName(), QStringLiteral("RTB"));
    QVERIFY(box.isReadOnly());
    const QSet<int> allowed { QTextFormat::FontWeight, QTextFormat::ForegroundBrush };
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (int property : format.properties().keys())
                QVERIFY2(allowed.contains(property), qPrintable(QString::number(property, 16)));
            QCOMPARE(format.font().family(), QStringLiteral("DejaVu Serif"));
            QCOMPARE(format.font().pointSize(), 13);
        }
    }
}

// "first last" leaves the caret at 10. Inserting at 6 adds "middle\r\n", which takes seven
// positions because CR LF becomes one block break, and "and ", which takes four, so the caret ends
// at 17. The plain "and " merges with the plain "last" after it.
void TestReportRuns::caretEndsAfterTheInsertedText()
{
    RichTextBox box;
    box.insertRun({ false, black, "first last" });
    QTextCursor cursor = box.textCursor();
    QCOMPARE(cursor.position(), 10);
    cursor.setPosition(6);
    box.setTextCursor(cursor);
    box.insertRuns({ { true, red, "middle\r\n" }, { false, black, "and " } });
    QCOMPARE(box.textCursor().position(), 6 + 7 + 4);
    QCOMPARE(box.runs(),
        (Runs { { false, black, "first " }, { true, red, "middle\r\n" }, { false, black, "and last" } }));
}

void TestReportRuns::rtfSurvivesARealReader_data()
{
    QTest::addColumn<Runs>("runs");

    QTest::newRow("rtf special characters")
        << Runs { { true, red, "Back\\slash {braces} \\par \\b0" }, { false, black, " after" } };
    QTest::newRow("accented letters")
        << Runs { { false, black, "Caf\u00e9 d\u00e9j\u00e0 vu, na\u00efve \u00c6r\u00f8 \u00fcber" } };
    QTest::newRow("windows-1252 punctuation")
        << Runs { { false, green, "\u20ac 5 \u2013 \u201cquoted\u201d \u2026 \u2122" } };
    QTest::newRow("non-latin scripts") << Runs { { true, black,
                                                     "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac" },
        { false, magenta, " \u041f\u0440\u0438\u0432\u0435\u0442 \u6f22\u5b57 \u05e9\u05dc\u05d5\u05dd" } };
    QTest::newRow("beyond sixteen bits")
        << Runs { { false, black, "clef \U0001D11E and smile \U0001F600!" } };
    QTest::newRow("ampersand and markup")
        << Runs { { false, black, "Tom & Jerry <b>not bold</b> &amp; " }, { true, red, "A&B" } };
    QTest::newRow("digits after escapes") << Runs { { false, black, "\u00e9123 \u00e90x41" } };
    QTest::newRow("alternating report")
        << Runs { { true, green, "Your Type\r\n" }, { false, black, "Text of the type.\r\n\r\n" },
               { true, magenta, "Wing\r\n" }, { false, black, "Last line" } };
}

// The test is skipped without unrtf on the path. Otherwise toRtf's bytes go to a temporary file,
// and readRtf must return no error and exactly the runs the box reports.
void TestReportRuns::rtfSurvivesARealReader()
{
    QFETCH(Runs, runs);
    if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty())
        QSKIP("unrtf is not installed (scripts/install-deps.sh installs it)");
    RichTextBox box;
    box.insertRuns(runs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.rtf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(toRtf(box));
    file.close();

    const RtfReading reading = readRtf(path);
    QVERIFY2(reading.error.isEmpty(), qPrintable(reading.error));
    QCOMPARE(reading.runs, box.runs());
}

// A 10-point font is written as \fs20 because RTF counts font sizes in half points. The header
// declares code page 1252 and a single font-table entry, f0, named after the box font.
void TestReportRuns::rtfHeaderNamesTheBoxFont()
{
    RichTextBox box;
    box.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    box.insertRun({ false, black, "x" });
    const QByteArray rtf = toRtf(box);
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    QVERIFY(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 DejaVu Sans;}}"));
    QVERIFY(rtf.contains("\\f0\\fs20 "));
    QVERIFY(rtf.trimmed().endsWith('}'));
    // Plain ASCII only: every other character is escaped.
    for (const char byte : rtf)
        QVERIFY(static_cast<unsigned char>(byte) < 0x80);
}

void TestReportRuns::rtfEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("rtf");

    // The fallback after \uN is one byte written as \'hh: a literal "?"
    // is swallowed by some readers together with the character after it.
    QTest::newRow("latin-1 letter") << QStringLiteral("\u00e9") << QByteArray("\\u233\\'e9");
    QTest::newRow("windows-1252 only") << QStringLiteral("\u20ac") << QByteArray("\\u8364\\'80");
    QTest::newRow("no one-byte form") << QStringLiteral("\u0416") << QByteArray("\\u1046\\'3f");
    QTest::newRow("above 0x7fff is negative") << QStringLiteral("\uff21") << QByteArray("\\u-223\\'3f");
    QTest::newRow("surrogate pair") << QStringLiteral("\U0001F600")
                                    << QByteArray("\\u-10179\\'3f\\u-8704\\'3f");
    // A backslash or a brace in the text gets a backslash in front, so "\b" stays text and starts
    // no control word.
    QTest::newRow("control words stay text") << QStringLiteral("\\b {x}") << QByteArray("\\\\b \\{x\\}");
}

void TestReportRuns::rtfEscapes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, rtf);
    RichTextBox box;
    box.insertRun({ false, black, text });
    // Only the escaped fragment has to appear; the whole RTF is printed on failure.
    QVERIFY2(toRtf(box).contains(rtf), toRtf(box).constData());
}

QTEST_MAIN(TestReportRuns)
#include "tst_reportruns.moc"
