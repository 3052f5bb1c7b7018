/*
 * Tests saving a report box to a file, mostly through the FakeServices seam and partly through
 * Qt's own QFileDialog. The fake's saveAnswer is the path its dialog hands back, and an empty one
 * means cancel. The real dialog is driven by a ModalScript, which answers each modal window in the
 * order it was expected. Each test fills a RichTextBox, calls saveReport, and then compares the
 * bytes on disk with toRtf or toPdf, along with the requests and messages the fake collected.
 * initTestCase first records Qt's per-user QtProject settings file, so the open-dialog and folder
 * tests can show that no dialog of this process wrote history into it.
 */
#include "../SpecialFiles.h"
#include "FakeServices.h"
#include "ModalScript.h"
#include "ReportPdf.h"
#include "ReportView.h"
#include "SaveDialog.h"
#include "SaveFixture.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Registered so that the Answers column of realDialog_data, a list of these buttons, can be stored
// in a test row and read back with QFETCH.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

using namespace SaveFixture;

// QTest runs the private slots in the order they are declared. The three m_qtHistory fields are
// filled once in initTestCase and compared by the two tests that open Qt's dialog.
class TestSaveReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Where Qt's file dialog would keep its history, before any dialog.
        m_qtHistory = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
        // Both the existence and the bytes are kept, because a dialog could either create the file
        // or change one that is already there.
        m_qtHistoryExisted = QFile::exists(m_qtHistory);
        m_qtHistoryBefore = contentOf(m_qtHistory);
    }

    // First, before any save dialog of this process: the open dialog alone
    // must keep no history in the user's Qt settings.
    void openDialogPicksAFileAndKeepsNoHistory();
    // This test and the three after it use only the fake dialog, so no window is shown.
    void writesRtfWhateverTheExtension_data();
    void writesRtfWhateverTheExtension();
    void cancelWritesNothingAndSaysNothing();
    void missingFolderIsReported_data();
    void missingFolderIsReported();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void onlyARegularFileIsReplaced_data();
    void onlyARegularFileIsReplaced();

    void qtFilterKeepsTheBlanks_data();
    void qtFilterKeepsTheBlanks();
    // realDialog and the two tests after it open Qt's real QFileDialog. ModalScript has to answer
    // every window they bring up, or saveReport would block.
    void realDialog_data();
    void realDialog();
    void typedNameIsSavedExactlyThere_data();
    void typedNameIsSavedExactlyThere();
    void opensInDocumentsThenInTheLastFolder();

private:
    // Path of Qt's per-user settings file, as found in initTestCase before any dialog ran.
    QString m_qtHistory;
    bool m_qtHistoryExisted = false;
    // The file's bytes before any dialog, compared with contentOf after the dialog tests.
    QByteArray m_qtHistoryBefore;

    // Saves the box as the format chooses, through the seam.
    static bool saveAs(RichTextBox& box, FakeServices& fake, const QString& path, bool pdf)
    {
        // The empty SaveDialogRequest is enough here, because these tests check only the outcome
        // and the messages, not what the dialog was asked.
        fake.saveAnswer = path;
        fake.saveFormat = pdf ? SaveFormat::Pdf : SaveFormat::RichText;
        return saveReport(box, SaveDialogRequest {}, fake.services);
    }
};

// Every row must end with RTF bytes, whatever extension the chosen name has. The last row names
// old.txt, which the test writes first, so that save replaces an existing file.
void TestSaveReport::writesRtfWhateverTheExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("rtf") << QStringLiteral("report.rtf");
    QTest::newRow("txt") << QStringLiteral("report.txt");
    QTest::newRow("doc") << QStringLiteral("report.doc");
    QTest::newRow("over an old file") << QStringLiteral("old.txt");
}

