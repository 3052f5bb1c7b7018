/*
 * Tests the update reminder against fake services: the reversible scrambling of setting names and
 * values, when a stored date leads to a question and to the download page being opened, how dates
 * are written and read back in every locale, and how settings paths that are not plain files, or
 * that lie under oddly named homes, are left. Most tests build a FakeServices, may seed the
 * settings file through store(), call runUpdateReminder, and then check the recorded messages, the
 * opened URLs and the entry read back through storedText(). Tests that set a default locale rely
 * on cleanup() to put the C locale back before the next test.
 */
#include "FakeServices.h"
#include "ReminderPrompt.h"
#include "SpecialFiles.h"
#include "UpdateReminder.h"
#include "WebPages.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestUpdateReminder : public QObject
{
    Q_OBJECT

private slots:
    // Test mode makes QStandardPaths point at test locations rather than the user's own
    // configuration folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Later tests build QLocale() from the default, so a locale set by one test must not leak into
    // the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void scramblerRoundTrip_data();
    void scramblerRoundTrip();
    void scramblerDropsCodesOutsideByteRange();

    void reminder_data();
    void reminder();
    void unreadableEntryStopsWithoutWriting();
    void storedDateReadsBackInTheLocale_data();
    void storedDateReadsBackInTheLocale();
    void unwritableSettingsDoNotStopTheCaller();
    void dateReadsBackInEveryLocale();
    void olderEntryOfAFormThatDoesNotParseBack();
    void settingsThatAreNoRegularFileAreLeftAlone_data();
    void settingsThatAreNoRegularFileAreLeftAlone();
    void settingsThroughALinkStayALink();
    void settingsOfAHomeNamedInOtherBytes_data();
    void settingsOfAHomeNamedInOtherBytes();

private:
    // Looks the entry up the way the reminder stores it: the key under the Settings group is
    // scrambled, so it is scrambled before the lookup, and the value is unscrambled after it.
    static QString storedText(const FakeServices& fake)
    {
        QSettings settings(fake.services.settingsFile, QSettings::IniFormat);
        return unscrambleSetting(
            settings.value(QStringLiteral("Settings/") + scrambleSetting("Duration")).toString());
    }
    // Seeds an entry in the same scrambled form as the reminder writes, so a test can start from
    // an earlier date; QSettings writes it out when it is destroyed at the end of this method.
    static void store(const FakeServices& fake, const QString& plain)
    {
        QSettings settings(fake.services.settingsFile, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Settings/") + scrambleSetting("Duration"), scrambleSetting(plain));
    }
};

void TestUpdateReminder::scramblerRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("name") << QStringLiteral("Duration");
    QTest::newRow("short date") << QStringLiteral("12/13/26");
    // These letters lie below U+0100, which the scrambler keeps, so they must come back unchanged.
    QTest::newRow("latin-1 letters") << QStringLiteral("d\u00e9j\u00e0 vu \u00df");
}

void TestUpdateReminder::scramblerRoundTrip()
{
    QFETCH(QString, text);
    const QString scrambled = scrambleSetting(text);
    QCOMPARE(unscrambleSetting(scrambled), text);
    // A non-empty text must change, so a scrambler that did nothing would fail here.
    if (!text.isEmpty())
        QVERIFY(scrambled != text);
    // Reversed: the last character comes first.
    if (text.size() > 1)
        QCOMPARE(unscrambleSetting(scrambled.left(1)), text.right(1));
}

void TestUpdateReminder::scramblerDropsCodesOutsideByteRange()
{
    // U+0100 and above are not single-byte characters; U+00FF shifted up
    // leaves the byte range, and so does U+0000 shifted down.
    QCOMPARE(scrambleSetting(QStringLiteral("a\u0100b")), scrambleSetting(QStringLiteral("ab")));
    QCOMPARE(scrambleSetting(QStringLiteral("a\u00ffb")), scrambleSetting(QStringLiteral("ab")));
    QCOMPARE(unscrambleSetting(QString(QChar(0))), QString());
}

// Each row gives whether an entry exists, how many days from today it lies, the fake's answer, and
// whether the reminder should ask, open the download page and store today. Together the rows fix
// the threshold: 14 days either way stays quiet and 15 asks, and a future date counts by its
// distance too.
void TestUpdateReminder::reminder_data()
{
    QTest::addColumn<bool>("hasEntry");
    QTest::addColumn<int>("offsetDays");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("opensDownload");
    QTest::addColumn<bool>("storesToday");

    // With no entry the reminder only records today; the question waits for a later run.
    QTest::newRow("first run stores today, asks nothing")
        << false << 0 << QMessageBox::Yes << false << false << true;
    QTest::newRow("14 days back: quiet") << true << -14 << QMessageBox::Yes << false << false << false;
    QTest::newRow("14 days ahead: quiet") << true << 14 << QMessageBox::Yes << false << false << false;
    // Answering No still stores today, so the question is not repeated on the next start.
    QTest::newRow("15 days back, No") << true << -15 << QMessageBox::No << true << false << true;
    QTest::newRow("15 days back, Yes") << true << -15 << QMessageBox::Yes << true << true << true;
    QTest::newRow("15 days ahead (clock set back), No")
        << true << 15 << QMessageBox::No << true << false << true;
    QTest::newRow("a year back, Yes") << true << -365 << QMessageBox::Yes << true << true << true;
}

