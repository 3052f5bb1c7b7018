/*
 * Checks how the program settles on a language and loads its translations. The system choice is
 * read in a separate probe program, started with its own LANGUAGE, LC_ALL, LC_MESSAGES and LANG. A
 * kept choice is the Language value of the [General] group in an INI file, which
 * Languages::chosen, keep and kept read and write in one temporary folder shared by all tests.
 * Translation::use then installs a language, and the test reads back the default locale and texts
 * through QCoreApplication::translate. Each translationsLoad row ends by going back to English, so
 * the next row starts from English.
 */
#include "Languages.h"
#include "Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void systemLanguage_data();
    void systemLanguage();
    void keptChoice_data();
    void keptChoice();
    void keepingLeavesOtherValues();
    void keepingRefusesWhatIsNoFile();
    void translationsLoad_data();
    void translationsLoad();

private:
    // Lives as long as the test object, so files stay between rows; each row names its own file to
    // keep rows apart.
    QTemporaryDir m_dir;
};

// An empty cell means the variable is unset. The expected codes show the mapping: a region falls
// back to its bare language (de_AT to de), any Portuguese to pt_BR, any Chinese to zh_CN, and a
// language without a translation, C or nothing at all to en.
void LanguagesTest::systemLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected");

    QTest::newRow("German from LANG") << ""
                                      << ""
                                      << ""
                                      << "de_DE.UTF-8"
                                      << "de";
    QTest::newRow("Austrian German falls back to German") << ""
                                                          << ""
                                                          << ""
                                                          << "de_AT.UTF-8"
                                                          << "de";
    QTest::newRow("Canadian French") << ""
                                     << ""
                                     << ""
                                     << "fr_CA.UTF-8"
                                     << "fr";
    QTest::newRow("Mexican Spanish") << ""
                                     << ""
                                     << ""
                                     << "es_MX.UTF-8"
                                     << "es";
    QTest::newRow("Brazilian Portuguese") << ""
                                          << ""
                                          << ""
                                          << "pt_BR.UTF-8"
                                          << "pt_BR";
    QTest::newRow("Portuguese of Portugal is Brazilian") << ""
                                                         << ""
                                                         << ""
                                                         << "pt_PT.UTF-8"
                                                         << "pt_BR";
    QTest::newRow("Russian") << ""
                             << ""
                             << ""
                             << "ru_RU.UTF-8"
                             << "ru";
    QTest::newRow("Chinese of China") << ""
                                      << ""
                                      << ""
                                      << "zh_CN.UTF-8"
                                      << "zh_CN";
    QTest::newRow("Chinese of Taiwan is Simplified") << ""
                                                     << ""
                                                     << ""
                                                     << "zh_TW.UTF-8"
                                                     << "zh_CN";
    QTest::newRow("Arabic of Egypt") << ""
                                     << ""
                                     << ""
                                     << "ar_EG.UTF-8"
                                     << "ar";
    QTest::newRow("British English") << ""
                                     << ""
                                     << ""
                                     << "en_GB.UTF-8"
                                     << "en";
    QTest::newRow("Japanese has no translation") << ""
                                                 << ""
                                                 << ""
                                                 << "ja_JP.UTF-8"
                                                 << "en";
    QTest::newRow("C locale") << ""
                              << ""
                              << ""
                              << "C"
                              << "en";
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "en";
    QTest::newRow("LC_ALL before LANG") << ""
                                        << "ru_RU.UTF-8"
                                        << ""
                                        << "de_DE.UTF-8"
                                        << "ru";
    QTest::newRow("LC_MESSAGES before LANG") << ""
                                             << ""
                                             << "fr_FR.UTF-8"
                                             << "de_DE.UTF-8"
                                             << "fr";
    QTest::newRow("LC_ALL before LC_MESSAGES") << ""
                                               << "es_ES.UTF-8"
                                               << "fr_FR.UTF-8"
                                               << ""
                                               << "es";
    // LANGUAGE wins over the locale variables even when LANG names a language that has a
    // translation.
    QTest::newRow("LANGUAGE before the locale") << "ar"
                                                << ""
                                                << ""
                                                << "de_DE.UTF-8"
                                                << "ar";
    // LANGUAGE is a colon-separated list tried from the left: ja and it have no translation, and
    // zh_TW then maps to zh_CN.
    QTest::newRow("LANGUAGE list skips what has no translation") << "ja:it:zh_TW"
                                                                 << ""
                                                                 << ""
                                                                 << "en_US.UTF-8"
                                                                 << "zh_CN";
    // The first usable entry wins even though both have a translation; pt maps to pt_BR the same
    // way pt_PT does.
    QTest::newRow("LANGUAGE list in its order") << "pt:de"
                                                << ""
                                                << ""
                                                << "ru_RU.UTF-8"
                                                << "pt_BR";
}

