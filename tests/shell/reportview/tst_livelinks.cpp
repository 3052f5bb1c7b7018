/*
 * Tests live links in report boxes: findLinks picks addresses out of text, and attachLiveLinks
 * puts one LinkHook on a window that underlines the box's addresses, shows a pointing hand over
 * them and opens them through the fake services on a left press. Mouse events are sent straight to
 * the box's viewport at the middle of a chosen character of a shown window, so each effect can be
 * checked as soon as send returns. The last test shows that the box reads no image from a file or
 * the network.
 */
#include "../SpecialFiles.h"
#include "FakeServices.h"
#include "LinkFinder.h"
#include "LinkHook.h"
#include "ReportView.h"
#include "WebPages.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// A report window of its own: the owner of the hook, with one box.
struct ReportWindow
{
    // Fills the window with one box through the layout, shows it and records whether it came on
    // screen.
    explicit ReportWindow(const QString& text)
    {
        window->resize(500, 300);
        auto* layout = new QVBoxLayout(window.get());
        box = new RichTextBox(window.get());
        layout->addWidget(box);
        box->insertRun({ false, 0x000000, text });
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
    }

    // The middle of the character at a text position, in viewport terms.
    QPoint pointAt(int position) const
    {
        // Averages the left edges of the cursor before and after the character: with 40 and 48,
        // the point is at x 44, halfway across it.
        QTextCursor cursor(box->document());
        cursor.setPosition(position);
        const QRect left = box->cursorRect(cursor);
        cursor.setPosition(position + 1);
        const QRect right = box->cursorRect(cursor);
        return QPoint((left.left() + right.left()) / 2, left.center().y());
    }
    // Aims at the word's second character, so the point falls inside the word rather than on its
    // edge; an absent word gives position 0.
    QPoint pointAt(const QString& word) const { return pointAt(box->toPlainText().indexOf(word) + 1); }

    // Owned here, so the window and its children, the box and any hook, go when the ReportWindow
    // is destroyed.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    RichTextBox* box = nullptr;
    // Whether the window came on screen; a test checks it before it points
    // at the text.
    bool exposed = false;
};

void send(QWidget* viewport, QEvent::Type type, Qt::MouseButton button, const QPoint& pos)
{
    // A release reports no button held; a press or double click reports its own button, and a move
    // reports NoButton.
    const Qt::MouseButtons held
        = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), button, held, Qt::NoModifier);
    // Delivered at once, without the event queue, so the effect is there when send returns.
    QApplication::sendEvent(viewport, &event);
}

// One mouse event of a scripted sequence; onLink picks a point inside the address, else one in the
// plain word "more".
struct MouseStep
{
    QEvent::Type type;
    Qt::MouseButton button;
    bool onLink;
};

} // namespace

// Lets a list of steps be a QTest data column.
Q_DECLARE_METATYPE(QList<MouseStep>)

class TestLiveLinks : public QObject
{
    Q_OBJECT

private slots:
    void findsAddresses_data();
    void findsAddresses();

    void opensOnLeftPressOnly_data();
    void opensOnLeftPressOnly();
    void linksLookLikeLinksWithoutChangingTheReport();
    void addressesWrittenLaterAreFound();
    void longLinkIsReadThroughTheBuffer();
    void eachWindowHasItsOwnHook();
    void unattachedBoxShowsPlainText();
    void reportFromElsewhereLinksOnlyTheProgramsPages();
    void reportBoxLoadsNothingFromOutside();
};

void TestLiveLinks::findsAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links");

    QTest::newRow("http") << "Visit http://example.com/page now" << QStringList { "http://example.com/page" };
    QTest::newRow("https with query")
        << "at https://example.com/a?b=1&c=2#top." << QStringList { "https://example.com/a?b=1&c=2#top" };
    // Sentence punctuation after an address is left out of it.
    QTest::newRow("www, sentence end") << "Go to www.example.com." << QStringList { "www.example.com" };
    QTest::newRow("capitals") << "WWW.EXAMPLE.COM/X" << QStringList { "WWW.EXAMPLE.COM/X" };
    // A bracket that closes one opened inside the address belongs to it; the outer one does not.
    QTest::newRow("in brackets") << "(see www.example.com/a_(b))" << QStringList { "www.example.com/a_(b)" };
    QTest::newRow("two on a line") << "www.one.com, http://two.org;"
                                   << QStringList { "www.one.com", "http://two.org" };
    QTest::newRow("not addresses") << "wwwexample.com http:/x mail@www.x.com www. http:// awww.x.com"
                                   << QStringList {};
}