void TestSaveReport::writesRtfWhateverTheExtension()
{
    QFETCH(QString, name);
    FakeServices fake;
    QTemporaryDir dir;
    // old.txt is written in every row. The fake dialog asks nothing, so replacing it must not
    // raise any message either.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("old.txt")), "old content"));
    RichTextBox box;
    fillReport(box, 3);
    fake.saveAnswer = dir.filePath(name);
    // The fields are the parent, the title, the filter in its "Name | pattern" form with blanks,
    // and the default extension. The checks below show all three texts reach the dialog service
    // unchanged.
    const SaveDialogRequest request { &box, QStringLiteral("Save Your Result"),
        QStringLiteral("Rich Text Format | *.rtf "), QStringLiteral("txt") };

    QVERIFY(saveReport(box, request, fake.services));
    // Exactly one dialog request per save, with no retry.
    QCOMPARE(fake.saveRequests.size(), 1);
    QCOMPARE(fake.saveRequests.first().title, request.title);
    QCOMPARE(fake.saveRequests.first().filter, request.filter);
    QCOMPARE(fake.saveRequests.first().defaultExtension, request.defaultExtension);
    // The bytes equal toRtf(box) in every row, so report.txt and report.doc hold RTF too.
    QCOMPARE(contentOf(dir.filePath(name)), toRtf(box));
    QVERIFY(fake.messages.isEmpty());
}

