#include "GraphologyFixture.h"
#include "PictureBox.h"
#include "SamplePictures.h"
#include "Twips.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <cstdlib>

// The sample pictures: one for every option but the two "none" options,
// each drawn without complaint at the size of its box; the first page's
// drawn while the names are typed, the others only once their page is seen.
class TestGraphologyPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyOptionHasItsPicture_data();
    void everyOptionHasItsPicture();
    void picturesOfOneStepTellApart_data();
    void picturesOfOneStepTellApart();
    void firstPagePreparedWhileNamesAreTyped();
    void picturesDrawnWhenSeen();
};

namespace {

QString resourceOf(int feature, int option)
{
    return QStringLiteral(":/pictures/%1_%2.svg").arg(QLatin1String(Features::at(feature).page)).arg(option);
}

} // namespace

void TestGraphologyPictures::everyOptionHasItsPicture_data()
{
    QTest::addColumn<int>("feature");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("drawn");
    for (int f = 0; f < Features::Count; ++f) {
        for (int i = 0; i < Features::optionCount(f); ++i) {
            const bool none = (f == Features::indexOf(QStringLiteral("BarHeight")) && i == 4)
                || (f == Features::indexOf(QStringLiteral("LengthOfCrossing")) && i == 6);
            QTest::addRow("%s_%d %s", Features::at(f).page, i, qPrintable(Features::option(f, i)))
                << f << i << !none;
        }
    }
}

void TestGraphologyPictures::everyOptionHasItsPicture()
{
    QFETCH(int, feature);
    QFETCH(int, option);
    QFETCH(bool, drawn);
    // A picture the SVG reader complains about fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    const QString resource = resourceOf(feature, option);
    QCOMPARE(QFile::exists(resource), drawn);
    SamplePictures pictures;
    QCOMPARE(pictures.path(feature, option), resource);
    const QSize size = Twips::size(1800, 2000);
    const QPixmap picture = pictures.picture(feature, option, size, 1.0);
    QCOMPARE(picture.isNull(), !drawn);
    if (!drawn)
        return;

    const QImage image = picture.toImage();
    QCOMPARE(image.size(), size);
    // Something is drawn: a sample holds strokes of ink on its paper.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() > 3, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
}

void TestGraphologyPictures::picturesOfOneStepTellApart_data()
{
    QTest::addColumn<int>("feature");
    for (int f = 0; f < Features::Count; ++f)
        QTest::addRow("%s", Features::at(f).page) << f;
}

// The user picks an option by its picture, so at the size of its box every
// picture of a step must differ visibly from each of the others: two that
// come out (nearly) the same, such as an option drawn with another's
// arguments or a trait the drawing ignores, fail here.
void TestGraphologyPictures::picturesOfOneStepTellApart()
{
    QFETCH(int, feature);
    const QSize size = Twips::size(1800, 2000);
    SamplePictures pictures;
    QList<QImage> drawn;
    QList<int> options;
    for (int i = 0; i < Features::optionCount(feature); ++i) {
        const QPixmap picture = pictures.picture(feature, i, size, 1.0);
        if (!picture.isNull()) {
            drawn.append(picture.toImage());
            options.append(i);
        }
    }
    // The smallest difference a step shows by design, a pale i-dot against
    // none, changes some twenty pixels; a mark the eye can find at this size
    // changes a dozen at least.
    const int least = 12;
    for (int a = 0; a < drawn.size(); ++a) {
        for (int b = a + 1; b < drawn.size(); ++b) {
            int differ = 0;
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x)
                    differ += std::abs(qGray(drawn[a].pixel(x, y)) - qGray(drawn[b].pixel(x, y))) > 48;
            }
            QVERIFY2(differ >= least,
                qPrintable(
                    QStringLiteral("%1 and %2: %3 pixels differ")
                        .arg(Features::option(feature, options[a]), Features::option(feature, options[b]))
                        .arg(differ)));
        }
    }
}

void TestGraphologyPictures::firstPagePreparedWhileNamesAreTyped()
{
    GraphologyFixture f;
    f.window.launchTest(TestKind::Graphology);
    const QSize size = Twips::size(1800, 2000);
    const qreal ratio = f.details()->devicePixelRatioF();
    QVERIFY(!f.pictures->isDrawn(0, 0, size, ratio));
    for (int option = 0; option < Features::optionCount(0); ++option)
        QTRY_VERIFY(f.pictures->isDrawn(0, option, size, ratio));
    QVERIFY(!f.pictures->isDrawn(1, 0, size, ratio));

    // The wizard shows the prepared pictures at the size of their boxes.
    QVERIFY(f.fillNames(QStringLiteral("Ann"), QStringLiteral("Smith")));
    QVERIFY(f.click(f.control<QAbstractButton>(f.details(), QStringLiteral("cmdGoToGraphology"))));
    QCOMPARE(f.wizard()->page(0)->pictures().first()->size(), size);
}

void TestGraphologyPictures::picturesDrawnWhenSeen()
{
    GraphologyFixture f;
    QVERIFY(f.openWizard());
    GraphologyWizardWindow* wizard = f.wizard();
    wizard->grab();

    auto pictures = [&](int feature) { return wizard->page(feature)->pictures(); };
    for (PictureBox* box : pictures(0)) {
        QVERIFY(box->isLoaded());
        QVERIFY(box->hasPicture());
    }
    for (int feature = 1; feature < Features::Count; ++feature) {
        for (PictureBox* box : pictures(feature))
            QVERIFY2(!box->isLoaded(), qPrintable(box->objectName()));
    }

    QVERIFY(f.choose({ 0 }));
    wizard->grab();
    for (PictureBox* box : pictures(1))
        QVERIFY(box->isLoaded());
    QVERIFY(!pictures(2).first()->isLoaded());

    // The empty boxes stay empty when seen.
    for (int step = 1; step < Features::indexOf(QStringLiteral("BarHeight")); ++step)
        QVERIFY(f.choose({ 0 }));
    wizard->grab();
    QCOMPARE(pictures(11).size(), 5);
    QVERIFY(pictures(11).at(4)->isLoaded());
    QVERIFY(!pictures(11).at(4)->hasPicture());
    QVERIFY(pictures(11).at(3)->hasPicture());
}

QTEST_MAIN(TestGraphologyPictures)
#include "tst_graphologypictures.moc"