void TestLiveLinks::findsAddresses()
{
    QFETCH(QString, text);
    QFETCH(QStringList, links);
    QStringList found;
    // Maps each found link back to its text by start and length; the order in which links are
    // found counts.
    for (const FoundLink& link : findLinks(text))
        found.append(text.mid(link.start, link.length));
    QCOMPARE(found, links);
}

void TestLiveLinks::opensOnLeftPressOnly_data()
{
    using Steps = QList<MouseStep>;
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("opened");

    const auto press = QEvent::MouseButtonPress;
    const auto release = QEvent::MouseButtonRelease;
    // Each row gives a mouse sequence and how many times an address should be opened.
    QTest::newRow("left press") << Steps { { press, Qt::LeftButton, true } } << 1;
    QTest::newRow("click: press and release")
        << Steps { { press, Qt::LeftButton, true }, { release, Qt::LeftButton, true } } << 1;
    // The double-click event does not open the address a second time.
    QTest::newRow("double click opens once") << Steps { { press, Qt::LeftButton, true },
        { release, Qt::LeftButton, true }, { QEvent::MouseButtonDblClick, Qt::LeftButton, true },
        { release, Qt::LeftButton, true } } << 1;
    QTest::newRow("release alone") << Steps { { release, Qt::LeftButton, true } } << 0;
    QTest::newRow("move over the link") << Steps { { QEvent::MouseMove, Qt::NoButton, true } } << 0;
    QTest::newRow("right press") << Steps { { press, Qt::RightButton, true } } << 0;
    QTest::newRow("middle press") << Steps { { press, Qt::MiddleButton, true } } << 0;
    QTest::newRow("left press on plain text") << Steps { { press, Qt::LeftButton, false } } << 0;
}

void TestLiveLinks::opensOnLeftPressOnly()
{
    QFETCH(QList<MouseStep>, steps);
    QFETCH(int, opened);
    FakeServices fake;
    ReportWindow report(QStringLiteral("Visit www.example.com/forum for more."));
    QVERIFY(report.exposed);
    // Attached after the window is shown, with the window as the owner of the hook.
    attachLiveLinks(report.box, report.window.get(), fake.services);

    for (const MouseStep& step : steps) {
        const QPoint pos = step.onLink ? report.pointAt(QStringLiteral("example"))
                                       : report.pointAt(QStringLiteral("more"));
        send(report.box->viewport(), step.type, step.button, pos);
    }
    QCOMPARE(fake.openedUrls.size(), opened);
    if (opened > 0)
        QCOMPARE(fake.openedUrls.first(), QUrl(QStringLiteral("http://www.example.com/forum")));
}

void TestLiveLinks::linksLookLikeLinksWithoutChangingTheReport()
{
    FakeServices fake;
    ReportWindow report(QStringLiteral("Plain text, then "));
    QVERIFY(report.exposed);
    // A bold coloured run is made a link too; runs and RTF are taken first to show that attaching
    // leaves the document as it was.
    report.box->insertRun({ true, rgb(255, 128, 0), QStringLiteral("https://example.com/x") });
    report.box->insertRun({ false, 0x000000, QStringLiteral(" and the end.") });
    const Runs before = report.box->runs();
    const QByteArray rtfBefore = toRtf(*report.box);
    QWidget* viewport = report.box->viewport();
    const Qt::CursorShape plain = viewport->cursor().shape();

    attachLiveLinks(report.box, report.window.get(), fake.services);
    // The look is one extra selection over the address, underlined and in the palette's link
    // colour.
    const QList<QTextEdit::ExtraSelection> looks = report.box->extraSelections();
    QCOMPARE(looks.size(), 1);
    QCOMPARE(looks.first().cursor.selectedText(), QStringLiteral("https://example.com/x"));
    QVERIFY(looks.first().format.fontUnderline());
    QCOMPARE(looks.first().format.foreground().color(), report.box->palette().link().color());
    QCOMPARE(report.box->runs(), before);
    QCOMPARE(toRtf(*report.box), rtfBefore);

    send(viewport, QEvent::MouseMove, Qt::NoButton, report.pointAt(QStringLiteral("example")));
    QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
    send(viewport, QEvent::MouseMove, Qt::NoButton, report.pointAt(QStringLiteral("end")));
    QCOMPARE(viewport->cursor().shape(), plain);
    // Left over the link, so that detaching has to put the cursor back.
    send(viewport, QEvent::MouseMove, Qt::NoButton, report.pointAt(QStringLiteral("example")));

    detachLiveLinks(report.window.get());
    QVERIFY(report.box->extraSelections().isEmpty());
    QCOMPARE(viewport->cursor().shape(), plain);
    QCOMPARE(report.box->runs(), before);
}

