/*
 * Checks the five colour text tables and the lookup built on them with Qt Test. It covers the
 * order of the 64 keys in each table and the formula that maps a code pair to its entry, the rules
 * every text must keep, and which keys share one text within and across tables. It also covers how
 * ColorTestModule::lookupColorTexts fills ten slots and which JSON documents ColorTables::parse
 * accepts. The helpers in the anonymous namespace build key lists and JSON by hand, so
 * expectations do not come only from the code under test. Every test reads the loaded texts
 * through module(), and row-driven tests take their rows from the matching _data slot, often one
 * row per table through addTableRows.
 */
#include "ColorTables.h"
#include "ColorTestModule.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Groups of keys as one sorted, printable list.
QStringList groupList(const QList<QStringList>& groups)
{
    // Each group is taken by value, so sorting it leaves the caller's list alone. Sorting inside
    // each group and then sorting the joined lines makes the result independent of the order a
    // QHash hands the groups out. Example: {{"+5+2", "+2+5"}, {"*0*3", "*3*0"}} becomes ["*0*3
    // *3*0", "+2+5 +5+2"].
    QStringList list;
    for (QStringList group : groups) {
        group.sort();
        list.append(group.join(QLatin1Char(' ')));
    }
    list.sort();
    return list;
}

QString keyOfPair(ColorTableId table, int a, int b)
{
    return ColorTables::key(table, a, b);
}

// The texts as the program keeps them, read once for the whole test.
const ColorTestModule& module()
{
    // A function-local static is built on the first call and then shared by every test in the
    // process, so the texts are read once; C++11 makes that first construction thread-safe.
    static const ColorTestModule texts;
    return texts;
}

const ColorTable& tableOf(ColorTableId id)
{
    return module().table(id);
}

// Ten keys with one key in one slot and the others well formed.
QStringList keysWith(int slot, const QString& key)
{
    // Slots come in pairs per table: 0-1 hold "+" keys, 2-3 "*", 4-5 "=", 6-7 "-" and 8-9 "+-"
    // keys, as lookupLeavesUnknownKeys confirms by the keys it calls foreign to a slot. Each
    // default is the pair (0, 1), entry 1 of its table, so every slot not under test resolves to a
    // known text.
    QStringList keys { "+0+1", "+0+1", "*0*1", "*0*1", "=0=1", "=0=1", "-0-1", "-0-1", "+0-1", "+0-1" };
    keys[slot] = key;
    return keys;
}

QByteArray tableJson(const QString& name, const QStringList& keys,
    const QString& text = QStringLiteral("Text."), const QString& turn = QString())
{
    // Values are pasted in without escaping, so names, keys, texts and turns passed here must hold
    // no quote or backslash. One key gives
    // {"table":"RejectedTable","entries":[{"key":"-0-0","text":"Text."}]}.
    QByteArray json = "{\"table\":\"" + name.toUtf8() + "\",\"entries\":[";
    for (int i = 0; i < keys.size(); ++i) {
        if (i > 0)
            json += ',';
        json += "{\"key\":\"" + keys.at(i).toUtf8() + "\",\"text\":\"" + text.toUtf8() + "\"";
        // A null turn leaves the field out, while an empty but non-null string writes "turn":"".
        // The turn tests rely on this to tell a missing turn from an empty one.
        if (!turn.isNull())
            json += ",\"turn\":\"" + turn.toUtf8() + "\"";
        json += '}';
    }
    return json + "]}";
}

QStringList keysOf(ColorTableId table)
{
    QStringList keys;
    // Keys come from ColorTables::keyAt rather than from the loaded tables, so JSON built from
    // them follows the formula's order whatever the shipped data holds.
    for (int i = 0; i < 64; ++i)
        keys.append(ColorTables::keyAt(table, i));
    return keys;
}

void addTableRows()
{
    // Five rows, one per table, shared by every test that only needs the table id.
    QTest::addColumn<ColorTableId>("table");
    QTest::newRow("desired objectives") << ColorTableId::DesiredObjectives;
    QTest::newRow("existing situation") << ColorTableId::ExistingSituation;
    QTest::newRow("under restraint") << ColorTableId::UnderRestraint;
    QTest::newRow("rejected") << ColorTableId::Rejected;
    QTest::newRow("actual problem") << ColorTableId::ActualProblem;
}

} // namespace

