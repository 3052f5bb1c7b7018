/*
 * Drives the graphology test's two windows, the subject-details form and the step-by-step wizard,
 * inside the real main window through a GraphologyFixture, clicking their controls and checking
 * what each window shows, opens or reports. Fake services on the fixture record opened links,
 * message boxes and save requests, and hand back scripted answers, so the tests read f.fake's
 * lists instead of real dialogs. Wizard tests usually open the wizard and then call choose once
 * per step, which ticks options and moves on; showsStep then checks that only the current page is
 * on show. Language tests call useLanguage and flush posted events before reading the texts again.
 */
#include "ExplainWindow.h"
#include "GraphologyFixture.h"
#include "LanguageTexts.h"
#include "Look.h"
#include "ReportView.h"
#include "Startup.h"
#include "Translation.h"
#include "Twips.h"
#include "WebPages.h"
#include "WizardSteps.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>

// The subject-details window and the wizard, driven through their controls
// inside the real main window.
class TestGraphologyWindows : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each private slot as one test function; a slot named X_data fills a table, and X
    // then runs once per row, reading its columns with QFETCH.
    void subjectDetails();
    void validation_data();
    void validation();
    void unreadableInterpretations_data();
    void unreadableInterpretations();
    void closing_data();
    void closing();

    // Tests of the wizard itself: page layout, Back and Next, the empty-choice message, changing
    // earlier choices, and keeping the work across redraws and language switches.
    void wizardPages();
    void navigation();
    void nothingChosen();
    void reRecording();
    void renderingAgainKeepsTheWork();
    void languageSwitchKeepsTheWork_data();
    void languageSwitchKeepsTheWork();
    void subjectDetailsFollowTheLanguage_data();
    void subjectDetailsFollowTheLanguage();
    void explanationBesideThePictures();

    // Tests of the end of a run: the report in the result box, starting again, and writing the
    // report to files.
    void reportAndRestart();
    void save();
    void savedPdfSaysItsFooterOnce();
};

namespace {

// Gives the feature's page stem from the feature table; wizardPages puts "fra" before it for the
// frame's object name and uses it inside "pic<stem>(i)" for picture names.
QString pageName(int feature)
{
    return QLatin1String(Features::at(feature).page);
}

// Converts a rectangle given in twips to pixels by converting each of the four numbers on its own,
// so the width is not derived from two rounded edges.
QRect twips(int left, int top, int width, int height)
{
    return { Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height) };
}

// Joins the text of every run with nothing in between, dropping only the formatting; the report's
// "\r\n" breaks come through as written, which the searches in reportAndRestart rely on. An empty
// list gives an empty string.
QString plainText(const Runs& runs)
{
    QString text;
    for (const Run& run : runs)
        text += run.text;
    return text;
}

// Whether the current step is the one page shown, inside the T-bar page for
// the t-bar features; says what differs. QVERIFY(showsStep(...)) ends the test.
[[nodiscard]] bool showsStep(GraphologyWizardWindow* wizard, int step)
{
    // Every mismatch adds one phrase here, so a single warning lists all that differ instead of
    // stopping at the first.
    QStringList wrong;
    if (wizard->currentStep() != step)
        wrong.append(QStringLiteral("the current step is %1").arg(wizard->currentStep()));
    // Uses isVisible, which is false while any ancestor is hidden, so a t-bar frame inside a
    // hidden fraTBarAnalysis counts as hidden.
    const auto expectShown = [&wrong](QWidget* page, const QString& name, bool shown) {
        if (page->isVisible() != shown)
            wrong.append(name + (shown ? QStringLiteral(" is hidden") : QStringLiteral(" is shown")));
    };
    // Every feature page is checked: only the page whose index equals step may be visible, so at
    // the result step, Features::Count, all of them must be hidden.
    for (int f = 0; f < Features::Count; ++f)
        expectShown(wizard->page(f), QStringLiteral("page %1").arg(f), f == step);
    // The bounds test comes first so Features::at is never asked for the result step; there tBar
    // is false and the T-bar frame must be hidden.
    const bool tBar = step < Features::Count && Features::at(step).tBar;
    expectShown(wizard->findChild<QWidget*>(QStringLiteral("fraTBarAnalysis")),
        QStringLiteral("fraTBarAnalysis"), tBar);
    // The result frame is expected only at the step one past the last feature.
    expectShown(wizard->findChild<QWidget*>(QStringLiteral("fraResult")), QStringLiteral("fraResult"),
        step == Features::Count);
    // The details are logged before the verdict is returned, so a failing QVERIFY(showsStep(...))
    // still explains itself.
    if (!wrong.isEmpty())
        qWarning("at step %d: %s", step, qPrintable(wrong.join(QStringLiteral(", "))));
    return wrong.isEmpty();
}

} // namespace