void TestLiveLinks::addressesWrittenLaterAreFound()
{
    FakeServices fake;
    ReportWindow report(QStringLiteral("Heading\r\n"));
    QVERIFY(report.exposed);
    // Attached to a box with no address yet, so it has no extra selections.
    attachLiveLinks(report.box, report.window.get(), fake.services);
    QVERIFY(report.box->extraSelections().isEmpty());

    report.box->insertRuns({ { false, 0x000000, QStringLiteral("Forum: www.first.org\r\n") },
        { true, Qt::red, QStringLiteral("Home: http://second.org/") } });
    // Text inserted after attaching is scanned too, so both new addresses get a look, the second
    // in a bold red run.
    QCOMPARE(report.box->extraSelections().size(), 2);
    send(report.box->viewport(), QEvent::MouseButtonPress, Qt::LeftButton,
        report.pointAt(QStringLiteral("second")));
    send(report.box->viewport(), QEvent::MouseButtonPress, Qt::LeftButton,
        report.pointAt(QStringLiteral("first")));
    QCOMPARE(fake.openedUrls,
        (QList<QUrl> {
            QUrl(QStringLiteral("http://second.org/")), QUrl(QStringLiteral("http://www.first.org")) }));

    // Text typed into the middle of an address makes it a different one.
    QTextCursor cursor(report.box->document());
    cursor.setPosition(report.box->toPlainText().indexOf(QStringLiteral(".org/")));
    cursor.insertText(QStringLiteral("-new"));
    send(report.box->viewport(), QEvent::MouseButtonPress, Qt::LeftButton,
        report.pointAt(QStringLiteral("second")));
    QCOMPARE(fake.openedUrls.last(), QUrl(QStringLiteral("http://second-new.org/")));
    QCOMPARE(report.box->extraSelections().size(), 2);
}

void TestLiveLinks::longLinkIsReadThroughTheBuffer()
{
    FakeServices fake;
    // A 3019-character address: the 19-character prefix and 3000 a's.
    const QString address = QStringLiteral("http://example.com/") + QString(3000, QLatin1Char('a'));
    ReportWindow report(QStringLiteral("Long: ") + address + QStringLiteral(" end"));
    QVERIFY(report.exposed);
    attachLiveLinks(report.box, report.window.get(), fake.services);
    send(report.box->viewport(), QEvent::MouseButtonPress, Qt::LeftButton,
        report.pointAt(QStringLiteral("example")));
    QCOMPARE(fake.openedUrls.size(), 1);
    // What opens is the address cut to LinkHook::bufferSize characters.
    QCOMPARE(fake.openedUrls.first().toString(), address.left(LinkHook::bufferSize));
}

void TestLiveLinks::eachWindowHasItsOwnHook()
{
    FakeServices fake;
    auto result = std::make_unique<ReportWindow>(QStringLiteral("Result: www.result.com"));
    ReportWindow saved(QStringLiteral("Report: www.report.com"));
    QVERIFY(result->exposed);
    QVERIFY(saved.exposed);
    attachLiveLinks(result->box, result->window.get(), fake.services);
    attachLiveLinks(saved.box, saved.window.get(), fake.services);
    // Attaching twice to the same window leaves it a single LinkHook child.
    attachLiveLinks(saved.box, saved.window.get(), fake.services); // again: still one hook
    QCOMPARE(saved.window->findChildren<LinkHook*>().size(), 1);
    // LinkHook::of finds a window's hook, and each hook keeps its own box.
    QCOMPARE(LinkHook::of(result->window.get())->box(), result->box);

    send(result->box->viewport(), QEvent::MouseButtonPress, Qt::LeftButton,
        result->pointAt(QStringLiteral("result")));
    send(saved.box->viewport(), QEvent::MouseButtonPress, Qt::LeftButton,
        saved.pointAt(QStringLiteral("report")));
    QCOMPARE(fake.openedUrls,
        (QList<QUrl> {
            QUrl(QStringLiteral("http://www.result.com")), QUrl(QStringLiteral("http://www.report.com")) }));

    // Closing one window, without detaching first, leaves the other working.
    result.reset();
    // The first window was destroyed without detaching; the other window's hook still opens its
    // address, making three.
    send(saved.box->viewport(), QEvent::MouseButtonPress, Qt::LeftButton,
        saved.pointAt(QStringLiteral("report")));
    QCOMPARE(fake.openedUrls.size(), 3);

    detachLiveLinks(saved.window.get());
    detachLiveLinks(saved.window.get()); // no hook: nothing happens
    send(saved.box->viewport(), QEvent::MouseButtonPress, Qt::LeftButton,
        saved.pointAt(QStringLiteral("report")));
    // Detached: the press opens nothing and the looks are gone.
    QCOMPARE(fake.openedUrls.size(), 3);
    QVERIFY(saved.box->extraSelections().isEmpty());

    // Attaching again after detaching works as the first time did.
    attachLiveLinks(saved.box, saved.window.get(), fake.services);
    send(saved.box->viewport(), QEvent::MouseButtonPress, Qt::LeftButton,
        saved.pointAt(QStringLiteral("report")));
    QCOMPARE(fake.openedUrls.size(), 4);
}

