/*
 * Drives a main window built on FakeServices through language switches. The fake answers the
 * language dialog with languageAnswer, where empty means cancel, and records each code the dialog
 * was opened with in languageRequests. The tests check that visible texts change at once and come
 * back unchanged, that the choice is kept in the settings file, and that menu access keys stay
 * unique. They also check that Arabic turns layouts, Twips placements, rich text boxes and RTF
 * output right to left, that the language dialog lists every language in its own words, and that
 * an open questionnaire keeps its answers and place. init and cleanup put the program back in
 * English around each test and rebuild the window.
 */
#include "Draws.h"
#include "EnneagramRun.h"
#include "EnneagramTexts.h"
#include "FakeServices.h"
#include "LanguageDialog.h"
#include "Languages.h"
#include "MainWindow.h"
#include "QuestionsWindow.h"
#include "ReportView.h"
#include "Startup.h"
#include "TestSupport.h"
#include "Translation.h"
#include "Twips.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <functional>

namespace {

// English comes first, so mid(1) gives every language to switch to. The order matches the list the
// language dialog shows.
const QStringList AllLanguages { "en", "de", "fr", "es", "pt_BR", "ru", "zh_CN", "ar" };

// The access key of a caption: the character after a single "&".
QChar accessKey(const QString& caption)
{
    // "&&" stands for a literal ampersand, so the search resumes two characters on. For "Save &&
    // &Quit", the pair at index 5 is skipped and the & at 8 yields 'q'. The key is lowered so that
    // F and f clash, and a trailing lone & gives a null QChar.
    for (qsizetype at = caption.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(QLatin1Char('&'), at + 2)) {
        if (caption.at(at + 1) != QLatin1Char('&'))
            return caption.at(at + 1).toLower();
    }
    return {};
}

// Where a key is given twice among the captions: "F: &File, &Fenster". A
// caption still in English (skip: its translation is not in yet) holds no
// key of the language.
QString repeatedKeys(const QList<QAction*>& actions, const QStringList& skip = {})
{
    // Captions are grouped by key, leaving out separators, captions without a key, and skipped
    // captions. The result is empty when no key repeats, and callers compare only against empty,
    // since QHash gives no fixed order.
    QHash<QChar, QStringList> byKey;
    for (const QAction* action : actions) {
        const QChar key = accessKey(action->text());
        if (!action->isSeparator() && !key.isNull() && !skip.contains(action->text()))
            byKey[key].append(action->text());
    }
    QStringList repeated;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1)
            repeated.append(QStringLiteral("%1: %2").arg(it.key(), it.value().join(QStringLiteral(", "))));
    }
    return repeated.join(QStringLiteral("; "));
}

// An English text of the main window's menus that the language has no
// translation of yet: the translators are given new texts at the end of
// each round.
bool awaitsTranslation(const QString& english)
{
    // A text counts as untranslated only when both the MenuBars and MainWindow contexts return it
    // unchanged; translate takes the source as a char pointer, hence the UTF-8 bytes.
    const QByteArray source = english.toUtf8();
    return QCoreApplication::translate("MenuBars", source.constData()) == english
        && QCoreApplication::translate("MainWindow", source.constData()) == english;
}

// The texts a reader sees on the main window, by where they stand.
QStringList visibleTexts(const MainWindow& window)
{
    // Menu texts come first, depth first with each submenu's entries right after its own entry.
    // Then come four label texts, two button texts and an accessible name, so exactly seven follow
    // the menus.
    QStringList texts;
    // A std::function is needed so that the lambda can call itself for submenus.
    const std::function<void(const QList<QAction*>&)> addMenus = [&](const QList<QAction*>& actions) {
        for (const QAction* action : actions) {
            texts.append(action->text());
            if (action->menu())
                addMenus(action->menu()->actions());
        }
    };
    addMenus(window.menuBar()->actions());
    for (const char* name : { "lblCaptions(0)", "lblCaptions(1)", "lblCaptions(9)", "lblURL" })
        texts.append(window.findChild<QLabel*>(name)->text());
    for (const char* name : { "cmdCallMainForm(0)", "cmdExit" })
        texts.append(window.findChild<QPushButton*>(name)->text());
    texts.append(window.findChild<QLabel*>("picIcon(1)")->accessibleName());
    return texts;
}

} // namespace