// The choice is made in a child process, so each row gets its own environment while this process's
// environment stays untouched.
void LanguagesTest::systemLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, expected);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QList<std::pair<QString, QString>> variables { { QStringLiteral("LANGUAGE"), language },
        { QStringLiteral("LC_ALL"), lcAll }, { QStringLiteral("LC_MESSAGES"), lcMessages },
        { QStringLiteral("LANG"), lang } };
    // Each variable is removed first so that a value from the runner's own environment cannot leak
    // into a row, and an empty cell leaves it unset rather than set to an empty string.
    for (const auto& [name, value] : variables) {
        environment.remove(name);
        if (!value.isEmpty())
            environment.insert(name, value);
    }
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(LANGUAGE_PROBE), {});
    // Fails if the probe cannot start or runs past 30 seconds.
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    // The whole standard output must equal the code, so the probe prints the code alone with no
    // line break.
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()), expected);
}

// A null byte array means no settings file is written at all.
void LanguagesTest::keptChoice_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("expected");

    // The system says German in every row.
    QTest::newRow("no settings file") << QByteArray() << "de";
    QTest::newRow("kept French") << QByteArray("[General]\nLanguage=fr\n") << "fr";
    QTest::newRow("kept English over the system") << QByteArray("[General]\nLanguage=en\n") << "en";
    QTest::newRow("kept Brazilian Portuguese") << QByteArray("[General]\nLanguage=pt_BR\n") << "pt_BR";
    QTest::newRow("kept Arabic beside other values")
        << QByteArray("[Results]\nKeep=true\n\n[General]\nLanguage=ar\n") << "ar";
    // A kept value counts only if it is one of the codes the program offers, spelled in exactly
    // the same case and found under [General]. Otherwise the system list decides.
    QTest::newRow("unknown code ignored") << QByteArray("[General]\nLanguage=xx\n") << "de";
    QTest::newRow("Portuguese of Portugal is no kept code")
        << QByteArray("[General]\nLanguage=pt_PT\n") << "de";
    QTest::newRow("code in other case ignored") << QByteArray("[General]\nLanguage=FR\n") << "de";
    QTest::newRow("empty code ignored") << QByteArray("[General]\nLanguage=\n") << "de";
    QTest::newRow("in another section ignored") << QByteArray("[Results]\nLanguage=fr\n") << "de";
}

void LanguagesTest::keptChoice()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, expected);

    // The file is named after the row's data tag, so each row gets a fresh file in the shared
    // folder.
    const QString file
        = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".conf"));
    // QByteArray() is null, so the "no settings file" row creates no file, which is not the same
    // as an empty one.
    if (!settings.isNull()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(settings);
    }
    // The system list here starts with the hyphenated "de-DE", and every fallback row expects it
    // to resolve to "de".
    QCOMPARE(Languages::chosen(file, { QStringLiteral("de-DE"), QStringLiteral("de") }), expected);
}