void TestSaveReport::cancelWritesNothingAndSaysNothing()
{
    FakeServices fake;
    QTemporaryDir dir;
    RichTextBox box;
    fillReport(box, 1);
    // An empty answer is the fake's cancel. saveReport then returns false, shows nothing, and
    // writes nothing into the temporary folder.
    fake.saveAnswer.clear();
    QVERIFY(!saveReport(box, SaveDialogRequest {}, fake.services));
    QCOMPARE(fake.saveRequests.size(), 1);
    QVERIFY(fake.messages.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

// A failed save looks the same whichever format was chosen.
static void addFormats()
{
    // Shared by missingFolderIsReported_data and fullDiskKeepsTheOldFile_data, so each failure is
    // tried once with the rich text writer and once with the PDF writer.
    QTest::addColumn<bool>("pdf");
    QTest::newRow("rich text") << false;
    QTest::newRow("PDF") << true;
}

void TestSaveReport::missingFolderIsReported_data()
{
    addFormats();
}

void TestSaveReport::missingFolderIsReported()
{
    QFETCH(bool, pdf);
    FakeServices fake;
    QTemporaryDir dir;
    RichTextBox box;
    fillReport(box, 1);
    // The chosen path lies in a folder "missing" that was never made, so the save must fail.
    QVERIFY(!saveAs(box, fake,
        dir.filePath(pdf ? QStringLiteral("missing/report.pdf") : QStringLiteral("missing/report.txt")),
        pdf));
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages.first().icon, QMessageBox::Critical);
    // The message names the path in native separators, and fake.saveAnswer still holds the path
    // saveAs gave it. On failure, the message text is printed.
    QVERIFY2(fake.messages.first().text.contains(QDir::toNativeSeparators(fake.saveAnswer)),
        qPrintable(fake.messages.first().text));
    // Neither the missing folder nor any partial file may be created.
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestSaveReport::fullDiskKeepsTheOldFile_data()
{
    addFormats();
}

void TestSaveReport::fullDiskKeepsTheOldFile()
{
    QFETCH(bool, pdf);
    const SmallDisk disk;
    // When SmallDisk cannot be set up on this machine, the test is skipped rather than failed.
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QString name = pdf ? QStringLiteral("report.pdf") : QStringLiteral("report.txt");
    const QString path = disk.filePath(name);
    // 16 KB of 'o' stand for a report saved earlier, which the failed save must leave intact.
    const QByteArray old(16 * 1024, 'o');
    QVERIFY(writeFile(path, old));
    FakeServices fake;
    RichTextBox box;
    // About 140 KB either way: the disk fills up half-way through.
    fillReport(box, pdf ? 2500 : 2000);
    const qsizetype size = pdf ? toPdf(box, PdfDetails {}).size() : toRtf(box).size();
    // This check keeps the fill counts honest. If either format grew smaller, the test would stop
    // here instead of passing on a write that happened to fit.
    QVERIFY2(size > 2 * SmallDisk::capacity, qPrintable(QString::number(size)));

    QVERIFY(!saveAs(box, fake, path, pdf));
    QCOMPARE(fake.messages.size(), 1);
    const MessageRequest message = fake.messages.first();
    QCOMPARE(message.icon, QMessageBox::Critical);
    QVERIFY2(message.text.contains(path), qPrintable(message.text));
    // The message must carry the system's own text for a full disk as well as the path.
    QVERIFY2(message.text.contains(QStringLiteral("No space left on device")), qPrintable(message.text));
    QCOMPARE(contentOf(path), old);
    // The disk still holds only the one name, so the failed write left no partial or temporary
    // file beside it.
    QCOMPARE(disk.files(), QStringList { name });
}

// Each row makes a node that is not a regular file, either directly or behind a symbolic link.
// "reason" is the word the message must use for it. The PDF rows repeat some of the cases for the
// PDF writer.
void TestSaveReport::onlyARegularFileIsReplaced_data()
{
    QTest::addColumn<SpecialFiles::Kind>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("pdf");
    QTest::newRow("named pipe") << SpecialFiles::Kind::Pipe << false << "named pipe" << false;
    QTest::newRow("link to a named pipe") << SpecialFiles::Kind::Pipe << true << "named pipe" << false;
    QTest::newRow("device") << SpecialFiles::Kind::Device << false << "device" << false;
    QTest::newRow("link to a device") << SpecialFiles::Kind::Device << true << "device" << false;
    QTest::newRow("socket") << SpecialFiles::Kind::Socket << false << "socket" << false;
    QTest::newRow("folder") << SpecialFiles::Kind::Folder << false << "folder" << false;
    QTest::newRow("PDF on a named pipe") << SpecialFiles::Kind::Pipe << false << "named pipe" << true;
    QTest::newRow("PDF through a link to a named pipe")
        << SpecialFiles::Kind::Pipe << true << "named pipe" << true;
    QTest::newRow("PDF on a folder") << SpecialFiles::Kind::Folder << false << "folder" << true;
}

void TestSaveReport::onlyARegularFileIsReplaced()
{
    QFETCH(SpecialFiles::Kind, kind);
    QFETCH(bool, throughLink);
    QFETCH(QString, reason);
    QFETCH(bool, pdf);
    QTemporaryDir dir;
    const QString node = dir.filePath(pdf ? QStringLiteral("node.pdf") : QStringLiteral("node.txt"));
    // make returns an empty text on success and a reason otherwise. Where the node cannot be made,
    // for example a device without the rights, the row is skipped.
    if (const QString why = SpecialFiles::make(kind, node); !why.isEmpty())
        QSKIP(qPrintable(QStringLiteral("cannot make the node here: %1").arg(why)));
    FakeServices fake;
    QString path = node;
    if (throughLink) {
        path = dir.filePath(pdf ? QStringLiteral("report.pdf") : QStringLiteral("report.txt"));
        // The user's choice is then the link, report.txt or report.pdf, which points at the node.
        QVERIFY(QFile::link(node, path));
    }
    RichTextBox box;
    fillReport(box, 1);

    QVERIFY(!saveAs(box, fake, path, pdf));
    QCOMPARE(fake.messages.size(), 1);
    const QString text = fake.messages.first().text;
    QCOMPARE(fake.messages.first().icon, QMessageBox::Critical);
    QVERIFY2(
        text.contains(QDir::toNativeSeparators(fake.saveAnswer)) && text.contains(reason), qPrintable(text));
    // The node keeps its file type bits, so it was not replaced by a regular file.
    QCOMPARE(SpecialFiles::typeOf(node), SpecialFiles::typeBits(kind));
    if (throughLink)
        QCOMPARE(QFileInfo(fake.saveAnswer).symLinkTarget(), node);
    // System and Hidden are included so that pipes, sockets and devices are counted. One entry, or
    // the node plus its link, means nothing else was created.
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                 .size(),
        throughLink ? 2 : 1);
}

// qtNameFilter turns "Name | pattern" into Qt's "Name (pattern)" and keeps every blank. For
// example, "Rich Text Format | *.rtf " becomes "Rich Text Format (", then " *.rtf ", then ")". A
// filter already in Qt's form passes through unchanged.
void TestSaveReport::qtFilterKeepsTheBlanks_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qtFilter");
    QTest::newRow("blanks around the pattern")
        << QStringLiteral("Rich Text Format | *.rtf ") << QStringLiteral("Rich Text Format ( *.rtf )");
    QTest::newRow("no blank at the end")
        << QStringLiteral("Rich Text Format | *.rtf") << QStringLiteral("Rich Text Format ( *.rtf)");
    QTest::newRow("already Qt's form")
        << QStringLiteral("Reports (*.rtf)") << QStringLiteral("Reports (*.rtf)");
}