class TestLanguageSwitch : public QObject
{
    Q_OBJECT

private slots:
    // QStandardPaths test mode sends standard locations to test folders instead of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void switchingSpeaksAtOnceAndIsKept_data();
    void switchingSpeaksAtOnceAndIsKept();
    void cancellingChangesNothing();
    void accessKeysUniqueInEveryMenu_data();
    void accessKeysUniqueInEveryMenu();
    void arabicLaysOutRightToLeft();
    void twipsPlacesMirrorRightToLeft_data();
    void twipsPlacesMirrorRightToLeft();
    void reportsReadFromTheRightInArabic_data();
    void reportsReadFromTheRightInArabic();
    void dialogListsEveryLanguageInItsOwnWords();
    void questionnaireKeepsItsPlace_data();
    void questionnaireKeepsItsPlace();

private:
    std::unique_ptr<FakeServices> m_fake;
    std::unique_ptr<MainWindow> m_window;
};

// English is set before the window is built, so each test starts from English texts.
void TestLanguageSwitch::init()
{
    useLanguage(QStringLiteral("en"));
    m_fake = std::make_unique<FakeServices>();
    m_window = std::make_unique<MainWindow>(m_fake->services);
    m_window->show();
}

// The window goes before the services it was built with, and English is restored for the next
// test.
void TestLanguageSwitch::cleanup()
{
    m_window.reset();
    m_fake.reset();
    useLanguage(QStringLiteral("en"));
}

// English is the starting language, so only the others are switched to.
void TestLanguageSwitch::switchingSpeaksAtOnceAndIsKept_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& code : AllLanguages.mid(1))
        QTest::newRow(qPrintable(code)) << code;
}

void TestLanguageSwitch::switchingSpeaksAtOnceAndIsKept()
{
    QFETCH(QString, language);
    // The English baseline is taken before any switch, to compare element by element afterwards.
    const QStringList english = visibleTexts(*m_window);
    // The menus' texts come first.
    const int menuTextCount = english.size() - 7;

    // The fake dialog returns this code. The single request recorded, "en", shows the dialog was
    // opened with the language in use.
    m_fake->languageAnswer = language;
    m_window->findChild<QAction*>("actSwitchLanguage")->trigger();
    QCOMPARE(m_fake->languageRequests, QStringList { "en" });
    QCOMPARE(Translation::current(), language);
    // The choice is written to the settings file at once, not on exit.
    QCOMPARE(Languages::kept(m_fake->services.settingsFile), language);

    // Qt tells the widgets of a new language by a posted event.
    QCoreApplication::sendPostedEvents();
    // Counts must match so that the same index names the same widget in both lists.
    const QStringList translated = visibleTexts(*m_window);
    QCOMPARE(translated.size(), english.size());
    for (int i = 0; i < english.size(); ++i) {
        // Separators, and the names that stay as they are.
        if (english.at(i).isEmpty() || english.at(i) == QLatin1String("Vell Color Test"))
            continue;
        // Only menu texts may still await translation; every label and button text must change.
        if (i < menuTextCount && awaitsTranslation(english.at(i)))
            continue;
        QVERIFY2(translated.at(i) != english.at(i), qPrintable(english.at(i)));
    }
    // The captions must be the ones the translator gives now, which shows they are re-read rather
    // than merely altered.
    QCOMPARE(m_window->findChild<QAction*>("actSwitchLanguage")->text(),
        QCoreApplication::translate("MenuBars", "Switch Application &Language..."));
    QCOMPARE(m_window->findChild<QPushButton*>("cmdExit")->text(),
        QCoreApplication::translate("MainWindow", "&Exit"));

    // And back: the English texts are those of the start.
    m_fake->languageAnswer = QStringLiteral("en");
    // Switching back must give exactly the start texts, so nothing stays in the earlier language
    // and English is kept again.
    m_window->findChild<QAction*>("actSwitchLanguage")->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(visibleTexts(*m_window), english);
    QCOMPARE(Languages::kept(m_fake->services.settingsFile), QStringLiteral("en"));
}