void TestUpdateReminder::reminder()
{
    QFETCH(bool, hasEntry);
    QFETCH(int, offsetDays);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asks);
    QFETCH(bool, opensDownload);
    QFETCH(bool, storesToday);

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    FakeServices fake;
    // Built after setDefault, so it is the UK locale; before is the short date offsetDays from the
    // fake's today, e.g. -15 gives the day fifteen days earlier.
    const QLocale locale;
    const QString before = locale.toString(fake.today.addDays(offsetDays), QLocale::ShortFormat);
    if (hasEntry)
        store(fake, before);
    // The fake answers the single message box with this button; rows that do not ask leave it
    // unused.
    fake.answers = { answer };

    runUpdateReminder(fake.services);

    QCOMPARE(fake.messages.size(), asks ? 1 : 0);
    if (asks) {
        const MessageRequest& message = fake.messages.constFirst();
        // Compared verbatim, the carriage return between the two sentences included.
        QCOMPARE(message.text,
            QStringLiteral(
                "There maybe an update to this software available\rDo you want to check for an update?"));
        QCOMPARE(message.icon, QMessageBox::Information);
        QCOMPARE(message.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(message.defaultButton, QMessageBox::Yes);
    }
    // Only a Yes opens exactly one URL, the download page address from WebPages; every other row
    // expects none.
    const QList<QUrl> expectedUrls
        = opensDownload ? QList<QUrl> { QUrl(WebPages::address(WebPage::DownloadPage)) } : QList<QUrl> {};
    QCOMPARE(fake.openedUrls, expectedUrls);
    // Rows that do not store expect the seeded text untouched after unscrambling.
    QCOMPARE(storedText(fake), storesToday ? locale.toString(fake.today, QLocale::ShortFormat) : before);
}

// An entry that does not read as a date ends the run: nothing is asked and the entry is not
// replaced by today.
void TestUpdateReminder::unreadableEntryStopsWithoutWriting()
{
    FakeServices fake;
    store(fake, QStringLiteral("not a date"));
    runUpdateReminder(fake.services);
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(storedText(fake), QStringLiteral("not a date"));
}

void TestUpdateReminder::storedDateReadsBackInTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("two-digit year (M/d/yy)") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("four-digit year, dashes") << QLocale(QLocale::Swedish, QLocale::Sweden);
    QTest::newRow("Arabic-Indic digits, right-to-left marks") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("Persian digits") << QLocale(QLocale::Persian, QLocale::Iran);
}

// The fake's today is moved between runs: the first run writes today, one day later is inside the
// quiet span, and 21 days after the write asks once. This only holds if the stored short date,
// with native digits and direction marks, parses back to the very day it was written.
void TestUpdateReminder::storedDateReadsBackInTheLocale()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    FakeServices fake;

    runUpdateReminder(fake.services); // first run writes today
    // The third argument is the day of reading; here it is the same day as the write.
    QCOMPARE(readShortDate(storedText(fake), QLocale(), fake.today), fake.today);

    fake.today = fake.today.addDays(1);
    runUpdateReminder(fake.services);
    QVERIFY2(fake.messages.isEmpty(), "a stored date must read back as the day it was written");

    // 21 days after the write, past the 14-day quiet span, so exactly one message is expected.
    fake.today = fake.today.addDays(20);
    runUpdateReminder(fake.services);
    QCOMPARE(fake.messages.size(), 1);
}

void TestUpdateReminder::unwritableSettingsDoNotStopTheCaller()
{
    FakeServices fake;
    // A folder cannot be created under /proc, so the write fails; the run must still return
    // without asking.
    fake.services.settingsFile = QStringLiteral("/proc/vell-cannot-write-here/vell.conf");
    runUpdateReminder(fake.services);
    QVERIFY(fake.messages.isEmpty());
}

