#include "FakeServices.h"
#include "ReminderPrompt.h"
#include "SpecialFiles.h"
#include "UpdateReminder.h"
#include "WebPages.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestUpdateReminder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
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

private:
    static QString storedText(const FakeServices& fake)
    {
        QSettings settings(fake.services.settingsFile, QSettings::IniFormat);
        return UnscrambleSetting(
            settings.value(QStringLiteral("Settings/") + ScrambleSetting("Duration")).toString());
    }
    static void store(const FakeServices& fake, const QString& plain)
    {
        QSettings settings(fake.services.settingsFile, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Settings/") + ScrambleSetting("Duration"), ScrambleSetting(plain));
    }
};

void TestUpdateReminder::scramblerRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("name") << QStringLiteral("Duration");
    QTest::newRow("short date") << QStringLiteral("12/13/26");
    QTest::newRow("latin-1 letters") << QStringLiteral("d\u00e9j\u00e0 vu \u00df");
}

void TestUpdateReminder::scramblerRoundTrip()
{
    QFETCH(QString, text);
    const QString scrambled = ScrambleSetting(text);
    QCOMPARE(UnscrambleSetting(scrambled), text);
    if (!text.isEmpty())
        QVERIFY(scrambled != text);
    // Reversed: the last character comes first.
    if (text.size() > 1)
        QCOMPARE(UnscrambleSetting(scrambled.left(1)), text.right(1));
}

void TestUpdateReminder::scramblerDropsCodesOutsideByteRange()
{
    // U+0100 and above are not single-byte characters; U+00FF shifted up
    // leaves the byte range, and so does U+0000 shifted down.
    QCOMPARE(ScrambleSetting(QStringLiteral("a\u0100b")), ScrambleSetting(QStringLiteral("ab")));
    QCOMPARE(ScrambleSetting(QStringLiteral("a\u00ffb")), ScrambleSetting(QStringLiteral("ab")));
    QCOMPARE(UnscrambleSetting(QString(QChar(0))), QString());
}