void TestGraphologyWindows::subjectDetails()
{
    GraphologyFixture f;
    // Launching the graphology test opens the subject-details window and hides the launcher panel,
    // as the checks below expect.
    f.window.launchTest(TestKind::Graphology);
    SubjectDetailsWindow* details = f.details();
    QVERIFY(details);
    QVERIFY(!f.window.isLauncherPanelVisible());
    QCOMPARE(details->windowTitle(), QStringLiteral("Vell Graphology"));
    // The expected size is written in twips and converted through Twips::size, the same way as
    // every layout check in this file.
    QCOMPARE(details->size(), Twips::size(4830, 4500));
    // Neither minimize nor maximize hint may be set on this window's sub-window.
    QVERIFY(!(
        details->subWindow()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Centred across the screen width and placed at the top; integer division drops a half pixel,
    // e.g. screen 1000 and width 323 give x = 338.
    QCOMPARE(
        details->subWindow()->pos(), QPoint((Twips::screenWidth() - details->subWindow()->width()) / 2, 0));

    // Pairs of object name and expected English text; the object names keep indexes in brackets,
    // such as "Label1(3)".
    const QList<std::pair<const char*, const char*>> texts {
        { "Label1(3)",
            "Please fill the following details to get the analysis of your Hand Writing. * marks fields are "
            "mandatory to fill up." },
        { "Label1(0)", "* Enter First Name:" },
        { "Label1(1)", "* Enter Last Name:" },
        { "Label1(2)", "Enter Sex:" },
    };
    // Structured bindings split each pair; QCOMPARE inside the loop ends the test at the first
    // wrong label.
    for (const auto& [name, text] : texts)
        QCOMPARE(f.control<QLabel>(details, QLatin1String(name))->text(), QLatin1String(text));
    QCOMPARE(f.control<QAbstractButton>(details, QStringLiteral("cmdGoToGraphology"))->text(),
        QStringLiteral("Analyze My Hand Writing"));
    // Both name fields start empty and neither sex option is checked.
    for (const char* name : { "txtFirstName", "txtLastName" })
        QVERIFY(f.control<QLineEdit>(details, QLatin1String(name))->text().isEmpty());
    for (const char* name : { "Option1", "Option2" })
        QVERIFY(!f.control<QRadioButton>(details, QLatin1String(name))->isChecked());
    // QTRY_VERIFY polls, since focus is only given once the window has been shown and events have
    // been processed.
    QTRY_VERIFY(f.control<QLineEdit>(details, QStringLiteral("txtFirstName"))->hasFocus());

    // The links of the window lead to the forum and the branding offer.
    QVERIFY(f.click(f.control<QLabel>(details, QStringLiteral("Label14"))));
    // Label14 and Label3 each open the home page and Label2 the full branding page, which fixes
    // the order of the list checked below.
    QVERIFY(f.click(f.control<QLabel>(details, QStringLiteral("Label3"))));
    QVERIFY(f.click(f.control<QLabel>(details, QStringLiteral("Label2"))));
    // openedUrls keeps every request in order, duplicates included, so the home page is listed
    // twice.
    QCOMPARE(f.fake.openedUrls,
        (QList<QUrl> { QUrl(WebPages::address(WebPage::HomePage)), QUrl(WebPages::address(WebPage::HomePage)),
            QUrl(WebPages::address(WebPage::FullBrandingPage)) }));
    // Label3's text is built around WebPages::forumAddress, so a changed address changes the label
    // too.
    QCOMPARE(f.control<QLabel>(details, QStringLiteral("Label3"))->text(),
        QStringLiteral("Click Here To Visit ") + WebPages::forumAddress() + QStringLiteral(" Now"));
}

void TestGraphologyWindows::validation_data()
{
    // Columns: the two typed names, the expected error text (empty when the form should pass) and
    // the object name of the field that should then have focus.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // These two strings are the whole message, compared exactly in validation.
    const QString firstMissing = QStringLiteral("Please Enter Your First Name");
    const QString lastMissing = QStringLiteral("Please Enter Your Last Name");
    // With both names blank only one message is shown, for the first name; the last name is not
    // checked after that.
    QTest::newRow("both blank: only the first name is asked for") << ""
                                                                  << "" << firstMissing << "txtFirstName";
    // A name of spaces alone counts as blank.
    QTest::newRow("first name only spaces") << "    "
                                            << "Smith" << firstMissing << "txtFirstName";
    QTest::newRow("last name blank") << "Ann"
                                     << "" << lastMissing << "txtLastName";
    QTest::newRow("last name only spaces") << "Ann"
                                           << "   " << lastMissing << "txtLastName";
    // Spaces around real letters do not make a name blank.
    QTest::newRow("spaces around the names pass") << "  Ann  "
                                                  << " Smith "
                                                  << ""
                                                  << "";
    // Only spaces count as blank: a lone tab passes.
    QTest::newRow("a tab is not blank") << "\t"
                                        << "Smith"
                                        << ""
                                        << "";
    // No character class is rejected; letters are not required.
    QTest::newRow("digits and symbols pass") << "R2-D2"
                                             << "#1"
                                             << ""
                                             << "";
    // 40000 spaces before the letters must still pass, so the blank test has to look past leading
    // spaces of any length.
    QTest::newRow("a long name whose letters follow 40000 spaces passes")
        << QString(40000, QLatin1Char(' ')) + QStringLiteral("Ann") << "Smith"
        << ""
        << "";
}

void TestGraphologyWindows::validation()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    GraphologyFixture f;
    f.window.launchTest(TestKind::Graphology);
    // A QPointer becomes null if the window is deleted, so the failing rows can show that this
    // same window survived.
    QPointer<SubjectDetailsWindow> details = f.details();
    QVERIFY(f.fillNames(first, last));
    QVERIFY(f.click(f.control<QAbstractButton>(details, QStringLiteral("cmdGoToGraphology"))));

    // An empty message marks a passing row: no message, the wizard open and centred, the details
    // window gone and the launcher still hidden.
    if (message.isEmpty()) {
        QVERIFY(f.fake.messages.isEmpty());
        QVERIFY(f.wizard());
        QVERIFY(f.wizard()->isVisible());
        QVERIFY(!f.details());
        QVERIFY(!f.window.isLauncherPanelVisible());
        // The wizard is centred by the same rule as the details window: free width halved, top
        // edge at zero.
        QCOMPARE(f.wizard()->subWindow()->pos(),
            QPoint((Twips::screenWidth() - f.wizard()->subWindow()->width()) / 2, 0));
        return;
    }
    // A failing row gives exactly one message, with the critical icon and only an OK button.
    QCOMPARE(f.fake.messages.size(), 1);
    QCOMPARE(f.fake.messages.first().text, message);
    QCOMPARE(f.fake.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(f.fake.messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!f.wizard());
    // Still the same window object, and the names exactly as typed, spaces included.
    QCOMPARE(f.details(), details.data());
    QCOMPARE(f.control<QLineEdit>(details, QStringLiteral("txtFirstName"))->text(), first);
    QCOMPARE(f.control<QLineEdit>(details, QStringLiteral("txtLastName"))->text(), last);
    // The focus column names the field the user has to fix; QTRY_VERIFY waits until focus has
    // moved there.
    QTRY_VERIFY(f.control<QLineEdit>(details, focus)->hasFocus());
}

void TestGraphologyWindows::unreadableInterpretations_data()
{
    // Each row hands the fixture its interpretation bytes; reason is the expected second paragraph
    // of the message, or empty where any non-empty reason is accepted.
    QTest::addColumn<QByteArray>("interpretations");
    QTest::addColumn<QString>("reason");
    // No bytes at all.
    QTest::newRow("none") << QByteArray() << "illegal value";
    // JSON cut off part way, so it cannot be parsed; the parser's wording is not checked.
    QTest::newRow("not JSON") << QByteArray("{\"features\": [") << "";
    // Well-formed JSON that holds a single feature; the message gives the count found and the
    // count needed.
    QTest::newRow("one feature") << QByteArray(R"({"features":[{"page":"fraBaseLine","texts":["a"]}]})")
                                 << "1 features instead of 21";
}

void TestGraphologyWindows::unreadableInterpretations()
{
    QFETCH(QByteArray, interpretations);
    QFETCH(QString, reason);

    // The fixture is built from the picture resource folder and the row's interpretation bytes.
    GraphologyFixture f(QStringLiteral(":/pictures"), interpretations);
    f.window.launchTest(TestKind::Graphology);
    QPointer<SubjectDetailsWindow> details = f.details();
    QVERIFY(f.fillNames(QStringLiteral("Ann"), QStringLiteral("Smith")));
    QVERIFY(f.click(f.control<QAbstractButton>(details, QStringLiteral("cmdGoToGraphology"))));

    // Told why, and the test has not started: the details stay as typed.
    QCOMPARE(f.fake.messages.size(), 1);
    const MessageRequest& message = f.fake.messages.first();
    QCOMPARE(message.icon, QMessageBox::Critical);
    // The message is two paragraphs split on a blank line: a fixed sentence, then the reason.
    const QStringList parts = message.text.split(QStringLiteral("\n\n"));
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts.at(0),
        QStringLiteral("The handwriting interpretations could not be read, so the test cannot start."));
    QVERIFY2(!parts.at(1).isEmpty(), "the reason is missing");
    // Only rows that give a reason compare it word for word.
    if (!reason.isEmpty())
        QCOMPARE(parts.at(1), reason);
    QVERIFY(!f.wizard());
    QCOMPARE(f.details(), details.data());
    QCOMPARE(f.control<QLineEdit>(details, QStringLiteral("txtFirstName"))->text(), QStringLiteral("Ann"));
    // After the failure the fixture's catalogue is still empty.
    QVERIFY(f.tables.catalogue().isEmpty());
}

void TestGraphologyWindows::closing_data()
{
    // wizard picks which window is open when closing starts; how is "menu", "close box" or
    // "launcher", compared as strings in closing.
    QTest::addColumn<bool>("wizard");
    QTest::addColumn<QString>("how");
    QTest::newRow("subject details, File > Exit") << false << "menu";
    QTest::newRow("subject details, close box") << false << "close box";
    QTest::newRow("subject details, launched again") << false << "launcher";
    QTest::newRow("wizard, File > Exit") << true << "menu";
    QTest::newRow("wizard, close box") << true << "close box";
    QTest::newRow("wizard, launched again") << true << "launcher";
}

void TestGraphologyWindows::closing()
{
    QFETCH(bool, wizard);
    QFETCH(QString, how);
    GraphologyFixture f;
    f.window.launchTest(TestKind::Graphology);
    // The wizard rows confirm one choice, so the wizard is past its first step with work recorded;
    // the details rows type names so the form is not empty.
    if (wizard) {
        QVERIFY(f.openWizard());
        QVERIFY(f.choose({ 2 }));
    } else {
        QVERIFY(f.fillNames(QStringLiteral("Ann"), QStringLiteral("Smith")));
    }
    // Held as a QPointer to the shared TestWindow base, so both kinds go through the same menu
    // checks and the window's deletion can be seen.
    QPointer<TestWindow> window = wizard ? static_cast<TestWindow*>(f.wizard()) : f.details();
    QVERIFY(!f.window.isLauncherPanelVisible());

    QStringList bar;
    // Menu texts are compared with their "&" mnemonic marks.
    for (const QAction* action : window->menuBarActions())
        bar.append(action->text());
    QCOMPARE(bar, (QStringList { "&File", "&Help", "Make Money &Online" }));
    QStringList help;
    // The Help menu is at index 1; separators are written as "-" so the menu's whole layout is one
    // list.
    for (const QAction* action : window->menuBarActions().at(1)->menu()->actions())
        help.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(help,
        (QStringList { "&Online Help", "&Visit Us Online", "-", "Check for Software &Update", "-",
            "&About Software", "About These &Tests", "-", "Switch Application &Language..." }));
    // The third menu-bar action opens the full branding page at once, as the single recorded URL
    // shows.
    window->menuBarActions().at(2)->trigger();
    QCOMPARE(f.fake.openedUrls, QList<QUrl> { QUrl(WebPages::address(WebPage::FullBrandingPage)) });
    // Found by object name; the text check below dereferences it, so a missing action ends the
    // test.
    auto* exit = window->findChild<QAction*>(QStringLiteral("mnuExit"));
    QCOMPARE(exit->text(), QStringLiteral("E&xit"));
    // Past the first step the wizard holds choices: the user agrees to lose them.
    if (wizard)
        f.fake.answers = { QMessageBox::Yes };

    // Launching again replaces whichever window is open; the scripted Yes answers the wizard's
    // question first.
    if (how == QLatin1String("launcher")) {
        // Launching the test again closes the open window, whichever it
        // is, and opens a fresh subject-details window in its place.
        f.window.launchTest(TestKind::Graphology);
        // No wizard is left, and the details window is a new one, since it differs from the old
        // pointer.
        QVERIFY(!f.wizard());
        QVERIFY(f.details());
        QVERIFY(f.details() != window);
        QVERIFY(f.details()->isVisible());
        for (const char* name : { "txtFirstName", "txtLastName" })
            QVERIFY(f.control<QLineEdit>(f.details(), QLatin1String(name))->text().isEmpty());
        QVERIFY(!f.window.isLauncherPanelVisible());
        return;
    }
    // The menu and the close box take the same road: both windows gone and the launcher panel
    // back.
    if (how == QLatin1String("menu"))
        exit->trigger();
    else
        window->subWindow()->close();
    QVERIFY(!f.details());
    QVERIFY(!f.wizard());
    QVERIFY(f.window.isLauncherPanelVisible());
}

void TestGraphologyWindows::wizardPages()
{
    GraphologyFixture f;
    // The wizard is checked here without any choice made.
    QVERIFY(f.openWizard());
    GraphologyWizardWindow* wizard = f.wizard();
    QCOMPARE(wizard->windowTitle(), QStringLiteral("Vell Graphology"));
    // The wizard's size in twips, bigger than the details window's 4830 by 4500.
    QCOMPARE(wizard->size(), Twips::size(9780, 7515));
    // Unlike the details window, the wizard keeps its minimize hint but still has no maximize
    // hint.
    QVERIFY(wizard->subWindow()->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(wizard->subWindow()->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Label14 joins the slogan, the fixed words and the forum address.
    QCOMPARE(f.control<QLabel>(wizard, QStringLiteral("Label14"))->text(),
        WebPages::forumSlogan() + QStringLiteral(". Click Here To Visit ") + WebPages::forumAddress()
            + QStringLiteral(" Now."));
    QCOMPARE(f.control<QLabel>(wizard, QStringLiteral("Label3"))->text(), WebPages::fullBrandingShort());
    // Label14 opens the home page and Label3 the full branding page, in click order.
    QVERIFY(f.click(f.control<QLabel>(wizard, QStringLiteral("Label14"))));
    QVERIFY(f.click(f.control<QLabel>(wizard, QStringLiteral("Label3"))));
    QCOMPARE(f.fake.openedUrls,
        (QList<QUrl> { QUrl(WebPages::address(WebPage::HomePage)),
            QUrl(WebPages::address(WebPage::FullBrandingPage)) }));

    // The T-bar page holds the t-bar feature frames and takes the same rectangle as an ordinary
    // feature frame.
    auto* tBarPage = f.control<QGroupBox>(wizard, QStringLiteral("fraTBarAnalysis"));
    QCOMPARE(tBarPage->title(), QStringLiteral("T-Bar Analysis"));
    QCOMPARE(tBarPage->geometry(), twips(30, 240, 9725, 6600));
    // The T-bar page has its own significance text, separate from its features'.
    QCOMPARE(f.control<QLabel>(tBarPage, QStringLiteral("lblSignificance(8)"))->text(),
        Features::tBarSignificance());

    // For every feature: frame name, title, parent, geometry, texts and options.
    for (int feature = 0; feature < Features::Count; ++feature) {
        const Feature& row = Features::at(feature);
        const QString page = pageName(feature);
        auto* frame = f.control<QGroupBox>(wizard, QStringLiteral("fra") + page);
        QVERIFY(frame);
        // Captions show each "&" as itself.
        QCOMPARE(frame->title(), Features::caption(feature).replace(QLatin1Char('&'), QLatin1String("&&")));
        // T-bar frames sit inside the T-bar page in a smaller inset rectangle; the rest sit on the
        // wizard in the full-page rectangle.
        QCOMPARE(frame->parentWidget(), row.tBar ? tBarPage : static_cast<QWidget*>(wizard));
        QCOMPARE(frame->geometry(), row.tBar ? twips(80, 700, 9550, 5800) : twips(30, 240, 9725, 6600));
        // The significance label's name depends on the page kind and holds the feature index, e.g.
        // feature 5 off the T-bar page gives "lblSignificance(5)".
        const QString significance
            = QStringLiteral("%1(%2)")
                  .arg(row.tBar ? QStringLiteral("lblInnerSig") : QStringLiteral("lblSignificance"))
                  .arg(feature);
        QCOMPARE(f.control<QLabel>(frame, significance)->text(), Features::significance(feature));
        QCOMPARE(f.control<QLabel>(frame, QStringLiteral("lblInstruction(%1)").arg(feature))->text(),
            Features::instruction(feature));

        // T-bar pages put four pictures to a row and other pages five, so option i lies one row
        // below option i - perRow.
        const int perRow = row.tBar ? 4 : 5;
        for (int i = 0; i < Features::optionCount(feature); ++i) {
            QAbstractButton* option = f.option(feature, i);
            QVERIFY(option);
            // Single-choice features use radio buttons; the others use buttons that are not radio
            // buttons.
            QCOMPARE(qobject_cast<QRadioButton*>(option) != nullptr, row.choice == Choice::One);
            QVERIFY(!option->isChecked());
            QCOMPARE(
                option->text(), Features::option(feature, i).replace(QLatin1Char('&'), QLatin1String("&&")));
            // Picture names join the page stem and the option index, e.g. "picMargins(7)" for the
            // eighth margins picture.
            auto* picture = f.control<QWidget>(frame, QStringLiteral("pic%1(%2)").arg(page).arg(i));
            QVERIFY(picture);
            // Picture above its option, five (or four) to a row.
            QCOMPARE(picture->x(), option->x());
            QVERIFY(picture->geometry().bottom() < option->y());
            // Only from the second row on is there an option above to compare against.
            if (i >= perRow)
                QVERIFY(picture->y() > f.option(feature, i - perRow)->geometry().bottom());
        }
        // The last feature's Next reads "View Result"; every other reads "Next >>".
        QCOMPARE(f.next(feature)->text(),
            feature == Features::Count - 1 ? QStringLiteral("View Result") : QStringLiteral("Next >>"));
        QCOMPARE(f.back(feature)->text(), QStringLiteral("<< Back"));
    }

    // Where Back and Next stand: the usual place, the nine-option pages,
    // the signature page and the t-bar sub-pages.
    QCOMPARE(f.next(0)->geometry(), twips(8600, 5930, 1000, 400));
    // Step 0 has Back left of Next on one line.
    QCOMPARE(f.back(0)->geometry(), twips(7440, 5930, 1000, 400));
    // On step 13 Back stands above Next at the same x.
    QCOMPARE(f.back(13)->geometry(), twips(8600, 5400, 1000, 400));
    QCOMPARE(f.next(13)->geometry(), twips(8600, 5925, 1000, 400));
    // On step 20 Next is 1400 twips wide and both buttons sit further left.
    QCOMPARE(f.next(20)->geometry(), twips(8115, 5930, 1400, 400));
    QCOMPARE(f.back(20)->geometry(), twips(6960, 5930, 1000, 400));
    // Step 10 has both buttons raised to 5250.
    QCOMPARE(f.next(10)->geometry(), twips(8355, 5250, 1000, 400));
    QCOMPARE(f.back(10)->geometry(), twips(7200, 5250, 1000, 400));
    // A picture and its option share an x and the option sits below the picture.
    QCOMPARE(f.control<QWidget>(wizard, QStringLiteral("picMargins(7)"))->geometry(),
        twips(3960, 3840, 1800, 2000));
    QCOMPARE(f.option(0, 7)->pos(), Twips::point(3960, 5835));
}

void TestGraphologyWindows::navigation()
{
    GraphologyFixture f;
    QVERIFY(f.openWizard());
    GraphologyWizardWindow* wizard = f.wizard();
    // A new wizard starts at step 0 with only that page shown.
    QVERIFY(showsStep(wizard, 0));

    // Forward through every step; from each, Back to where the step table
    // says and on again to the same step.
    for (int step = 0; step < Features::Count - 1; ++step) {
        // Choosing option 0 confirms the page and moves to the next step.
        QVERIFY(f.choose({ 0 }));
        QVERIFY(showsStep(wizard, step + 1));
        QVERIFY(f.click(f.back(step + 1)));
        // Back from step 13 jumps to step 8; from any other step it goes back one, e.g. step 5 to
        // 4.
        const int back = step + 1 == 13 ? 8 : step;
        QVERIFY(showsStep(wizard, back));
        // The page returned to still shows its earlier choice.
        QVERIFY(f.option(back, 0)->isChecked());
        // Next from the Back target walks forward on the kept choices; from step 8 it passes steps
        // 9 to 12 without asking again.
        while (wizard->currentStep() != step + 1)
            QVERIFY(f.click(f.next(wizard->currentStep())));
    }
    // None of these moves raised a message.
    QVERIFY(f.fake.messages.isEmpty());

    // Back from the Stems sub-page shows the Ending Stroke page as it was.
    QVERIFY(f.click(f.back(20)));
    // The loop left the wizard on step 20; these clicks go back one at a time, from 19 down to 13.
    for (int step = 19; step > 13; --step)
        QVERIFY(f.click(f.back(step)));
    // From 13 Back jumps to 8, the same target as in the loop above.
    QVERIFY(f.click(f.back(13)));
    QVERIFY(showsStep(wizard, 8));
    QVERIFY(f.click(f.back(8)));
    QVERIFY(showsStep(wizard, 7));
    QVERIFY(f.option(7, 0)->isChecked());
    // From step 7 Back walks down to step 0, one step per click.
    while (wizard->currentStep() > 0)
        QVERIFY(f.click(f.back(wizard->currentStep())));

    // Back on the first step leaves for a fresh subject-details window.
    QPointer<GraphologyWizardWindow> gone = wizard;
    // Back on step 0 closes the wizard; QTRY_VERIFY waits for its deferred deletion to null the
    // QPointer.
    QVERIFY(f.click(f.back(0)));
    QVERIFY(!f.wizard());
    QTRY_VERIFY(!gone);
    QVERIFY(f.details());
    QVERIFY(f.details()->isVisible());
    QVERIFY(f.control<QLineEdit>(f.details(), QStringLiteral("txtFirstName"))->text().isEmpty());
    QVERIFY(!f.window.isLauncherPanelVisible());
}

void TestGraphologyWindows::nothingChosen()
{
    GraphologyFixture f;
    QVERIFY(f.openWizard());
    // Next with nothing ticked adds one critical message and stays put; choosing the last option
    // then moves on, so after step n there are n + 1 messages.
    for (int step = 0; step < Features::Count; ++step) {
        QVERIFY(f.click(f.next(step)));
        QCOMPARE(f.fake.messages.size(), step + 1);
        QCOMPARE(f.fake.messages.last().text, QStringLiteral("Please Select Option(s)"));
        QCOMPARE(f.fake.messages.last().icon, QMessageBox::Critical);
        QVERIFY(showsStep(f.wizard(), step));
        QVERIFY(f.choose({ Features::optionCount(step) - 1 }));
    }
    // After the last step the result page is shown and no feature page is.
    QVERIFY(showsStep(f.wizard(), Features::Count));
}

void TestGraphologyWindows::reRecording()
{
    GraphologyFixture f;
    QVERIFY(f.openWizard());
    // Option 1 on step 0, then Back and option 4; the reading kept for feature 0 is the later
    // choice's.
    QVERIFY(f.choose({ 1 }));
    QVERIFY(f.click(f.back(1)));
    QVERIFY(f.choose({ 4 }));
    QCOMPARE(
        f.wizard()->run().readings().pairs(0).first().caption, QStringLiteral("Even Margins All Around"));

    // Steps 1 to 5 take option 0, leaving the wizard on step 6.
    for (int step = 1; step < 6; ++step)
        QVERIFY(f.choose({ 0 }));
    // The beginning-stroke page takes several ticks.
    QVERIFY(f.choose({ 0, 2 }));
    // Feature 6's readings are indexed by option: entries 0 and 2 are filled, and entry 1 is not
    // checked here.
    QCOMPARE(f.wizard()->run().readings().pairs(6).at(0).caption, QStringLiteral("Long & Curved"));
    QCOMPARE(
        f.wizard()->run().readings().pairs(6).at(2).caption, QStringLiteral("Long & Below Baseline Stroke"));
    // Back from step 7 to 6, where both ticks are still set; choosing option 0 again clicks it
    // off.
    QVERIFY(f.click(f.back(7)));
    QVERIFY(f.choose({ 0 })); // unticks option 0
    // The unticked option leaves an empty entry at its index, while option 2 keeps its reading.
    QVERIFY(f.wizard()->run().readings().pairs(6).at(0).isEmpty());
    QCOMPARE(
        f.wizard()->run().readings().pairs(6).at(2).caption, QStringLiteral("Long & Below Baseline Stroke"));
}

// The wizard shows its run: drawn again (as after a change of language), it
// shows the same step, choices and report, and the run itself is untouched.
void TestGraphologyWindows::renderingAgainKeepsTheWork()
{
    GraphologyFixture f;
    QVERIFY(f.openWizard());
    // Two confirmed choices leave the wizard on step 2.
    QVERIFY(f.choose({ 1 }));
    QVERIFY(f.choose({ 0 }));
    // A choice on the page on show, not yet confirmed.
    QVERIFY(f.click(f.option(2, 2)));
    GraphologyWizardWindow* wizard = f.wizard();
    // The draft holds per-feature selections, the recorded readings and the current step.
    const GraphologyDraft::State before = wizard->run().draft();
    // The click not yet confirmed already shows in the draft's selections.
    QCOMPARE(before.selections.at(2).at(2), true);
    // The pages show other choices and another step, as those of a window
    // built anew, without telling the run.
    for (int feature = 0; feature < Features::Count; ++feature) {
        // With signals blocked each page is changed without the run hearing of it: every option
        // ticked, only page 0 shown.
        FeaturePage* page = wizard->page(feature);
        const QSignalBlocker blocker(page);
        page->setSelection(QList<bool>(Features::optionCount(feature), true));
        page->setVisible(feature == 0);
    }
    // render redraws every page from the run, overwriting what was set by hand.
    wizard->render();
    QVERIFY(showsStep(wizard, 2));
    const GraphologyDraft::State after = wizard->run().draft();
    // Drawing again changes nothing in the run: selections, recorded readings and step all stay.
    QCOMPARE(after.selections, before.selections);
    QCOMPARE(after.recorded, before.recorded);
    QCOMPARE(after.step, 2);
    // Each page shows the draft's selection again, replacing the all-true one.
    for (int feature = 0; feature < Features::Count; ++feature)
        QCOMPARE(wizard->page(feature)->selection(), before.selections.at(feature));

    // Option 0 on each remaining step brings the wizard to the result page.
    while (wizard->currentStep() != WizardSteps::result())
        QVERIFY(f.choose({ 0 }));
    auto* box = f.control<RichTextBox>(wizard, QStringLiteral("RTB"));
    const Runs shown = box->runs();
    // The box is emptied so the second render has to refill it.
    box->clear();
    wizard->render();
    QVERIFY(showsStep(wizard, Features::Count));
    QCOMPARE(box->runs(), shown);
    // The box holds the report's runs after merging, as mergedRuns gives them.
    QCOMPARE(box->runs(), mergedRuns(wizard->run().report()));
}

void TestGraphologyWindows::languageSwitchKeepsTheWork_data()
{
    // Language code, and whether to go to the report before switching; Arabic adds a right-to-left
    // case.
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("finished");
    QTest::newRow("German, third step") << "de" << false;
    QTest::newRow("Arabic, third step") << "ar" << false;
    QTest::newRow("Russian, report") << "ru" << true;
    QTest::newRow("Chinese, report") << "zh_CN" << true;
}

void TestGraphologyWindows::languageSwitchKeepsTheWork()
{
    QFETCH(QString, language);
    QFETCH(bool, finished);
    // Starts in English so the captured texts are English whatever an earlier test left set.
    useLanguage(QStringLiteral("en"));
    GraphologyFixture f;
    QVERIFY(f.openWizard());
    QVERIFY(f.choose({ 1 }));
    QVERIFY(f.choose({ 0 }));
    // A choice on the page on show, not yet confirmed.
    QVERIFY(f.click(f.option(2, 2)));
    // Finished rows carry on to the result page before the switch.
    if (finished) {
        while (f.wizard()->currentStep() != WizardSteps::result())
            QVERIFY(f.choose({ 0 }));
    }
    GraphologyWizardWindow* wizard = f.wizard();
    const GraphologyDraft::State before = wizard->run().draft();
    // Kept to check that the same step shows after the switch.
    const int step = wizard->currentStep();
    auto* box = f.control<RichTextBox>(wizard, QStringLiteral("RTB"));
    QVERIFY(box);
    // Twelve texts in a fixed order, read by index below: 0 title, 1 step label, 2 page 2 title, 3
    // its first option, 4 Next, 5 Back, 6 Next's tooltip, 7 Save, 8 result title, 9 T-bar title,
    // 10 Label14, 11 report text.
    const auto texts = [&] {
        QStringList shown { wizard->windowTitle(),
            f.control<QLabel>(wizard, QStringLiteral("lblStep"))->text(), wizard->page(2)->title(),
            f.option(2, 0)->text(), f.next(2)->text(), f.back(2)->text(), f.next(2)->toolTip(),
            f.control<QAbstractButton>(wizard, QStringLiteral("cmdSave"))->text(),
            f.control<QGroupBox>(wizard, QStringLiteral("fraResult"))->title(),
            f.control<QGroupBox>(wizard, QStringLiteral("fraTBarAnalysis"))->title(),
            f.control<QLabel>(wizard, QStringLiteral("Label14"))->text(), box->toPlainText() };
        return shown;
    };
    const QStringList english = texts();

    // sendPostedEvents delivers the language-change events so the windows retranslate before
    // anything is read.
    useLanguage(language);
    QCoreApplication::sendPostedEvents();

    // The work stays where it was.
    const GraphologyDraft::State after = wizard->run().draft();
    // The switch leaves the run alone: selections, recorded readings and step.
    QCOMPARE(after.selections, before.selections);
    QCOMPARE(after.recorded, before.recorded);
    QCOMPARE(after.step, before.step);
    QVERIFY(showsStep(wizard, step));
    for (int feature = 0; feature < Features::Count; ++feature)
        QCOMPARE(wizard->page(feature)->selection(), before.selections.at(feature));

    // Each text reads in the new language: the page's from the feature
    // table, the window's and the buttons' from their translations.
    const QStringList translated = texts();
    // Window and button texts are checked against their translations in each class's context;
    // captions against the feature table in the new language.
    QCOMPARE(translated.at(0), QCoreApplication::translate("GraphologyWizardWindow", "Vell Graphology"));
    QCOMPARE(translated.at(2), literalCaption(Features::caption(2)));
    QCOMPARE(translated.at(3), literalCaption(Features::option(2, 0)));
    QCOMPARE(translated.at(4), QCoreApplication::translate("FeaturePage", "Next >>"));
    QCOMPARE(translated.at(5), QCoreApplication::translate("FeaturePage", "<< Back"));
    QCOMPARE(translated.at(7), QCoreApplication::translate("GraphologyResultPage", "&Save"));
    QCOMPARE(
        translated.at(8), QCoreApplication::translate("GraphologyResultPage", "Vell Free Graphology Result"));
    QCOMPARE(translated.at(9), literalCaption(Features::tBarCaption()));
    // These texts must differ from their English form, so a missing translation fails; indexes 0,
    // 6, 8 and 11 are not required to differ.
    for (int i : { 1, 2, 3, 4, 5, 7, 9, 10 })
        QVERIFY2(translated.at(i) != english.at(i), qPrintable(english.at(i)));
    // Finished rows compare the box with a report built from the same run in the new language's
    // catalogue and texts.
    if (finished) {
        // The report is written anew from the same choices, in the language.
        const Runs report = wizard->run().report(f.tables.catalogue(language), LanguageTexts(language));
        QCOMPARE(box->runs(), mergedRuns(report));
        QVERIFY(box->toPlainText() != english.last());
    } else {
        // The step label counts from one: current step 2 reads as step 3 of Features::Count.
        QCOMPARE(translated.at(1),
            QCoreApplication::translate("GraphologyWizardWindow", "Step %1 of %2")
                .arg(3)
                .arg(Features::Count));
    }

    // Back in English, the window reads as it did.
    useLanguage(QStringLiteral("en"));
    // Back in English every one of the twelve texts, the report included, must match the first
    // capture.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(texts(), english);

    if (!finished) {
        // Going on confirms the choice made before the switch.
        QVERIFY(f.click(f.next(2)));
        // The option clicked before the switches is confirmed by Next, which moves to step 3 with
        // that tick kept.
        QCOMPARE(wizard->currentStep(), 3);
        QCOMPARE(wizard->run().draft().selections.at(2).at(2), true);
    }
}

void TestGraphologyWindows::subjectDetailsFollowTheLanguage_data()
{
    // Each code must have translations for the details window.
    QTest::addColumn<QString>("language");
    QTest::newRow("French") << "fr";
    QTest::newRow("Arabic") << "ar";
    QTest::newRow("Brazilian Portuguese") << "pt_BR";
}

void TestGraphologyWindows::subjectDetailsFollowTheLanguage()
{
    QFETCH(QString, language);
    // Starts in English so the first shownIn pass compares with the source texts.
    useLanguage(QStringLiteral("en"));
    GraphologyFixture f;
    f.window.launchTest(TestKind::Graphology);
    SubjectDetailsWindow* details = f.details();
    QVERIFY(details);
    QVERIFY(f.fillNames(QStringLiteral("Ann"), QStringLiteral("Smith")));
    // Option2 is picked so the test can check that the pick outlives the switch.
    QVERIFY(f.click(f.control<QRadioButton>(details, QStringLiteral("Option2"))));

    // Each text by its control and its English source.
    const QList<std::pair<QString, const char*>> labels {
        { "Label1(3)",
            "Please fill the following details to get the analysis of your Hand Writing. * marks fields are "
            "mandatory to fill up." },
        { "Label1(0)", "* Enter First Name:" },
        { "Label1(1)", "* Enter Last Name:" },
        { "Label1(2)", "Enter Sex:" },
    };
    // Buttons: the two sex options and the start button, each with its English source.
    const QList<std::pair<QString, const char*>> buttons {
        { "Option1", "Male" },
        { "Option2", "Female" },
        { "cmdGoToGraphology", "Analyze My Hand Writing" },
    };
    // Checks every text for a language code: "en" against the source itself, any other code
    // against the translation in the SubjectDetailsWindow context.
    const auto shownIn = [&](const QString& code) {
        const auto text = [&](const char* source) {
            return code == QLatin1String("en") ? QString::fromUtf8(source)
                                               : QCoreApplication::translate("SubjectDetailsWindow", source);
        };
        for (const auto& [name, source] : labels) {
            // Field labels must be exactly as wide as their size hint, so longer translations are
            // not cut; the long instruction label is left out.
            auto* label = f.control<QLabel>(details, name);
            QCOMPARE(label->text(), text(source));
            // A field label is as wide as its text in every language.
            if (name != QLatin1String("Label1(3)"))
                QCOMPARE(label->width(), label->sizeHint().width());
        }
        for (const auto& [name, source] : buttons)
            QCOMPARE(f.control<QAbstractButton>(details, name)->text(), text(source));
        // The first-name field's accessible name follows the language too.
        QCOMPARE(f.control<QLineEdit>(details, QStringLiteral("txtFirstName"))->accessibleName(),
            text("First Name"));
        // The two link labels come from WebPages, compared with what it gives now, in whichever
        // language.
        QCOMPARE(f.control<QLabel>(details, QStringLiteral("Label14"))->text(), WebPages::forumSlogan());
        QCOMPARE(f.control<QLabel>(details, QStringLiteral("Label2"))->text(), WebPages::fullBrandingLong());
    };
    // The English branding text is kept to compare after switching back.
    const QString englishBranding = f.control<QLabel>(details, QStringLiteral("Label2"))->text();
    shownIn(QStringLiteral("en"));
    // A QCOMPARE failing inside shownIn only returns from the lambda, so the test has to stop here
    // itself.
    if (QTest::currentTestFailed())
        return;

    useLanguage(language);
    QCoreApplication::sendPostedEvents();
    shownIn(language);
    if (QTest::currentTestFailed())
        return;
    // The start button and a field label must really change, so a missing translation fails.
    QVERIFY(f.control<QAbstractButton>(details, QStringLiteral("cmdGoToGraphology"))->text()
        != QLatin1String("Analyze My Hand Writing"));
    QVERIFY(f.control<QLabel>(details, QStringLiteral("Label1(0)"))->text()
        != QLatin1String("* Enter First Name:"));
    // What was typed and picked stays.
    QCOMPARE(f.control<QLineEdit>(details, QStringLiteral("txtFirstName"))->text(), QStringLiteral("Ann"));
    // Typed names and the picked option survive the switch.
    QCOMPARE(f.control<QLineEdit>(details, QStringLiteral("txtLastName"))->text(), QStringLiteral("Smith"));
    QVERIFY(f.control<QRadioButton>(details, QStringLiteral("Option2"))->isChecked());
    QVERIFY(!f.control<QRadioButton>(details, QStringLiteral("Option1"))->isChecked());

    useLanguage(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents();
    shownIn(QStringLiteral("en"));
    // Back in English the branding label reads exactly as it first did.
    QCOMPARE(f.control<QLabel>(details, QStringLiteral("Label2"))->text(), englishBranding);
}

void TestGraphologyWindows::explanationBesideThePictures()
{
    GraphologyFixture f;
    QVERIFY(f.openWizard());
    // Margins at their first option alone; the beginning strokes ticked 2
    // and 0; the rest at their last option, but for the bar height and the
    // crossing, whose last options have no picture.
    for (int step = 0; step < Features::Count; ++step) {
        // Steps 0, 11 and 12 take option 0; step 6 ticks 2 and then 0; every other step takes its
        // last option.
        if (step == 0 || step == 11 || step == 12)
            QVERIFY(f.choose({ 0 }));
        else if (step == 6)
            QVERIFY(f.choose({ 2, 0 }));
        else
            QVERIFY(f.choose({ Features::optionCount(step) - 1 }));
    }
    // cmdExplain opens the explanation window, found through the main window.
    QVERIFY(f.click(f.control<QAbstractButton>(f.wizard(), QStringLiteral("cmdExplain"))));
    auto* explanation = f.window.testWindow<ExplainWindow>();
    QVERIFY(explanation && explanation->isVisible());
    const QString text = explanation->report()->toPlainText();
    // In the report's order, options by index, with the marked first option.
    const qsizetype margins = text.indexOf(QStringLiteral("Wide Left Margin  (first option)"));
    const qsizetype curved = text.indexOf(QStringLiteral("Long & Curved"));
    const qsizetype below = text.indexOf(QStringLiteral("Long & Below Baseline Stroke"));
    QVERIFY2(margins >= 0 && margins < curved && curved < below, qPrintable(text));
    // Only the margins reading is marked, though step 6's option 0 was ticked too.
    QVERIFY(!text.contains(QStringLiteral("Long & Curved  (first option)")));
    // One picture per reading, beside it.
    int pictures = 0;
    // Walks every fragment of every block; each fragment with an image format counts one picture.
    for (QTextBlock block = explanation->report()->document()->begin(); block.isValid();
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            pictures += it.fragment().charFormat().isImageFormat() ? 1 : 0;
    }
    // 22 pictures: twenty steps with one reading each, plus two for step 6's two ticks.
    QCOMPARE(pictures, 22);
}

void TestGraphologyWindows::reportAndRestart()
{
    GraphologyFixture f;
    QVERIFY(f.openWizard());
    for (int step = 0; step < Features::Count; ++step) {
        // Step 13 ticks 8 then 0 and step 15 ticks 4 then 1, to show the report lists them by
        // option, not click order.
        if (step == 13)
            QVERIFY(f.choose({ 8, 0 })); // ticked out of order
        else if (step == 15)
            QVERIFY(f.choose({ 4, 1 })); // the lower-case m boxes
        else
            QVERIFY(f.choose({ 0 }));
    }
    GraphologyWizardWindow* wizard = f.wizard();
    QVERIFY(showsStep(wizard, Features::Count));
    // On the result page every Back button is hidden.
    for (int step = 0; step < Features::Count; ++step)
        QVERIFY(!f.back(step)->isVisible());

    auto* box = f.control<RichTextBox>(wizard, QStringLiteral("RTB"));
    // The report opens at its top.
    QTRY_VERIFY(box->verticalScrollBar()->maximum() > 0);
    QCOMPARE(box->verticalScrollBar()->value(), box->verticalScrollBar()->minimum());
    const Runs runs = box->runs();
    const QString text = plainText(runs);
    // The box holds the report as built, run for run.
    Runs built;
    // Joins neighbouring runs of equal bold and color, e.g. (bold "A"), (bold "B"), (plain "C")
    // become (bold "AB"), (plain "C").
    for (const Run& run : wizard->run().report()) {
        if (!built.isEmpty() && built.last().bold == run.bold && built.last().color == run.color)
            built.last().text += run.text;
        else
            built.append(run);
    }
    QCOMPARE(runs, built);
    // Headings end with "\r\n".
    QVERIFY(text.contains(QStringLiteral("I Dot Analysis\r\n")));
    // Both ticks of a page are listed, in option order.
    auto inOrder = [&text](const char* first, const char* second) {
        // True only when first is found and comes before second; a missing second gives -1 and
        // fails.
        const qsizetype at = text.indexOf(QLatin1String(first));
        return at >= 0 && at < text.indexOf(QLatin1String(second));
    };
    // The two ticks of steps 13 and 15 appear in option order, not click order.
    QVERIFY(inOrder("\r\nRound and Directly Above the Stem\r\n", "\r\nAbsent Dot\r\n"));
    QVERIFY(inOrder("\r\nDown Humps\r\n", "\r\nSharp Humps\r\n"));
    QVERIFY(text.contains(QStringLiteral("\r\nLong & Curved\r\n")));
    // Neither "Ann" nor "Smith" appears anywhere in the report text.
    QVERIFY(!text.contains(QStringLiteral("Ann")) && !text.contains(QStringLiteral("Smith")));
    QVERIFY(text.contains(QStringLiteral("Wide Left Margin")));

    // Again: a fresh subject-details window, the launcher panel hidden, and
    // a second run whose report holds only its own choices.
    f.fake.answers = { QMessageBox::Yes }; // to lose the unsaved result
    // With Yes scripted, cmdBackToMain drops the result and opens a new, empty details window.
    QVERIFY(f.click(f.control<QAbstractButton>(wizard, QStringLiteral("cmdBackToMain"))));
    QVERIFY(!f.wizard());
    QVERIFY(f.details());
    QVERIFY(f.control<QLineEdit>(f.details(), QStringLiteral("txtFirstName"))->text().isEmpty());
    QVERIFY(!f.control<QRadioButton>(f.details(), QStringLiteral("Option1"))->isChecked());
    QVERIFY(!f.window.isLauncherPanelVisible());

    // A second run takes the last option everywhere; its report must hold none of the first run's
    // readings.
    QVERIFY(f.fillNames(QStringLiteral("Bo"), QStringLiteral("Lee")));
    QVERIFY(f.click(f.control<QAbstractButton>(f.details(), QStringLiteral("cmdGoToGraphology"))));
    QVERIFY(showsStep(f.wizard(), 0));
    QVERIFY(!f.option(0, 0)->isChecked());
    for (int step = 0; step < Features::Count; ++step)
        QVERIFY(f.choose({ Features::optionCount(step) - 1 }));
    // Read from the new wizard's box, since the first wizard is gone.
    const QString second = plainText(f.control<RichTextBox>(f.wizard(), QStringLiteral("RTB"))->runs());
    QVERIFY(second.contains(QStringLiteral("No Margins")));
    QVERIFY(!second.contains(QStringLiteral("Wide Left Margin")));
    QVERIFY(!second.contains(QStringLiteral("Round and Directly Above the Stem")));
    QVERIFY(second.contains(QStringLiteral("Absent Dot")));
    QVERIFY(!second.contains(QStringLiteral("Down Humps")));
}

void TestGraphologyWindows::save()
{
    GraphologyFixture f;
    QVERIFY(f.openWizard());
    for (int step = 0; step < Features::Count; ++step)
        QVERIFY(f.choose({ 0 }));
    auto* saveButton = f.control<QAbstractButton>(f.wizard(), QStringLiteral("cmdSave"));
    QCOMPARE(saveButton->text(), QStringLiteral("&Save"));

    // Cancelled: nothing written, nothing said.
    QVERIFY(f.click(saveButton));
    // No answer is set, so the fake dialog is cancelled; one request is recorded with its title,
    // filter, default extension and parent.
    QCOMPARE(f.fake.saveRequests.size(), 1);
    const SaveDialogRequest request = f.fake.saveRequests.first();
    QCOMPARE(request.title, QStringLiteral("Vell Vevivizared Ovor Ideve"));
    QCOMPARE(request.filter, QStringLiteral("Rich Text Format | *.rtf "));
    QCOMPARE(request.defaultExtension, QStringLiteral("doc"));
    QCOMPARE(request.parent, f.wizard());
    QVERIFY(f.fake.messages.isEmpty());
    // Cancelling writes nothing to the scratch folder and shows no message.
    QCOMPARE(QDir(f.fake.scratch.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList {});

    const QString path = f.fake.scratch.filePath(QStringLiteral("report.doc"));
    // Setting saveAnswer makes the next dialog return this path.
    f.fake.saveAnswer = path;
    QVERIFY(f.click(saveButton));
    QVERIFY(QFile::exists(path));
    QVERIFY(f.fake.messages.isEmpty());

    // Reading the file back needs the unrtf tool; without it the test is skipped after the file
    // checks above.
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty())
        QSKIP("unrtf is not installed; the saved file was not read back");
    QProcess reader;
    reader.start(unrtf, { QStringLiteral("--text"), path });
    // Waits at most 30 seconds for the converter.
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    // simplified folds all whitespace to single spaces, so phrases broken across lines still
    // match.
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    for (const QString& expected :
        { QStringLiteral("Margins The margins indicate your tolerance"), QStringLiteral("TBar Analysis"),
            QStringLiteral("Wide Left Margin This signifies that you have a high level of self respect"),
            QStringLiteral("Long & Curved"), QStringLiteral("Clear Signature"),
            QStringLiteral("Report Generated By ") + WebPages::address(WebPage::HomePage) })
        QVERIFY2(text.contains(expected), qPrintable(expected));
}

// The report ends each of its sections with the same footer; the document
// says it once, as its last line, and keeps every section.
void TestGraphologyWindows::savedPdfSaysItsFooterOnce()
{
    // Checked before the fixture is built, so a missing tool skips the test at once.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    GraphologyFixture f;
    QVERIFY(f.openWizard());
    for (int step = 0; step < Features::Count; ++step)
        QVERIFY(f.choose({ 0 }));
    const QString path = f.fake.scratch.filePath(QStringLiteral("report.pdf"));
    f.fake.saveAnswer = path;
    // saveFormat tells the fake save service to write a PDF.
    f.fake.saveFormat = SaveFormat::Pdf;
    QVERIFY(f.click(f.control<QAbstractButton>(f.wizard(), QStringLiteral("cmdSave"))));
    QVERIFY(f.fake.messages.isEmpty());

    QProcess reader;
    // The "-" argument sends the extracted text to standard output.
    reader.start(pdftotext, { path, QStringLiteral("-") });
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    // Pages are separated by form feeds; the last line of each is its number.
    QStringList lines = QString::fromUtf8(reader.readAllStandardOutput())
                            .split(QRegularExpression(QStringLiteral("[\n\f]")));
    // Lines are trimmed and empty ones dropped, so only lines with text are counted.
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeIf([](const QString& line) { return line.isEmpty(); });
    const QString footer = QStringLiteral("Report Generated By ") + WebPages::address(WebPage::HomePage);
    const QString text = lines.join(QLatin1Char('\n'));
    // The footer words appear once in the whole text.
    QCOMPARE(text.count(QStringLiteral("Report Generated By")), 1);
    // At least three lines, so the line before the last is never a heading or out of range.
    QVERIFY(lines.size() > 2);
    // The footer is the line before the last, which is the final page's number.
    QCOMPARE(lines.at(lines.size() - 2), footer);
    // Each feature's section heading, trimmed, is still a whole line of the text.
    for (int step = 0; step < Features::Count; ++step)
        QVERIFY2(lines.contains(Features::reportHeading(step).trimmed()),
            qPrintable(Features::reportHeading(step)));
}

// QTEST_MAIN creates the application and runs every slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestGraphologyWindows)
#include "tst_graphologywindows.moc"