// For every locale Qt knows and five dates, checks that what writeShortDate writes, scrambled and
// unscrambled, reads back as the same date a year later, and that where the form of earlier
// versions already read back correctly, the writer still produces exactly that text.
void TestUpdateReminder::dateReadsBackInEveryLocale()
{
    // Days above 12 reveal a swapped day and month, 28 February 2030 is the last day of a non-leap
    // February, and 2000 gives the two-digit year 00.
    const QList<QDate> dates { { 2026, 12, 31 }, { 2029, 1, 1 }, { 2019, 7, 9 }, { 2030, 2, 28 },
        { 2000, 12, 13 } };
    const QList<QLocale> locales
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Keeps the loop from passing with an empty or near-empty locale list.
    QVERIFY(locales.size() > 300);
    QStringList lost;
    QStringList changed;
    for (const QLocale& locale : locales) {
        // The form of earlier versions: the short format without characters
        // beyond a single byte, the nearest century for a two-digit year.
        QString format = locale.dateFormat(QLocale::ShortFormat);
        format.removeIf([](QChar c) { return c.unicode() > 255; });
        for (const QDate& date : dates) {
            const QString stored = scrambleSetting(writeShortDate(date, locale));
            // Read back a year on, as a later run would.
            const QDate read = readShortDate(unscrambleSetting(stored), locale, date.addYears(1));
            if (read != date)
                lost << QStringLiteral("%1 %2: %3")
                            .arg(locale.name(), date.toString(Qt::ISODate), read.toString());

            // The earlier form went through the C locale with the reduced format, so month names
            // and digits come out as they do in C.
            const QString earlier = QLocale::c().toString(date, format);
            QDate earlierRead = QLocale::c().toDate(earlier, format);
            // QLocale::toDate puts a two-digit year in the 1900s, so a hundred years are added
            // when the format has no yyyy; e.g. 13/12/00 reads as 1900-12-13 and becomes
            // 2000-12-13.
            if (earlierRead.isValid() && !format.contains(QLatin1String("yyyy")))
                earlierRead = earlierRead.addYears(100);
            // Only dates whose old form read back correctly count; for those, any difference from
            // the new writer's text is listed.
            if (earlierRead == date && writeShortDate(date, locale) != earlier)
                changed << QStringLiteral("%1 %2").arg(locale.name(), writeShortDate(date, locale));
        }
    }
    // Each lost entry gives the locale name, the ISO date and what was read, so one failure
    // reports every case at once.
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1String("; "))));
    // Where the old form worked, it is still what is written, so that an
    // earlier version reads it.
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1String("; "))));
}

void TestUpdateReminder::olderEntryOfAFormThatDoesNotParseBack()
{
    // Bulgarian "d.MM.yy 'г.'" lost its letter to the scrambler and left a
    // stray quote: such an entry still reads as the day it was written.
    const QLocale bulgarian(QLocale::Bulgarian, QLocale::Bulgaria);
    QString format = bulgarian.dateFormat(QLocale::ShortFormat);
    format.removeIf([](QChar c) { return c.unicode() > 255; });
    const QDate day(2026, 12, 13);
    const QString older = QLocale::c().toString(day, format);
    // Confirms the premise: the C locale cannot parse this older text with its own format, so
    // readShortDate has to recover the day by another route.
    QVERIFY2(!QLocale::c().toDate(older, format).isValid(), qPrintable(older));
    QCOMPARE(readShortDate(older, bulgarian, day), day);
    // For this locale the writer now uses the ISO year-month-day form.
    QCOMPARE(writeShortDate(day, bulgarian), QStringLiteral("2026-12-13"));
}

void TestUpdateReminder::settingsThatAreNoRegularFileAreLeftAlone_data()
{
    QTest::addColumn<SpecialFiles::Kind>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("named pipe") << SpecialFiles::Kind::Pipe << false;
    QTest::newRow("link to a named pipe") << SpecialFiles::Kind::Pipe << true;
    QTest::newRow("device") << SpecialFiles::Kind::Device << false;
    QTest::newRow("link to a device") << SpecialFiles::Kind::Device << true;
    QTest::newRow("socket") << SpecialFiles::Kind::Socket << false;
    QTest::newRow("folder") << SpecialFiles::Kind::Folder << false;
}

// The settings path is a pipe, device, socket or folder, directly or through a symbolic link. The
// reminder must ask nothing, leave the node of the same kind and the link pointing at it, and
// create nothing else in the folder.
void TestUpdateReminder::settingsThatAreNoRegularFileAreLeftAlone()
{
    QFETCH(SpecialFiles::Kind, kind);
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    const QString node = dir.filePath(QStringLiteral("node"));
    // When the node cannot be made here, the row is skipped with the reason make returned.
    if (const QString why = SpecialFiles::make(kind, node); !why.isEmpty())
        QSKIP(qPrintable(QStringLiteral("cannot make the node here: %1").arg(why)));
    FakeServices fake;
    fake.services.settingsFile = node;
    if (throughLink) {
        fake.services.settingsFile = dir.filePath(QStringLiteral("vell.conf"));
        QVERIFY(QFile::link(node, fake.services.settingsFile));
    }
    runUpdateReminder(fake.services); // a pipe would block here for good

    QVERIFY(fake.messages.isEmpty());
    // The node keeps its file-type bits, so it was not replaced by a regular file.
    QCOMPARE(SpecialFiles::typeOf(node), SpecialFiles::typeBits(kind));
    if (throughLink)
        QCOMPARE(QFileInfo(fake.services.settingsFile).symLinkTarget(), node);
    // One entry for the node, two with the link: no other file may be left beside them.
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                 .size(),
        throughLink ? 2 : 1);
}