void TestUpdateReminder::reminder_data()
{
    QTest::addColumn<bool>("hasEntry");
    QTest::addColumn<int>("offsetDays");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("opensDownload");
    QTest::addColumn<bool>("storesToday");

    QTest::newRow("first run stores today, asks nothing")
        << false << 0 << QMessageBox::Yes << false << false << true;
    QTest::newRow("14 days back: quiet") << true << -14 << QMessageBox::Yes << false << false << false;
    QTest::newRow("14 days ahead: quiet") << true << 14 << QMessageBox::Yes << false << false << false;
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
    const QLocale locale;
    const QString before = locale.toString(fake.today.addDays(offsetDays), QLocale::ShortFormat);
    if (hasEntry)
        store(fake, before);
    fake.answers = { answer };

    UpdateReminder(fake.services);

    QCOMPARE(fake.messages.size(), asks ? 1 : 0);
    if (asks) {
        const MessageRequest& message = fake.messages.constFirst();
        QCOMPARE(message.text,
            QStringLiteral(
                "There maybe an update to this software available\rDo you want to check for an update?"));
        QCOMPARE(message.icon, QMessageBox::Information);
        QCOMPARE(message.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(message.defaultButton, QMessageBox::Yes);
    }
    const QList<QUrl> expectedUrls
        = opensDownload ? QList<QUrl> { QUrl(WebPages::address(WebPage::DownloadPage)) } : QList<QUrl> {};
    QCOMPARE(fake.openedUrls, expectedUrls);
    QCOMPARE(storedText(fake), storesToday ? locale.toString(fake.today, QLocale::ShortFormat) : before);
}

void TestUpdateReminder::unreadableEntryStopsWithoutWriting()
{
    FakeServices fake;
    store(fake, QStringLiteral("not a date"));
    UpdateReminder(fake.services);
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

void TestUpdateReminder::storedDateReadsBackInTheLocale()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    FakeServices fake;

    UpdateReminder(fake.services); // first run writes today
    QCOMPARE(readShortDate(storedText(fake), QLocale(), fake.today), fake.today);

    fake.today = fake.today.addDays(1);
    UpdateReminder(fake.services);
    QVERIFY2(fake.messages.isEmpty(), "a stored date must read back as the day it was written");

    fake.today = fake.today.addDays(20);
    UpdateReminder(fake.services);
    QCOMPARE(fake.messages.size(), 1);
}

void TestUpdateReminder::unwritableSettingsDoNotStopTheCaller()
{
    FakeServices fake;
    fake.services.settingsFile = QStringLiteral("/proc/vell-cannot-write-here/vell.conf");
    UpdateReminder(fake.services);
    QVERIFY(fake.messages.isEmpty());
}

void TestUpdateReminder::dateReadsBackInEveryLocale()
{
    const QList<QDate> dates { { 2026, 12, 31 }, { 2029, 1, 1 }, { 2019, 7, 9 }, { 2030, 2, 28 },
        { 2000, 12, 13 } };
    const QList<QLocale> locales
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(locales.size() > 300);
    QStringList lost;
    QStringList changed;
    for (const QLocale& locale : locales) {
        // The form of earlier versions: the short format without characters
        // beyond a single byte, the nearest century for a two-digit year.
        QString format = locale.dateFormat(QLocale::ShortFormat);
        format.removeIf([](QChar c) { return c.unicode() > 255; });
        for (const QDate& date : dates) {
            const QString stored = ScrambleSetting(writeShortDate(date, locale));
            // Read back a year on, as a later run would.
            const QDate read = readShortDate(UnscrambleSetting(stored), locale, date.addYears(1));
            if (read != date)
                lost << QStringLiteral("%1 %2: %3")
                            .arg(locale.name(), date.toString(Qt::ISODate), read.toString());

            const QString earlier = QLocale::c().toString(date, format);
            QDate earlierRead = QLocale::c().toDate(earlier, format);
            if (earlierRead.isValid() && !format.contains(QLatin1String("yyyy")))
                earlierRead = earlierRead.addYears(100);
            if (earlierRead == date && writeShortDate(date, locale) != earlier)
                changed << QStringLiteral("%1 %2").arg(locale.name(), writeShortDate(date, locale));
        }
    }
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
    QVERIFY2(!QLocale::c().toDate(older, format).isValid(), qPrintable(older));
    QCOMPARE(readShortDate(older, bulgarian, day), day);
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

void TestUpdateReminder::settingsThatAreNoRegularFileAreLeftAlone()
{
    QFETCH(SpecialFiles::Kind, kind);
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    const QString node = dir.filePath(QStringLiteral("node"));
    if (const QString why = SpecialFiles::make(kind, node); !why.isEmpty())
        QSKIP(qPrintable(QStringLiteral("cannot make the node here: %1").arg(why)));
    FakeServices fake;
    fake.services.settingsFile = node;
    if (throughLink) {
        fake.services.settingsFile = dir.filePath(QStringLiteral("vell.conf"));
        QVERIFY(QFile::link(node, fake.services.settingsFile));
    }
    UpdateReminder(fake.services); // a pipe would block here for good

    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(SpecialFiles::typeOf(node), SpecialFiles::typeBits(kind));
    if (throughLink)
        QCOMPARE(QFileInfo(fake.services.settingsFile).symLinkTarget(), node);
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                 .size(),
        throughLink ? 2 : 1);
}

void TestUpdateReminder::settingsThroughALinkStayALink()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("elsewhere/kept.conf"));
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    FakeServices fake;
    fake.services.settingsFile = target;
    UpdateReminder(fake.services); // first run writes today
    fake.services.settingsFile = dir.filePath(QStringLiteral("vell.conf"));
    QVERIFY(QFile::link(target, fake.services.settingsFile));

    fake.today = fake.today.addDays(20);
    fake.answers = { QMessageBox::No };
    UpdateReminder(fake.services);

    QCOMPARE(fake.messages.size(), 1);
    QVERIFY(QFileInfo(fake.services.settingsFile).isSymLink());
    QCOMPARE(readShortDate(storedText(fake), QLocale(), fake.today), fake.today);
}

QTEST_MAIN(TestUpdateReminder)
#include "tst_updatereminder.moc"