void TestSaveReport::qtFilterKeepsTheBlanks()
{
    QFETCH(QString, filter);
    QFETCH(QString, qtFilter);
    QCOMPARE(qtNameFilter(filter), qtFilter);
}

using Answers = QList<QMessageBox::StandardButton>;

// "answers" holds the buttons to press on the message boxes, in the order they appear. "question"
// is text the first box must contain.
void TestSaveReport::realDialog_data()
{
    QTest::addColumn<QString>("typed"); // empty: cancel at once
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("existingReadOnly");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("saved"); // empty: nothing saved, old file intact

    const Answers none;
    // A name typed without an extension gets the request's default extension, whatever it is.
    QTest::newRow("no extension gets txt") << "report"
                                           << "txt" << false << none << ""
                                           << "report.txt";
    QTest::newRow("no extension gets doc") << "report"
                                           << "doc" << false << none << ""
                                           << "report.doc";
    // A typed .rtf extension is kept even though the default is txt.
    QTest::newRow("rtf extension kept") << "report.rtf"
                                        << "txt" << false << none << ""
                                        << "report.rtf";
    QTest::newRow("cancel") << ""
                            << "txt" << false << none << ""
                            << "";
    // Typing "old" with the default txt hits the file written in every row, so a confirmation
    // comes up. Answering No leaves the dialog open.
    QTest::newRow("existing file, No keeps it")
        << "old"
        << "txt" << false << Answers { QMessageBox::No } << "old.txt already exists"
        << "";
    QTest::newRow("existing file, Yes replaces it")
        << "old"
        << "txt" << false << Answers { QMessageBox::Yes } << "old.txt already exists"
        << "old.txt";
    // After the box about the missing folder is answered with Ok, the dialog stays open and
    // nothing is written.
    QTest::newRow("folder does not exist")
        << "missing/report"
        << "txt" << false << Answers { QMessageBox::Ok } << "does not exist"
        << "";
    // The existing old.txt is made read-only by the test, and the save is refused with a box
    // instead of replacing it.
    QTest::newRow("read-only file refused") << "old"
                                            << "txt" << true << Answers { QMessageBox::Ok } << "read-only"
                                            << "";
}