// Each private slot is one test. A slot with a _data suffix supplies the rows that QFETCH reads in
// the slot of the same name without it.
class TestColorTables : public QObject
{
    Q_OBJECT

private slots:
    void keysStandInEntryOrder_data() { addTableRows(); }
    void keysStandInEntryOrder();
    void entryIndexFollowsTheFormula_data() { addTableRows(); }
    void entryIndexFollowsTheFormula();
    void desiredObjectivesListsItsKeysAsDocumented();
    void textsAreSingleParagraphsWithinTheirLengths_data();
    void textsAreSingleParagraphsWithinTheirLengths();
    void noSentenceTwiceInOneText_data() { addTableRows(); }
    void noSentenceTwiceInOneText();
    void noTextReadsTheBodyFromAColour_data() { addTableRows(); }
    void noTextReadsTheBodyFromAColour();
    void sharedTextsAreExactlyTheListedGroups();
    void distinctTextsPerTable_data();
    void distinctTextsPerTable();
    void quotedRowsOpenAsQuoted_data();
    void quotedRowsOpenAsQuoted();
    void everyWellFormedKeyFindsItsEntry();
    void lookupLeavesUnknownKeys_data();
    void lookupLeavesUnknownKeys();
    void lookupFillsArgumentAndResult();
    void sameTextForPairsThatShareOne();
    void brokenDataIsRejected_data();
    void brokenDataIsRejected();
    void turnsAreMarkedWhereTextsTurn_data();
    void turnsAreMarkedWhereTextsTurn();
};

void TestColorTables::keysStandInEntryOrder()
{
    // Every ordered pair once; each block of eight holds one first code,
    // starts with its doubled key and goes on through the other codes in
    // ascending order.
    QFETCH(ColorTableId, table);
    const QStringList& keys = tableOf(table).keys;
    QCOMPARE(keys.size(), 64);
    // Putting the keys in a set and still finding 64 members shows that no key appears twice.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 64);
    for (int a = 0; a < 8; ++a) {
        // The seven codes other than a, in ascending order. For a = 2 they are 0, 1, 3, 4, 5, 6,
        // 7, so keys 16 to 23 must read "+2+2", "+2+0", "+2+1", "+2+3" and so on.
        QList<int> others;
        for (int b = 0; b < 8; ++b) {
            if (b != a)
                others.append(b);
        }
        QCOMPARE(keys.at(8 * a), keyOfPair(table, a, a));
        for (int r = 1; r < 8; ++r)
            QCOMPARE(keys.at(8 * a + r), keyOfPair(table, a, others.at(r - 1)));
    }
}

void TestColorTables::entryIndexFollowsTheFormula()
{
    QFETCH(ColorTableId, table);
    const QStringList& keys = tableOf(table).keys;
    for (int a = 0; a < 8; ++a) {
        for (int b = 0; b < 8; ++b) {
            // Counts the codes other than a that are smaller than b. That is b itself when b < a,
            // and b - 1 when b > a, because a is skipped; the doubled pair gets -1 so it lands at
            // the block start. For (3, 5): 5 > 3 gives 4 and index 8*3 + 1 + 4 = 29. For (3, 1) it
            // gives 1 and index 26, and for (3, 3) index 24.
            const int smallerOthers = b == a ? -1 : (b < a ? b : b - 1);
            const int index = 8 * a + 1 + smallerOthers;
            // The same index is checked three ways: by the formula in ColorTables::entryIndex, by
            // where the key sits in the loaded table, and by the key ColorTables::keyAt builds for
            // that index.
            QCOMPARE(ColorTables::entryIndex(a, b), index);
            QCOMPARE(keys.indexOf(keyOfPair(table, a, b)), index);
            QCOMPARE(ColorTables::keyAt(table, index), keyOfPair(table, a, b));
        }
    }
    QCOMPARE(ColorTables::entryIndex(3, 5), 29);
}