// With an empty answer the dialog counts as cancelled: it is still opened, with "de" as the
// current code, but language, texts and kept value stay German.
void TestLanguageSwitch::cancellingChangesNothing()
{
    m_fake->languageAnswer = QStringLiteral("de");
    m_window->findChild<QAction*>("actSwitchLanguage")->trigger();
    QCoreApplication::sendPostedEvents();
    const QStringList german = visibleTexts(*m_window);

    m_fake->languageAnswer.clear();
    m_window->findChild<QAction*>("actSwitchLanguage")->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_fake->languageRequests, QStringList({ "en", "de" }));
    QCOMPARE(Translation::current(), QStringLiteral("de"));
    QCOMPARE(visibleTexts(*m_window), german);
    QCOMPARE(Languages::kept(m_fake->services.settingsFile), QStringLiteral("de"));
}

void TestLanguageSwitch::accessKeysUniqueInEveryMenu_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& code : AllLanguages)
        QTest::newRow(qPrintable(code)) << code;
}

// English captions are gathered from every action before the switch. In another language a caption
// still in English is skipped, since its key may clash with translated ones.
void TestLanguageSwitch::accessKeysUniqueInEveryMenu()
{
    QFETCH(QString, language);
    QStringList englishCaptions;
    for (const QAction* action : m_window->findChildren<QAction*>())
        englishCaptions.append(action->text());
    useLanguage(language);
    QCoreApplication::sendPostedEvents();
    QStringList untranslated;
    // In English nothing is skipped, so every key must be unique.
    if (language != QLatin1String("en")) {
        for (const QString& caption : std::as_const(englishCaptions)) {
            if (awaitsTranslation(caption))
                untranslated.append(caption);
        }
    }

    const QList<QAction*> bar = m_window->menuBar()->actions();
    // At least two top-level menus are needed for the bar check to mean anything.
    QVERIFY(bar.size() >= 2);
    QCOMPARE(repeatedKeys(bar, untranslated), QString());
    // Every menu and submenu of the bar.
    QList<const QAction*> menus(bar.cbegin(), bar.cend());
    // The list grows while it is walked, which gives a breadth-first pass over every submenu. An
    // index is used because appending during a range-for would invalidate its iterators.
    for (qsizetype i = 0; i < menus.size(); ++i) {
        const QAction* menu = menus.at(i);
        if (!menu->menu())
            continue;
        // An empty menu fails with its caption as the message.
        QVERIFY2(!menu->menu()->actions().isEmpty(), qPrintable(menu->text()));
        const QString repeated = repeatedKeys(menu->menu()->actions(), untranslated);
        QVERIFY2(repeated.isEmpty(), qPrintable(menu->text() + QStringLiteral(" — ") + repeated));
        for (const QAction* entry : menu->menu()->actions())
            menus.append(entry);
    }
}