// keep must change only the Language value. Another group, and a value starting with a brace, must
// read back through QSettings exactly as written.
void LanguagesTest::keepingLeavesOtherValues()
{
    const QString file = m_dir.filePath(QStringLiteral("kept.conf"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[Results]\nKeep=true\n\n[Settings]\nnaypa={7\n");
    }
    // keep returns true for a code it accepts and false for "xx", and the refused call leaves the
    // earlier zh_CN in place.
    QVERIFY(Languages::keep(file, QStringLiteral("zh_CN")));
    QVERIFY(!Languages::keep(file, QStringLiteral("xx")));
    QCOMPARE(Languages::kept(file), QStringLiteral("zh_CN"));

    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray content = written.readAll();
    // The raw text is checked so that the group and key are written literally as [General] and
    // Language.
    QVERIFY2(content.contains("[General]\nLanguage=zh_CN\n"), content.constData());
    const QSettings settings(file, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Results/Keep")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("Settings/naypa")).toString(), QStringLiteral("{7"));
}

// A folder and a named pipe at the settings path. keep refuses both, kept returns an empty string,
// and chosen falls back to the system list.
void LanguagesTest::keepingRefusesWhatIsNoFile()
{
    const QString folder = m_dir.filePath(QStringLiteral("folder.conf"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!Languages::keep(folder, QStringLiteral("fr")));
    QCOMPARE(Languages::kept(folder), QString());

    // A reader of a named pipe would wait for a writer for good.
    const QString pipe = m_dir.filePath(QStringLiteral("pipe.conf"));
    // mkfifo returns 0 on success; mode 0600 gives the owner read and write only.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(!Languages::keep(pipe, QStringLiteral("fr")));
    QCOMPARE(Languages::kept(pipe), QString());
    // With nothing readable kept, the first system entry, ru, is the result.
    QCOMPARE(Languages::chosen(pipe, { QStringLiteral("ru") }), QStringLiteral("ru"));
}

// Columns are the code asked for, the code then in use, the default QLocale language, the English
// one-result text (empty skips the plural check) and Qt's own Cancel text.
void LanguagesTest::translationsLoad_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expectedCode");
    QTest::addColumn<QLocale::Language>("locale");
    QTest::addColumn<QString>("oneKept");
    QTest::addColumn<QString>("qtCancel");

    // English plural forms come from the English file; Qt's own texts from
    // Qt's translations of the language.
    QTest::newRow("German") << "de"
                            << "de" << QLocale::German << ""
                            << "Abbrechen";
    // After German, so that a German locale or Qt text left behind shows.
    QTest::newRow("English") << "en"
                             << "en" << QLocale::English << "1 result kept"
                             << "Cancel";
    QTest::newRow("Russian") << "ru"
                             << "ru" << QLocale::Russian << ""
                             << "Отмена";
    QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                          << "pt_BR" << QLocale::Portuguese << ""
                                          << "Cancelar";
    // An unknown code still makes use() succeed, but it falls back to English in every respect.
    QTest::newRow("unknown speaks English") << "xx"
                                            << "en" << QLocale::English << "1 result kept"
                                            << "Cancel";
}

void LanguagesTest::translationsLoad()
{
    QFETCH(QString, code);
    QFETCH(QString, expectedCode);
    QFETCH(QLocale::Language, locale);
    QFETCH(QString, oneKept);
    QFETCH(QString, qtCancel);

    // use() must succeed for every row, the unknown code included.
    QVERIFY(Translation::use(code));
    QCOMPARE(Translation::current(), expectedCode);
    // English keeps a system locale without a language (C) as it is.
    if (locale != QLocale::English || QLocale::system().language() != QLocale::C)
        QCOMPARE(QLocale().language(), locale);
    else
        QCOMPARE(QLocale().language(), QLocale::C);
    // The QPlatformTheme context belongs to Qt's own catalogue, so this shows Qt's translations
    // were loaded along with the program's.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    // For English, counts 1 and 2 must pick the singular and plural forms through the English file
    // rather than echo the source text.
    if (!oneKept.isEmpty()) {
        QCOMPARE(QCoreApplication::translate("ResultsWindow", "%n result(s) kept", nullptr, 1), oneKept);
        QCOMPARE(QCoreApplication::translate("ResultsWindow", "%n result(s) kept", nullptr, 2),
            QStringLiteral("2 results kept"));
    }
    // Going back to English keeps a later row or test from starting in this row's language; the
    // return value is not checked.
    Translation::use(QStringLiteral("en"));
}

// A GUI-less main: only a QCoreApplication is created, which is enough for translators, locales
// and settings.
QTEST_GUILESS_MAIN(LanguagesTest)
#include "tst_languages.moc"
