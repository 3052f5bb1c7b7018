#include "Services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

// What a question's box returns when it is left without an answer: Esc, its
// close box and the window manager's close (Alt+F4) all end it as NoButton,
// never as the No that Qt would otherwise press for Esc. The questions read
// NoButton as "not now", so a box left unanswered loses nothing.
class TestUnansweredBox : public QObject
{
    Q_OBJECT

private slots:
    void unansweredBoxAnswersNoButton_data();
    void unansweredBoxAnswersNoButton();
};

void TestUnansweredBox::unansweredBoxAnswersNoButton_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
    QTest::addColumn<QMessageBox::StandardButton>("expected");
    const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
    const QMessageBox::StandardButtons yesNoCancel = yesNo | QMessageBox::Cancel;
    for (const QString& how :
        { QStringLiteral("Esc"), QStringLiteral("close box"), QStringLiteral("Alt+F4") }) {
        QTest::addRow("%s, resume question", qPrintable(how))
            << how << yesNo << QMessageBox::Yes << QMessageBox::NoButton;
        QTest::addRow("%s, delete question", qPrintable(how))
            << how << yesNo << QMessageBox::No << QMessageBox::NoButton;
        QTest::addRow("%s, keeping-off question", qPrintable(how))
            << how << yesNoCancel << QMessageBox::No << QMessageBox::NoButton;
        QTest::addRow("%s, notice", qPrintable(how)) << how << QMessageBox::StandardButtons(QMessageBox::Ok)
                                                     << QMessageBox::Ok << QMessageBox::NoButton;
    }
    // The box still answers: Enter presses the default button.
    QTest::newRow("Enter, resume question") << "Enter" << yesNo << QMessageBox::Yes << QMessageBox::Yes;
    QTest::newRow("Enter, delete question") << "Enter" << yesNo << QMessageBox::No << QMessageBox::No;
}

void TestUnansweredBox::unansweredBoxAnswersNoButton()
{
    QFETCH(QString, how);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::StandardButton, defaultButton);
    QFETCH(QMessageBox::StandardButton, expected);

    QWidget parent;
    parent.show();
    bool acted = false;
    QTimer timer;
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, &timer, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer.stop();
        acted = true;
        if (how == QLatin1String("Esc")) {
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
        } else if (how == QLatin1String("Enter")) {
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        } else if (how == QLatin1String("close box")) {
            box->close();
        } else {
            // What the window manager's Alt+F4 comes as: a close of the
            // platform window, from outside the widget.
            QCloseEvent event;
            QCoreApplication::sendEvent(box->windowHandle(), &event);
        }
    });
    timer.start();
    const auto answer = runMessageBox(&parent, QMessageBox::Question, QStringLiteral("Vell"),
        QStringLiteral("You left this test unfinished last time."), buttons, defaultButton);
    QVERIFY(acted);
    QCOMPARE(answer, expected);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestUnansweredBox)
#include "tst_unansweredbox.moc"