// Arabic turns the application and existing widgets right to left and makes the default locale
// Arabic. French must turn them back.
void TestLanguageSwitch::arabicLaysOutRightToLeft()
{
    m_fake->languageAnswer = QStringLiteral("ar");
    m_window->findChild<QAction*>("actSwitchLanguage")->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(m_window->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(m_window->findChild<QPushButton*>("cmdExit")->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(QLocale().language(), QLocale::Arabic);

    m_fake->languageAnswer = QStringLiteral("fr");
    m_window->findChild<QAction*>("actSwitchLanguage")->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(m_window->layoutDirection(), Qt::LeftToRight);
}

void TestLanguageSwitch::twipsPlacesMirrorRightToLeft_data()
{
    QTest::addColumn<bool>("placedInArabic");
    QTest::newRow("placed left to right, then mirrored") << false;
    QTest::newRow("placed right to left") << true;
}

// Mirrored, a widget's x becomes its parent's width minus its left minus its width. The frame
// placed 600 twips from the left and 3000 wide ends 600 twips from the right, while the children
// mirror within the frame's own width. Tops and sizes never change.
void TestLanguageSwitch::twipsPlacesMirrorRightToLeft()
{
    QFETCH(bool, placedInArabic);
    // In the second row the widgets are placed while Arabic is already in use, so they start
    // mirrored.
    if (placedInArabic)
        useLanguage(QStringLiteral("ar"));

    QWidget window;
    window.resize(Twips::size(6000, 3000));
    auto* frame = new QWidget(&window);
    Twips::place(frame, 600, 300, 3000, 2000);
    auto* button = new QPushButton(QStringLiteral("OK"), frame);
    Twips::place(button, 120, 240, 1200, 400);
    auto* label = new QLabel(QStringLiteral("Label"), frame);
    label->resize(Twips::size(900, 300));
    // move changes only the place; the size set by resize stays.
    Twips::move(label, 1500, 900);
    window.show();

    const int frameLeft = Twips::toPixels(600);
    const int frameWidth = Twips::toPixels(3000);
    const int buttonWidth = Twips::toPixels(1200);
    const int labelWidth = Twips::toPixels(900);
    const auto check = [&](bool mirrored) {
        QCOMPARE(frame->x(), mirrored ? window.width() - frameLeft - frameWidth : frameLeft);
        QCOMPARE(
            button->x(), mirrored ? frameWidth - Twips::toPixels(120) - buttonWidth : Twips::toPixels(120));
        QCOMPARE(
            label->x(), mirrored ? frameWidth - Twips::toPixels(1500) - labelWidth : Twips::toPixels(1500));
        // Heights and tops do not move; sizes stay.
        QCOMPARE(frame->geometry().top(), Twips::toPixels(300));
        QCOMPARE(button->size(), Twips::size(1200, 400));
    };
    // Starting places: mirrored only when placed under Arabic.
    check(placedInArabic);

    // For the first row the order runs en, ar, ar, en; for the second, ar, de, ru, ar. Each
    // crossing of direction mirrors once.
    useLanguage(placedInArabic ? QStringLiteral("de") : QStringLiteral("ar"));
    check(!placedInArabic);
    // A change that keeps the direction moves nothing.
    useLanguage(placedInArabic ? QStringLiteral("ru") : QStringLiteral("ar"));
    check(!placedInArabic);
    // Back in the starting direction the places are the original ones, so repeated mirroring does
    // not drift.
    useLanguage(placedInArabic ? QStringLiteral("ar") : QStringLiteral("en"));
    check(placedInArabic);
}

void TestLanguageSwitch::reportsReadFromTheRightInArabic_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("Arabic") << "ar" << true;
    QTest::newRow("Chinese") << "zh_CN" << false;
    QTest::newRow("English") << "en" << false;
}

// The box is filled before the switch, so an existing box must change direction. The RTF output
// marks right-to-left paragraphs with \rtlpar\qr and the document with \rtldoc for Arabic only.
void TestLanguageSwitch::reportsReadFromTheRightInArabic()
{
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);

    RichTextBox box;
    box.insertRuns({ { true, 0x0000FF, QStringLiteral("Vell Enneagram\r\n") },
        { false, 0x000000, QStringLiteral("نمط شخصيتك هو 4") } });
    useLanguage(language);
    QCOMPARE(
        box.document()->defaultTextOption().textDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const QByteArray rtf = toRtf(box);
    QCOMPARE(rtf.contains("\\rtlpar\\qr"), rightToLeft);
    QCOMPARE(rtf.contains("\\rtldoc"), rightToLeft);

    // A box made while Arabic is in use reads from the right as well.
    RichTextBox later;
    // The default direction also holds for boxes created after the switch.
    QCOMPARE(later.document()->defaultTextOption().textDirection(),
        rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

// The dialog preselects the code it is given. Names must appear in AllLanguages order, each in its
// own language.
void TestLanguageSwitch::dialogListsEveryLanguageInItsOwnWords()
{
    LanguageDialog dialog(QStringLiteral("ru"), m_window.get());
    dialog.show();
    auto* list = dialog.findChild<QListView*>("lstLanguages");
    QVERIFY(list);
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names.append(list->model()->index(row, 0).data().toString());
    QCOMPARE(names,
        QStringList({ "English", "Deutsch", "Français", "Español", "Português (Brasil)", "Русский",
            "中文(简体)", "العربية" }));
    QCOMPARE(dialog.chosen(), QStringLiteral("ru"));

    // Row 4 is the fifth entry, Português (Brasil), so OK must yield pt_BR.
    list->setCurrentIndex(list->model()->index(4, 0));
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.chosen(), QStringLiteral("pt_BR"));

    LanguageDialog cancelled(QStringLiteral("zh_CN"), m_window.get());
    cancelled.show();
    // Before Cancel, chosen is the code the dialog was opened with.
    QCOMPARE(cancelled.chosen(), QStringLiteral("zh_CN"));
    QTest::mouseClick(cancelled.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    QCOMPARE(cancelled.result(), int(QDialog::Rejected));
}

void TestLanguageSwitch::questionnaireKeepsItsPlace_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& code : AllLanguages.mid(1))
        QTest::newRow(qPrintable(code)) << code;
}

// A fixed seed gives the same drawn questions on every run; the window and the test share one run.
void TestLanguageSwitch::questionnaireKeepsItsPlace()
{
    QFETCH(QString, language);
    const EnneagramModule tables {};
    SeededRandom random(5);
    auto run = std::make_shared<EnneagramRun>(EnneagramRun::drawn(tables, random, QDateTime()));
    auto* window = new QuestionsWindow(*m_window, run);
    window->show();
    // Seven answers and a step back: the seventh question is on show, with
    // "No" picked in place of its recorded "Yes" and not yet sent.
    for (int i = 0; i < 7; ++i) {
        // i % 3 cycles the answer index 0, 1, 2, so the seventh answer (i = 6) is index 0, the one
        // optAnswer(0) shows.
        run->select(i % 3);
        window->next();
    }
    window->back();
    // Picking No changes the run's selection without recording it as an answer.
    QVERIFY(TestSupport::click(window, QStringLiteral("optAnswer(1)")));
    QCOMPARE(run->selected(), EnneagramRun::No);
    // Order, answers, position and the English captions are taken before the switch, to be
    // compared after it.
    const QuestionOrder order = run->order();
    const GivenAnswers answers = run->answers();
    const int position = run->position();
    const QString englishCounter = window->findChild<QLabel*>("lblQNo")->text();
    const QString englishNext = window->findChild<QPushButton*>("cmdNext")->text();
    const QString englishYes = window->findChild<QRadioButton*>("optAnswer(0)")->text();

    useLanguage(language);
    QCoreApplication::sendPostedEvents();

    QCOMPARE(run->order(), order);
    QCOMPARE(run->answers(), answers);
    QCOMPARE(run->position(), position);
    QCOMPARE(run->selected(), EnneagramRun::No);
    QVERIFY(window->findChild<QRadioButton*>("optAnswer(1)")->isChecked());
    // The question text is reloaded in the new language for the same question, not kept in
    // English.
    QCOMPARE(window->findChild<QPlainTextEdit*>("txtQuestions")->toPlainText(),
        enneagramTexts(language).questions.at(run->questionAt(position)).text);
    QVERIFY(window->findChild<QLabel*>("lblQNo")->text() != englishCounter);
    QVERIFY(window->findChild<QPushButton*>("cmdNext")->text() != englishNext);
    QVERIFY(window->findChild<QRadioButton*>("optAnswer(0)")->text() != englishYes);
    QCOMPARE(
        window->windowTitle(), QCoreApplication::translate("QuestionsWindow", "Vell Enneagram Software"));

    // Going on answers the same question the user was at.
    window->next();
    // The unsent No is the one recorded, and the run moves one place on.
    QCOMPARE(run->answers().at(position), QStringLiteral("No"));
    QCOMPARE(run->position(), position + 1);
    window->close();
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