void TestSaveReport::realDialog()
{
    QFETCH(QString, typed);
    QFETCH(QString, extension);
    QFETCH(bool, existingReadOnly);
    QFETCH(Answers, answers);
    QFETCH(QString, question);
    QFETCH(QString, saved);

    QTemporaryDir dir;
    const QString oldPath = dir.filePath(QStringLiteral("old.txt"));
    QVERIFY(writeFile(oldPath, "old content"));
    if (existingReadOnly)
        QVERIFY(QFile::setPermissions(oldPath, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    FakeServices fake;
    // Swapping in runSaveDialog makes saveReport open Qt's real QFileDialog. The other services
    // stay fake, so fake.messages still records any message.
    fake.services.saveFileName = runSaveDialog;
    RichTextBox box;
    fillReport(box, 2);
    const SaveDialogRequest request { &box, QStringLiteral("Save Your Enneagram Result ...."),
        QStringLiteral("Rich Text Format | *.rtf "), extension };

    ModalScript script;
    QString title;
    QStringList filters;
    QStringList questions;
    // The first window must be the file dialog. Its title and filters are captured before anything
    // is typed.
    script.expect<QFileDialog>([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        if (typed.isEmpty()) {
            // The reject is queued with a zero timer, so it runs from the dialog's own event loop
            // after this callback returns.
            QTimer::singleShot(0, dialog, &QDialog::reject);
            return;
        }
        // The dialog is moved to the temporary folder, so the typed name resolves there.
        dialog->setDirectory(dir.path());
        // The name field is found by its object name, and QVERIFY stops this callback if the
        // dialog has no such field.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        QTest::keyClicks(edit, typed);
        const auto* buttons = dialog->findChild<QDialogButtonBox*>();
        // Each button with the accept role is pressed after this callback returns, which submits
        // the typed name.
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                ModalScript::clickLater(button);
        }
    });
    // One message box is expected per answer, in order. Each one records its text and is answered
    // with that button.
    for (const QMessageBox::StandardButton answer : answers) {
        script.expect<QMessageBox>([&questions, answer](QMessageBox* box) {
            questions.append(box->text());
            ModalScript::clickLater(box->button(answer));
        });
    }
    // The "cancel" row types nothing, so its dialog is already gone and no second one is expected.
    if (saved.isEmpty() && !typed.isEmpty()) {
        // The dialog stays open after a refusal or a No: cancel it.
        script.expect<QFileDialog>(
            [](QFileDialog* dialog) { QTimer::singleShot(0, dialog, &QDialog::reject); });
    }

    // saveReport blocks in the dialog until the script has answered and closed every modal window.
    const bool written = saveReport(box, request, fake.services);
    // finished() means every expected window appeared. failure() holds the first mismatch.
    QVERIFY2(script.finished() && script.failure().isEmpty(), qPrintable(script.failure()));
    QCOMPARE(title, request.title);
    // The dialog offers the request's filter converted by qtNameFilter, followed by a PDF entry.
    QCOMPARE(filters,
        (QStringList {
            QStringLiteral("Rich Text Format ( *.rtf )"), QStringLiteral("PDF document (*.pdf)") }));
    // These boxes come up while the file dialog is open, not through the fake, so fake.messages
    // must stay empty.
    QCOMPARE(questions.size(), answers.size());
    if (!question.isEmpty())
        QVERIFY2(questions.first().contains(question), qPrintable(questions.first()));
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(written, !saved.isEmpty());
    // A saved name holds exactly the RTF of the box. Without one, the old file keeps its bytes,
    // even after a Yes that was never given.
    if (!saved.isEmpty())
        QCOMPARE(contentOf(dir.filePath(saved)), toRtf(box));
    else
        QCOMPARE(contentOf(oldPath), QByteArray("old content"));
    // The folder holds old.txt, plus the saved file when it is new. The list is sorted to match
    // entryList's name order, and hidden files are included so a leftover temporary file would
    // show.
    QStringList expectedFiles { QStringLiteral("old.txt") };
    if (!saved.isEmpty() && saved != QLatin1String("old.txt"))
        expectedFiles.append(saved);
    expectedFiles.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expectedFiles);
}

// Opens Qt's own dialog for a save of the box and returns the folder it
// showed. With a name, types it in the given folder and presses Return; a
// message box that follows is answered with OK and the dialog cancelled.
// Without one, cancels at once.
static QString saveThroughDialog(RichTextBox& box, const QString& folder, const QString& typed)
{
    // Only the dialog is real here; the fake's other services stay in place.
    FakeServices fake;
    fake.services.saveFileName = runSaveDialog;
    ModalScript script;
    QString shown;
    // The folder is captured before setDirectory moves the dialog away from where it opened.
    script.expect<QFileDialog>([&](QFileDialog* dialog) {
        shown = dialog->directory().absolutePath();
        if (typed.isEmpty()) {
            QTimer::singleShot(0, dialog, &QDialog::reject);
            return;
        }
        dialog->setDirectory(folder);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QTest::keyClicks(edit, typed);
        // Return accepts the typed name the way a user would.
        QTest::keyClick(edit, Qt::Key_Return);
    });
    // These two expectations are met only when the save fails. The function never checks
    // finished(), so a successful save or an immediate cancel leaves them unused without harm.
    script.expect<QMessageBox>(
        [](QMessageBox* message) { ModalScript::clickLater(message->button(QMessageBox::Ok)); });
    script.expect<QFileDialog>([](QFileDialog* dialog) { QTimer::singleShot(0, dialog, &QDialog::reject); });
    // The result is ignored; callers look at the disk or at the returned folder.
    saveReport(box,
        SaveDialogRequest { &box, QStringLiteral("Save"), QStringLiteral("Rich Text Format | *.rtf "),
            QStringLiteral("txt") },
        fake.services);
    return shown;
}