void TestColorTables::desiredObjectivesListsItsKeysAsDocumented()
{
    const QStringList& keys = tableOf(ColorTableId::DesiredObjectives).keys;
    // Literal keys pin the written form of a key (sign, first code, sign, second code) instead of
    // comparing ColorTables::key only with itself.
    QCOMPARE(keys.mid(0, 8), QStringList({ "+0+0", "+0+1", "+0+2", "+0+3", "+0+4", "+0+5", "+0+6", "+0+7" }));
    QCOMPARE(keys.mid(8, 8), QStringList({ "+1+1", "+1+0", "+1+2", "+1+3", "+1+4", "+1+5", "+1+6", "+1+7" }));
    QCOMPARE(keys.mid(16, 4), QStringList({ "+2+2", "+2+0", "+2+1", "+2+3" }));
    QCOMPARE(
        keys.mid(56, 8), QStringList({ "+7+7", "+7+0", "+7+1", "+7+2", "+7+3", "+7+4", "+7+5", "+7+6" }));
    QCOMPARE(tableOf(ColorTableId::ExistingSituation).keys.constLast(), QStringLiteral("*7*6"));
    QCOMPARE(tableOf(ColorTableId::UnderRestraint).keys.constFirst(), QStringLiteral("=0=0"));
    QCOMPARE(tableOf(ColorTableId::Rejected).keys.constLast(), QStringLiteral("-7-6"));
    // Actual-problem keys mix signs, "+" before the first code and "-" before the second, and
    // block 1 still starts with its doubled pair "+1-1".
    QCOMPARE(tableOf(ColorTableId::ActualProblem).keys.mid(8, 2), QStringList({ "+1-1", "+1-0" }));
}

void TestColorTables::textsAreSingleParagraphsWithinTheirLengths_data()
{
    QTest::addColumn<ColorTableId>("table");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");
    // Inclusive bounds on text length in UTF-16 code units, one pair per table.
    QTest::newRow("desired objectives") << ColorTableId::DesiredObjectives << 191 << 409;
    QTest::newRow("existing situation") << ColorTableId::ExistingSituation << 177 << 368;
    QTest::newRow("under restraint") << ColorTableId::UnderRestraint << 180 << 399;
    QTest::newRow("rejected") << ColorTableId::Rejected << 401 << 988;
    QTest::newRow("actual problem") << ColorTableId::ActualProblem << 141 << 653;
}

void TestColorTables::textsAreSingleParagraphsWithinTheirLengths()
{
    QFETCH(ColorTableId, table);
    QFETCH(int, shortest);
    QFETCH(int, longest);
    const ColorTable& data = tableOf(table);
    QCOMPARE(data.texts.size(), 64);
    for (int i = 0; i < data.texts.size(); ++i) {
        const QString& text = data.texts.at(i);
        const QByteArray where = data.keys.at(i).toUtf8();
        // The entry's key is the failure message, so a broken text can be found by its key.
        QVERIFY2(text.size() >= shortest && text.size() <= longest, where);
        // Besides the length, each text must have no surrounding blanks, stay on one line, contain
        // no '<' or '{', and address the reader as "you" or "You".
        QVERIFY2(text == text.trimmed(), where);
        QVERIFY2(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')), where);
        QVERIFY2(!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('{')), where);
        QVERIFY2(text.contains(QLatin1String("you")) || text.contains(QLatin1String("You")), where);
    }
}

void TestColorTables::noSentenceTwiceInOneText()
{
    // A sentence may also come back as the start of a longer one.
    QFETCH(ColorTableId, table);
    // The lookbehind splits at the whitespace after '.', '!' or '?', so each piece keeps its own
    // closing mark; the static keeps the compiled pattern for all rows.
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+"));
    const ColorTable& data = tableOf(table);
    for (int i = 0; i < data.texts.size(); ++i) {
        const QString& text = data.texts.at(i);
        // chopped(1) drops the closing mark and QString::count counts every occurrence, so each
        // sentence stem must occur exactly once in the whole text. Example: "You are torn. You are
        // torn, but calm." fails, because "You are torn" occurs twice.
        for (const QString& sentence : text.split(sentenceEnd, Qt::SkipEmptyParts))
            QVERIFY2(text.count(sentence.chopped(1)) == 1,
                qPrintable(data.keys.at(i) + QLatin1Char(' ') + sentence));
    }
}