void TestLiveLinks::unattachedBoxShowsPlainText()
{
    FakeServices fake;
    ReportWindow report(QStringLiteral("Home page: www.example.com"));
    QVERIFY(report.exposed);
    // Without attachLiveLinks, a press or a move over an address does nothing that a link would.
    send(report.box->viewport(), QEvent::MouseButtonPress, Qt::LeftButton,
        report.pointAt(QStringLiteral("example")));
    send(report.box->viewport(), QEvent::MouseMove, Qt::NoButton, report.pointAt(QStringLiteral("example")));
    QVERIFY(fake.openedUrls.isEmpty());
    QVERIFY(report.box->extraSelections().isEmpty());
    QVERIFY(report.box->viewport()->cursor().shape() != Qt::PointingHandCursor);
}

QTEST_MAIN(TestLiveLinks)
#include "tst_livelinks.moc"

void TestLiveLinks::reportFromElsewhereLinksOnlyTheProgramsPages()
{
    FakeServices fake;
    const QString home = WebPages::address(WebPage::HomePage);
    ReportWindow report(QStringLiteral("Claim your full report at http://claim.example.net/now or visit ")
        + home + QStringLiteral(" today."));
    QVERIFY(report.exposed);
    // With ProgramPagesOnly, a foreign address in the text is not opened; only the program's home
    // page is.
    attachLiveLinks(report.box, report.window.get(), fake.services, LinkScope::ProgramPagesOnly);
    QWidget* viewport = report.box->viewport();
    send(viewport, QEvent::MouseButtonPress, Qt::LeftButton, report.pointAt(QStringLiteral("claim.example")));
    QVERIFY(fake.openedUrls.isEmpty());
    // Pressed at the second character of the home page address.
    send(viewport, QEvent::MouseButtonPress, Qt::LeftButton, report.pointAt(home));
    QCOMPARE(fake.openedUrls, QList<QUrl> { QUrl(home) });
}

void TestLiveLinks::reportBoxLoadsNothingFromOutside()
{
    // Images that a report names: a pipe would block a reader for good, a
    // regular file would be read and shown.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("pipe.png"));
    // An empty string from SpecialFiles::make means the pipe was made.
    QCOMPARE(SpecialFiles::make(SpecialFiles::Kind::Pipe, pipe), QString());
    const QString picture = folder.filePath(QStringLiteral("private.png"));
    // A 4 by 4 red picture, whose size the checks below look for.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture));

    RichTextBox box;
    box.resize(300, 200);
    QElapsedTimer timer;
    timer.start();
    box.setHtml(QStringLiteral("<p>a<img src=\"file://%1\"/><img src=\"%1\"/>b<img src=\"file://%2\"/>"
                               "<img src=\"%2\"/><img src=\"http://192.0.2.1/x.png\"/></p>")
                    .arg(pipe, picture));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.grab(); // lays out and paints every image
    for (const QString& name : { QStringLiteral("file://") + picture, picture }) {
        // Neither form of the picture's name is a resource holding the 4 by 4 image, so the file
        // was not read into the document.
        const QVariant loaded = box.document()->resource(QTextDocument::ImageResource, QUrl(name));
        QVERIFY2(loaded.value<QImage>().size() != image.size(), qPrintable(name));
    }
    // A read of the pipe would block; finishing within 30 seconds shows the box did not wait on
    // it.
    QVERIFY(timer.elapsed() < 30000);
}
