#include "ReportView.h"
#include "Services.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// A window closed or destroyed while its own dialog is open, as a screen
// reader can do through the accessibility interface: the dialog ends as a
// cancel and the program runs on. Under the sanitizers a dialog deleted on
// the stack aborts the test.
class TestDialogOwner : public QObject
{
    Q_OBJECT

private slots:
    void ownerGoneEndsTheDialogAsCancel_data();
    void ownerGoneEndsTheDialogAsCancel();
};

void TestDialogOwner::ownerGoneEndsTheDialogAsCancel_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("closed"); // else destroyed
    for (const char* dialog : { "save dialog", "replace question of the save dialog", "message box" }) {
        QTest::addRow("%s, window closed", dialog) << QString::fromLatin1(dialog) << true;
        QTest::addRow("%s, window destroyed", dialog) << QString::fromLatin1(dialog) << false;
    }
}

void TestDialogOwner::ownerGoneEndsTheDialogAsCancel()
{
    QFETCH(QString, dialog);
    QFETCH(bool, closed);
    QTemporaryDir dir;
    {
        QFile old(dir.filePath(QStringLiteral("old.txt")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content");
    }
    const Services services = makeRealServices();
    QPointer<QWidget> window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* box = new RichTextBox(window);
    box->insertRun({ false, 0x000000, QStringLiteral("Report text") });
    window->show();

    // Acts on the dialogs as they come up: asks to replace old.txt when the
    // question is the target, then takes the window away under the target.
    bool typed = false;
    bool struck = false;
    QTimer timer;
    timer.setInterval(20);
    connect(&timer, &QTimer::timeout, &timer, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !window)
            return;
        auto* fileDialog = qobject_cast<QFileDialog*>(modal);
        if (fileDialog && dialog.startsWith(QLatin1String("replace"))) {
            if (!typed) {
                typed = true;
                fileDialog->setDirectory(dir.path());
                auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                edit->setText(QStringLiteral("old"));
                QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); });
            }
            return;
        }
        timer.stop();
        struck = true;
        if (closed)
            window->close();
        else
            delete window.data();
    });
    timer.start();

    if (dialog == QLatin1String("message box")) {
        const auto answer = services.showMessage(window, QMessageBox::Critical, QStringLiteral("First Name"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
        QCOMPARE(answer, QMessageBox::NoButton);
    } else {
        const bool written = saveReport(*box,
            SaveDialogRequest { box, QStringLiteral("Save"), QStringLiteral("Rich Text Format | *.rtf "),
                QStringLiteral("txt") },
            services);
        QVERIFY(!written);
    }

    QVERIFY(struck);
    QTRY_VERIFY(!window); // a closed window goes once the events are handled
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("old.txt") });
    // The program runs on: a new window and dialog work as ever.
    QWidget next;
    QTimer::singleShot(50, &next, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(
        services.showMessage(&next, QMessageBox::Information, QStringLiteral("Still here")), QMessageBox::Ok);
}

QTEST_MAIN(TestDialogOwner)
#include "tst_dialogowner.moc"