void TestColorTables::noTextReadsTheBodyFromAColour()
{
    // A preferred colour may speak of comfort and ease, never of the reader's
    // body, meals, sleep or health.
    QFETCH(ColorTableId, table);
    // \b keeps matches to whole words, so "ill" does not match inside "will". The \w* tails also
    // catch forms such as "sleeping" or "healthy", and the search ignores case.
    static const QRegularExpression bodily(
        QStringLiteral("\\b(?:body|bodily|bodies|food|eat|eating|sleep\\w*|ill|illness\\w*|sick\\w*|"
                       "disease\\w*|health\\w*)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const ColorTable& data = tableOf(table);
    for (int i = 0; i < data.texts.size(); ++i) {
        const QRegularExpressionMatch match = bodily.match(data.texts.at(i));
        // On failure the message gives the key and the word that matched.
        QVERIFY2(!match.hasMatch(), qPrintable(data.keys.at(i) + QLatin1Char(' ') + match.captured()));
    }
}

void TestColorTables::sharedTextsAreExactlyTheListedGroups()
{
    // Each group lists keys whose entries carry the very same text. The test fails for a group too
    // many as well as for one too few.
    const QList<QStringList> listed {
        // within a table
        { "+2+5", "+5+2" },
        { "+2+7", "+7+2" },
        { "+3+5", "+5+3" },
        { "+4+5", "+5+4" },
        { "+6+7", "+7+6" },
        { "*0*3", "*3*0" },
        { "*0*6", "*6*0" },
        { "*3*5", "*5*3" },
        { "*4*5", "*5*4" },
        { "*4*7", "*7*4" },
        { "*5*6", "*6*5" },
        { "=0=7", "=7=0" },
        { "=1=2", "=2=1" },
        { "=1=3", "=3=1" },
        { "=2=3", "=3=2" },
        { "=2=4", "=4=2" },
        { "=2=5", "=5=2" },
        { "=2=6", "=6=2" },
        { "=2=7", "=7=2" },
        { "=3=4", "=4=3" },
        { "=4=5", "=5=4" },
        { "=4=6", "=6=4" },
        { "=4=7", "=7=4" },
        { "=5=6", "=6=5" },
        { "=5=7", "=7=5" },
        { "=6=7", "=7=6" },
        { "-0-5", "-5-5" },
        { "-1-2", "-2-2" },
        { "-1-7", "-4-1" },
        { "-2-3", "-3-3" },
        { "-2-4", "-4-2" },
        { "-2-5", "-5-2" },
        { "-2-6", "-3-6", "-6-2" },
        { "-4-7", "-7-4" },
        { "-7-7", "-7-6" },
        { "+0-2", "+0-6" },
        { "+1-0", "+3-0" },
        { "+2-4", "+3-4", "+4-3" },
        { "+2-7", "+4-5" },
        { "+4-1", "+5-1" },
        { "+4-2", "+5-2", "+6-2", "+7-2" },
        { "+4-7", "+7-0" },
        { "+5-3", "+6-3" },
        // across tables; "+0-4" and "+1-4" share within their table too
        { "+0+0", "*0*0" },
        { "+3+6", "*3*6", "*6*3" },
        { "+6+6", "*6*6" },
        { "-3-1", "+1-3" },
        { "-4-5", "-5-4", "+0-4", "+1-4" },
    };

    // "+0+0" of one table and "+0-0" of another are different keys, so a key
    // names its entry across all five tables.
    QHash<QString, QStringList> keysByText;
    // Collects, for each distinct text across all five tables, every key that carries it.
    for (ColorTableId id : ColorTables::AllTables) {
        const ColorTable& data = tableOf(id);
        for (int i = 0; i < data.keys.size(); ++i)
            keysByText[data.texts.at(i)].append(data.keys.at(i));
    }
    QList<QStringList> shared;
    // Only texts held by two or more keys form a group; std::as_const keeps the range loop from
    // detaching the hash.
    for (const QStringList& keys : std::as_const(keysByText)) {
        if (keys.size() > 1)
            shared.append(keys);
    }
    // Both sides go through groupList, so neither the order of the groups nor the order of keys
    // within a group matters.
    QCOMPARE(groupList(shared), groupList(listed));
    // The per-table counts in distinctTextsPerTable add up to 59 + 57 + 49 + 53 + 52 = 270. Each
    // of the five cross-table groups merges one table's text into another's, which leaves 265.
    QCOMPARE(keysByText.size(), 265);
}

void TestColorTables::distinctTextsPerTable_data()
{
    QTest::addColumn<ColorTableId>("table");
    QTest::addColumn<int>("distinct");
    QTest::newRow("desired objectives") << ColorTableId::DesiredObjectives << 59;
    QTest::newRow("existing situation") << ColorTableId::ExistingSituation << 57;
    QTest::newRow("under restraint") << ColorTableId::UnderRestraint << 49;
    QTest::newRow("rejected") << ColorTableId::Rejected << 53;
    QTest::newRow("actual problem") << ColorTableId::ActualProblem << 52;
}

void TestColorTables::distinctTextsPerTable()
{
    QFETCH(ColorTableId, table);
    QFETCH(int, distinct);
    const QStringList& texts = tableOf(table).texts;
    // The count is 64 minus the entries that repeat a text of the same table. For desired
    // objectives, the five "+" pairs listed above each repeat once: 64 - 5 = 59. Existing
    // situation has six listed "*" pairs plus "*3*6" with "*6*3": 64 - 7 = 57.
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), distinct);
}

