#include "GraphologyFixture.h"
#include "PictureBox.h"
#include "Twips.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

// The sample pictures: one for every option but the two "none" options,
// each drawn without complaint at the size of its box, and drawn only once
// its page is seen.
class TestGraphologyPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyOptionHasItsPicture_data();
    void everyOptionHasItsPicture();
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
    if (!drawn)
        return;

    QSvgRenderer renderer(resource);
    QVERIFY(renderer.isValid());
    const QSize size = Twips::size(1800, 2000);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    // Something is drawn: a sample holds strokes of ink on its paper.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() > 3, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
}

void TestGraphologyPictures::picturesDrawnWhenSeen()
{
    GraphologyFixture f;
    f.openWizard();
    GraphologyWizard* wizard = f.wizard();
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

    f.choose({ 0 });
    wizard->grab();
    for (PictureBox* box : pictures(1))
        QVERIFY(box->isLoaded());
    QVERIFY(!pictures(2).first()->isLoaded());

    // The empty boxes stay empty when seen.
    for (int step = 1; step < Features::indexOf(QStringLiteral("BarHeight")); ++step)
        f.choose({ 0 });
    wizard->grab();
    QCOMPARE(pictures(11).size(), 5);
    QVERIFY(pictures(11).at(4)->isLoaded());
    QVERIFY(!pictures(11).at(4)->hasPicture());
    QVERIFY(pictures(11).at(3)->hasPicture());
}

QTEST_MAIN(TestGraphologyPictures)
#include "tst_graphologypictures.moc"