// Names with double quotes must be written exactly as typed, quotes included. They get .txt only
// when they carry no extension of their own, so "6\" ruler.rtf" keeps .rtf.
void TestSaveReport::typedNameIsSavedExactlyThere_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("quoted word") << R"(my "best" report)"
                                 << R"(my "best" report.txt)";
    QTest::newRow("inch mark") << R"(6" ruler.rtf)"
                               << R"(6" ruler.rtf)";
    QTest::newRow("whole name quoted") << R"("report")"
                                       << R"("report".txt)";
    QTest::newRow("two quoted names") << R"("a" "b")"
                                      << R"("a" "b".txt)";
}

void TestSaveReport::typedNameIsSavedExactlyThere()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    // The working folder and its files are recorded to show that no save landed relative to the
    // current directory, and that the dialog did not change it.
    const QString before = QDir::currentPath();
    const QStringList filesBefore = QDir().entryList(QDir::Files);
    RichTextBox box;
    fillReport(box, 2);

    saveThroughDialog(box, dir.path(), typed);

    // Exactly one file, under exactly the expected name, and nothing else.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { saved });
    QCOMPARE(contentOf(dir.filePath(saved)), toRtf(box));
    QCOMPARE(QDir::currentPath(), before);
    QCOMPARE(QDir().entryList(QDir::Files), filesBefore);
}

void TestSaveReport::openDialogPicksAFileAndKeepsNoHistory()
{
    QTemporaryDir dir;
    // An empty results.json gives the dialog an existing file to pick.
    const QString path = dir.filePath(QStringLiteral("results.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    ModalScript script;
    script.expect<QFileDialog>([&](QFileDialog* dialog) {
        // A filter already in Qt's form reaches the open dialog unchanged.
        QCOMPARE(dialog->nameFilters(), QStringList { QStringLiteral("Exported results (*.json)") });
        dialog->setDirectory(dir.path());
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QTest::keyClicks(edit, QStringLiteral("results.json"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QWidget parent;
    // runOpenDialog returns the path picked in the dialog.
    const QString chosen = runOpenDialog(SaveDialogRequest { &parent, QStringLiteral("Import"),
        QStringLiteral("Exported results (*.json)"), QStringLiteral("json") });
    QVERIFY2(script.finished(), qPrintable(script.failure()));
    // Canonical paths are compared because the temporary folder's path may pass through a symbolic
    // link.
    QCOMPARE(QFileInfo(chosen).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    QCOMPARE(QFile::exists(m_qtHistory), m_qtHistoryExisted);
    QCOMPARE(contentOf(m_qtHistory), m_qtHistoryBefore);
}

void TestSaveReport::opensInDocumentsThenInTheLastFolder()
{
    // A home of our own: its documents folder is HOME/Documents.
    QTemporaryDir home;
    // The scope guard puts HOME back even when a failed QCOMPARE returns early from this function.
    const QByteArray realHome = qgetenv("HOME");
    const auto restore = qScopeGuard([&] { qputenv("HOME", realHome); });
    qputenv("HOME", QFile::encodeName(home.path()));
    // The check below fails the test if this platform does not derive the documents folder from
    // HOME.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY2(documents.startsWith(home.path()), qPrintable(documents));
    RichTextBox box;
    fillReport(box, 1);

    // No documents folder: the home folder.
    QCOMPARE(saveThroughDialog(box, {}, {}), QDir(home.path()).absolutePath());
    // Once the documents folder exists, the dialog opens there.
    QVERIFY(QDir().mkpath(documents));
    QCOMPARE(saveThroughDialog(box, {}, {}), QDir(documents).absolutePath());

    QTemporaryDir elsewhere;
    // A successful save in another folder makes that folder the next starting place. The name gets
    // the default txt extension.
    saveThroughDialog(box, elsewhere.path(), QStringLiteral("report"));
    QVERIFY(QFile::exists(elsewhere.filePath(QStringLiteral("report.txt"))));
    QCOMPARE(saveThroughDialog(box, {}, {}), QDir(elsewhere.path()).absolutePath());

    // Qt's dialog has kept no history in the user's settings, in this or
    // any earlier dialog of this test.
    QCOMPARE(QFile::exists(m_qtHistory), m_qtHistoryExisted);
    QCOMPARE(contentOf(m_qtHistory), m_qtHistoryBefore);
}

// QTEST_MAIN builds the application object, runs the slots in order, and returns the failure
// count.
QTEST_MAIN(TestSaveReport)
#include "tst_savereport.moc"