void TestColorTables::quotedRowsOpenAsQuoted_data()
{
    // Each row puts one key in a slot that reads its table and gives the words its text must open
    // with.
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("opening");
    QTest::newRow("+0+1")
        << 0 << "+0+1"
        << "You tend to immediately run away from any confrontationist or seemingly violent "
           "situation and desire peace and protection.";
    QTest::newRow("*0*1")
        << 2 << "*0*1"
        << "There is some conflict or the other in your life, and this never lets you achieve "
           "complete peace of mind.";
    QTest::newRow("=1=2") << 4 << "=1=2"
                          << "You have this overwhelming desire to be appreciated for your efforts";
    QTest::newRow("-0-1")
        << 6 << "-0-1"
        << "You are a person who is sometimes depressed and mentally exhausted, but feels that "
           "the best medicine to counter this is vigorous physical activity.";
    QTest::newRow("+7-0")
        << 8 << "+7-0"
        << "You feel boxed in and have this imperative need to broaden your sphere of activity.";
}

void TestColorTables::quotedRowsOpenAsQuoted()
{
    QFETCH(int, slot);
    QFETCH(QString, key);
    QFETCH(QString, opening);
    QStringList keys = keysWith(slot, key);
    // lookupColorTexts takes the list by non-const reference, hence the local list. Only the
    // opening is compared, so the rest of the text is free.
    const QString text = module().lookupColorTexts(keys).at(slot);
    QVERIFY2(text.startsWith(opening), qPrintable(text));
}

void TestColorTables::everyWellFormedKeyFindsItsEntry()
{
    // All ten slots times 64 pairs gives 640 lookups, each with the other nine slots at their
    // defaults.
    for (int slot = 0; slot < 10; ++slot) {
        const ColorTableId id = ColorTestModule::tableForSlot(slot);
        for (int a = 0; a < 8; ++a) {
            for (int b = 0; b < 8; ++b) {
                const QString key = keyOfPair(id, a, b);
                QStringList keys = keysWith(slot, key);
                const QStringList texts = module().lookupColorTexts(keys);
                QCOMPARE(texts.at(slot), tableOf(id).texts.at(ColorTables::entryIndex(a, b)));
                // An unknown key comes back unchanged, so a non-empty text that differs from the
                // key shows that a real entry was found.
                QVERIFY(!texts.at(slot).isEmpty());
                QVERIFY(texts.at(slot) != key);
            }
        }
    }
}