// The first run writes to a plain file, and then the path becomes a link to it. The second run, 20
// days later, asks and stores today through the link, and the link must still be a link afterwards
// rather than a regular file in its place.
void TestUpdateReminder::settingsThroughALinkStayALink()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("elsewhere/kept.conf"));
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    FakeServices fake;
    fake.services.settingsFile = target;
    runUpdateReminder(fake.services); // first run writes today
    fake.services.settingsFile = dir.filePath(QStringLiteral("vell.conf"));
    QVERIFY(QFile::link(target, fake.services.settingsFile));

    fake.today = fake.today.addDays(20);
    // No keeps the download page closed but still stores today.
    fake.answers = { QMessageBox::No };
    runUpdateReminder(fake.services);

    QCOMPARE(fake.messages.size(), 1);
    QVERIFY(QFileInfo(fake.services.settingsFile).isSymLink());
    QCOMPARE(readShortDate(storedText(fake), QLocale(), fake.today), fake.today);
}

namespace {

// The names in a folder, as the bytes they are.
QList<QByteArray> entriesOf(const QByteArray& folder)
{
    QList<QByteArray> names;
    // A folder that cannot be opened yields an empty list.
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(dir);
    }
    // Sorted so that comparisons do not depend on the order in which readdir returns names.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

void TestUpdateReminder::settingsOfAHomeNamedInOtherBytes_data()
{
    QTest::addColumn<QByteArray>("home");
    QTest::newRow("Latin-1") << QByteArray("J\xf6rg");
    QTest::newRow("cut sequence") << QByteArray("caf\xc3");
    QTest::newRow("stray continuation") << QByteArray("\x80home\xbf");
    QTest::newRow("UTF-8") << QByteArray("J\xc3\xb6rg");
}

// The program is started with such a HOME (no XDG_CONFIG_HOME): its first
// date goes into the settings file under that very folder, and nowhere else.
void TestUpdateReminder::settingsOfAHomeNamedInOtherBytes()
{
    QFETCH(QByteArray, home);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // From here on paths are raw bytes, since the home name need not decode in the file-name
    // encoding.
    const QByteArray parent = QFile::encodeName(scratch.path());
    const QByteArray homePath = parent + '/' + home;
    // Made with mkdir on the bytes, so the folder carries exactly the name under test.
    QVERIFY(::mkdir(homePath.constData(), 0700) == 0);
    // Qt cannot name these files to remove them: by their bytes.
    const auto removeHome = qScopeGuard([&] {
        ::unlink((homePath + "/.config/settings_probe.conf").constData());
        ::rmdir((homePath + "/.config").constData());
        ::rmdir(homePath.constData());
    });

    // The probe inherits this process's environment byte for byte.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // Whether the variable was set is kept apart from its value, so a variable that was set but
    // empty is restored as set.
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("HOME", homePath);
    // Without XDG_CONFIG_HOME the configuration folder comes from HOME, as .config beneath it.
    qunsetenv("XDG_CONFIG_HOME");
    QProcess probe;
    probe.start(QStringLiteral(SETTINGS_PROBE), {});
    // The environment is restored before any check, so a failed check cannot leave the changed
    // HOME behind for later tests.
    const bool finished = probe.waitForFinished(30000);
    qputenv("HOME", oldHome);
    if (hadConfig)
        qputenv("XDG_CONFIG_HOME", oldConfig);
    QVERIFY(finished);
    QCOMPARE(probe.exitCode(), 0);

    // The scratch folder may hold only the home itself, with no second home under a re-encoded
    // name, and the home only .config with the one settings file.
    QCOMPARE(entriesOf(parent), QList<QByteArray> { home });
    QCOMPARE(entriesOf(homePath), QList<QByteArray> { ".config" });
    QCOMPARE(entriesOf(homePath + "/.config"), QList<QByteArray> { "settings_probe.conf" });
    QFile settings;
    // Opened by its bytes with open and handed to QFile, which takes over closing the descriptor.
    const int fd = ::open((homePath + "/.config/settings_probe.conf").constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    QVERIFY(settings.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    const QByteArray text = settings.readAll();
    // The file must begin with the Settings group header.
    QVERIFY2(text.startsWith("[Settings]\n"), text.constData());
}

QTEST_MAIN(TestUpdateReminder)
#include "tst_updatereminder.moc"