void TestColorTables::lookupLeavesUnknownKeys_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("key");
    // The rows cover a well-formed key of the wrong table for its slot, codes outside 0 to 7,
    // other or swapped signs, a trailing blank and an empty key. Each must come back unchanged.
    QTest::newRow("existing-situation key in slot 0") << 0 << "*0*1";
    QTest::newRow("desired-objectives key in slot 3") << 3 << "+0+1";
    QTest::newRow("actual-problem key in slot 6") << 6 << "+0-1";
    QTest::newRow("rejected key in slot 9") << 9 << "-0-1";
    QTest::newRow("code 8") << 0 << "+8+1";
    QTest::newRow("code 9 in slot 8") << 8 << "+9-0";
    QTest::newRow("negative code") << 4 << "=-1=2";
    QTest::newRow("other signs") << 2 << "#0#1";
    QTest::newRow("signs swapped") << 8 << "-0+1";
    QTest::newRow("trailing blank") << 1 << "+0+1 ";
    QTest::newRow("empty") << 5 << "";
}

void TestColorTables::lookupLeavesUnknownKeys()
{
    QFETCH(int, slot);
    QFETCH(QString, key);
    QStringList keys = keysWith(slot, key);
    const QStringList texts = module().lookupColorTexts(keys);
    QCOMPARE(texts.at(slot), key);
    // The other slots are found as usual.
    const int other = slot == 0 ? 1 : 0;
    // Slots 0 and 1 both default to "+0+1", so whichever of them is not under test must still
    // yield entry 1 of the desired-objectives table.
    QCOMPARE(texts.at(other), tableOf(ColorTableId::DesiredObjectives).texts.at(1));
}

void TestColorTables::lookupFillsArgumentAndResult()
{
    QStringList keys { "+4+2", "+2+4", "*5*0", "*0*5", "=1=7", "=7=1", "-3-6", "-6-3", "+4-6", "+2-3" };
    // The call overwrites its argument with the texts, so the keys are kept here to find the
    // expected entries afterwards.
    const QStringList original = keys;
    const QStringList texts = module().lookupColorTexts(keys);
    QCOMPARE(keys, texts);
    QCOMPARE(texts.size(), 10);
    for (int slot = 0; slot < 10; ++slot) {
        const ColorTable& table = tableOf(ColorTestModule::tableForSlot(slot));
        // The index comes from searching the table's key list rather than from
        // ColorTables::entryIndex, a route independent of the formula.
        QCOMPARE(texts.at(slot), table.texts.at(table.keys.indexOf(original.at(slot))));
    }
}

void TestColorTables::sameTextForPairsThatShareOne()
{
    QStringList keys = keysWith(0, "+3+5");
    keys[1] = "+5+3";
    keys[2] = "*6*3";
    keys[3] = "*3*6";
    keys[4] = "=0=0";
    keys[5] = "=7=7";
    const QStringList texts = module().lookupColorTexts(keys);
    // "+3+5" and "+5+3" form one listed group, so both slots get entry 29, which is entryIndex(3,
    // 5). "*6*3" and "*3*6" likewise share one text.
    QCOMPARE(texts.at(0), tableOf(ColorTableId::DesiredObjectives).texts.at(29));
    QCOMPARE(texts.at(1), texts.at(0));
    QCOMPARE(texts.at(2), texts.at(3));
    QCOMPARE(texts.at(4), tableOf(ColorTableId::UnderRestraint).texts.at(0));
    // Doubled pairs open their block: "=0=0" is entry 0 and "=7=7" is entry 8 * 7 = 56.
    QCOMPARE(texts.at(5), tableOf(ColorTableId::UnderRestraint).texts.at(56));
}

void TestColorTables::brokenDataIsRejected_data()
{
    QStringList keys;
    for (int i = 0; i < 64; ++i)
        keys.append(ColorTables::keyAt(ColorTableId::Rejected, i));
    // The complete row is accepted under this name, which makes it the name parse expects for the
    // rejected table; another table's name is refused.
    const QString name = QStringLiteral("RejectedTable");

    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("complete") << tableJson(name, keys) << true;
    QTest::newRow("another table's name") << tableJson(QStringLiteral("ActualProblemTable"), keys) << false;
    QStringList missing = keys;
    // Removing entry 17 leaves 63 entries. Copying 17 over 18 keeps 64 entries but repeats one key
    // and loses another. Swapping 8 and 9 puts "-1-0" before "-1-1", against the doubled-first
    // order.
    missing.removeAt(17);
    QTest::newRow("a key missing") << tableJson(name, missing) << false;
    QStringList twice = keys;
    twice[18] = twice.at(17);
    QTest::newRow("a key twice") << tableJson(name, twice) << false;
    QStringList swapped = keys;
    swapped.swapItemsAt(8, 9);
    QTest::newRow("two keys swapped") << tableJson(name, swapped) << false;
    QStringList extra = keys;
    extra.append("-0-1");
    QTest::newRow("an extra entry") << tableJson(name, extra) << false;
    // A text of one blank counts as empty, so blank texts are refused as well as zero-length ones.
    QTest::newRow("an empty text") << tableJson(name, keys, QStringLiteral(" ")) << false;
    QTest::newRow("not JSON") << QByteArray("{\"table\": ") << false;
}

void TestColorTables::brokenDataIsRejected()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, accepted);
    // The error string starts non-empty, so an accepted parse shows only if parse clears it, and a
    // refusal only if it stays non-empty.
    QString error = QStringLiteral("unset");
    const ColorTable table = ColorTables::parse(ColorTableId::Rejected, json, &error);
    QCOMPARE(error.isEmpty(), accepted);
    // A refused document yields a table with no keys at all, not a partial set of entries.
    QCOMPARE(table.keys.size(), accepted ? 64 : 0);
}

void TestColorTables::turnsAreMarkedWhereTextsTurn_data()
{
    // Each actual-problem text marks the sentence in which it turns towards
    // what may help; the other tables' texts do not turn.
    const QString name = ColorTables::tableName(ColorTableId::ActualProblem);
    const QStringList keys = keysOf(ColorTableId::ActualProblem);
    // The text has two sentences, so a turn can open the first, open the second, or start inside
    // one.
    const QString text = QStringLiteral("You are torn. Talking it over can help.");

    QTest::addColumn<ColorTableId>("table");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("turn opens a sentence")
        << ColorTableId::ActualProblem << tableJson(name, keys, text, QStringLiteral("Talking it over"))
        << true;
    QTest::newRow("turn opens the text")
        << ColorTableId::ActualProblem << tableJson(name, keys, text, QStringLiteral("You are")) << true;
    QTest::newRow("no turn") << ColorTableId::ActualProblem << tableJson(name, keys, text) << false;
    // QString("") is empty but not null, so tableJson writes an empty turn field instead of
    // leaving it out.
    QTest::newRow("empty turn") << ColorTableId::ActualProblem << tableJson(name, keys, text, QString(""))
                                << false;
    QTest::newRow("turn not in the text")
        << ColorTableId::ActualProblem << tableJson(name, keys, text, QStringLiteral("It may help")) << false;
    QTest::newRow("turn inside a sentence")
        << ColorTableId::ActualProblem << tableJson(name, keys, text, QStringLiteral("it over")) << false;
    QTest::newRow("rejected text with a turn")
        << ColorTableId::Rejected
        << tableJson(ColorTables::tableName(ColorTableId::Rejected), keysOf(ColorTableId::Rejected), text,
               QStringLiteral("Talking it over"))
        << false;
}

void TestColorTables::turnsAreMarkedWhereTextsTurn()
{
    QFETCH(ColorTableId, table);
    QFETCH(QByteArray, json);
    QFETCH(bool, accepted);
    QString error = QStringLiteral("unset");
    const ColorTable parsed = ColorTables::parse(table, json, &error);
    // The parse error is the failure message, so a wrong refusal shows its reason.
    QVERIFY2(error.isEmpty() == accepted, qPrintable(error));
    QCOMPARE(parsed.turns.size(), accepted ? 64 : 0);
    // An accepted turn must be text found in its own entry; on refusal the turns stay empty, like
    // the keys.
    if (accepted)
        QVERIFY(parsed.texts.constFirst().contains(parsed.turns.constFirst()));
}

// Runs the tests under a QCoreApplication, which is enough because these tests build no widget.
// The moc include compiles the meta-object of a class declared in this source file.
QTEST_GUILESS_MAIN(TestColorTables)
#include "tst_colortables.moc"
