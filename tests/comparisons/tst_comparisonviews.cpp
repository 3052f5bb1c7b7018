#include "ColorComparisonView.h"
#include "ColorTestModule.h"
#include "ComparisonBar.h"
#include "EnneagramComparison.h"
#include "EnneagramComparisonView.h"
#include "EnneagramTexts.h"
#include "GraphologyComparisonView.h"
#include "GraphologyModule.h"
#include "InterpretationCatalogue.h"
#include "PaletteColor.h"
#include "ReportView.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QFrame>
#include <QLabel>
#include <QTest>

// The three comparison views show what the comparisons say: found by object
// name, read as a screen reader reads them, and drawn in the window's colours.
class TestComparisonViews : public QObject
{
    Q_OBJECT

private slots:
    void enneagramChart();
    void colorSwatches();
    void graphologyChanges();

private:
    static ComparedResult kept(int day)
    {
        ComparedResult result;
        result.finished = QDateTime(QDate(2026, 12, day), QTime(9, 0), Qt::UTC);
        return result;
    }
};

void TestComparisonViews::enneagramChart()
{
    ComparedResult earlier = kept(1);
    earlier.scores = { 1, 1, 1, 5, 3, 1, 1, 1, 1 };
    ComparedResult later = kept(13);
    later.scores = { 1, 1, 1, 3, 2, 1, 5, 2, 1.5 };
    // Text in red on grey: the values must be drawn in the text colour.
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::lightGray);
    palette.setColor(QPalette::WindowText, Qt::red);
    EnneagramComparisonView view(later, earlier);
    view.setPalette(palette);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const EnneagramComparison comparison = compareEnneagramResults(earlier, later);
    const QString earlierDate = QLocale().toString(QDate(2026, 12, 1), QLocale::ShortFormat);
    const QString laterDate = QLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat);
    const EnneagramTexts& texts = enneagramTexts();
    for (int type = 1; type <= 9; ++type) {
        const QString name = texts.types.at(type - 1).name;
        // Each type by its number and name, once for both bars.
        QCOMPARE(view.findChild<QLabel*>(QStringLiteral("typeName(%1)").arg(type - 1))->text(),
            QStringLiteral("%1 %2").arg(type).arg(name));
        for (const bool isLater : { false, true }) {
            auto* bar = view.findChild<ComparisonBar*>(
                QStringLiteral("bar(%1)").arg(2 * (type - 1) + int(isLater)));
            QVERIFY(bar);
            const int percent
                = (isLater ? comparison.later : comparison.earlier).percent[std::size_t(type - 1)];
            const QString date = isLater ? laterDate : earlierDate;
            QCOMPARE(bar->percent(), percent);
            // Read as the result window's bars are: a progress bar with the
            // score as its value, named by type, result and score.
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(bar);
            QVERIFY(read);
            QCOMPARE(read->role(), QAccessible::ProgressBar);
            QCOMPARE(read->text(QAccessible::Name),
                QStringLiteral("%1, %2: %3 percent").arg(name, date).arg(percent));
            QVERIFY(read->valueInterface());
            QCOMPARE(read->valueInterface()->currentValue().toInt(), percent);
        }
    }
    // One legend entry per result, with its date and time.
    const QString legend[] = { view.findChild<QLabel*>(QStringLiteral("legend(0)"))->text(),
        view.findChild<QLabel*>(QStringLiteral("legend(1)"))->text() };
    QCOMPARE(legend[0],
        QStringLiteral("Earlier: ")
            + QLocale().toString(earlier.finished.toLocalTime(), QLocale::ShortFormat));
    QCOMPARE(legend[1],
        QStringLiteral("Later: ") + QLocale().toString(later.finished.toLocalTime(), QLocale::ShortFormat));
    QCOMPARE(view.findChild<QLabel*>(QStringLiteral("change"))->text(), comparison.change);
    QVERIFY(view.findChild<QLabel*>(QStringLiteral("earlier"))->text().contains(comparison.earlier.typeName));
    QVERIFY(view.findChild<QLabel*>(QStringLiteral("later"))->text().contains(comparison.later.wingName));

    // The value after a bar is drawn in the text colour: type 7's later bar
    // (92 percent) has red in its right part, past the bar's end.
    auto* bar = view.findChild<ComparisonBar*>(QStringLiteral("bar(13)"));
    const QImage image = bar->grab().toImage();
    QVERIFY(image.width() > 100);
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() * 3 / 4; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    }
    QVERIFY2(red > 10, qPrintable(QString::number(red)));
}

void TestComparisonViews::colorSwatches()
{
    ComparedResult earlier = kept(1);
    ComparedResult later = kept(13);
    for (std::size_t position = 0; position < 16; ++position) {
        earlier.colors[position] = Palette::storedValue(int(position % 8));
        later.colors[position] = Palette::storedValue(int(7 - position % 8));
    }
    const ColorTestModule module;
    ColorComparisonView view(module, earlier, later);

    // Four rows of eight: earlier first and second ranking, then later.
    for (int index = 0; index < 32; ++index) {
        const auto* swatch = view.findChild<QFrame*>(QStringLiteral("swatch(%1)").arg(index));
        QVERIFY(swatch);
        const ComparedResult& result = index < 16 ? earlier : later;
        const int value = result.colors[std::size_t(index % 16)];
        QCOMPARE(swatch->accessibleName(), Palette::appearance(value));
        QCOMPARE(swatch->palette().color(QPalette::Window), Palette::color(value));
    }
    const QString shown = view.findChild<RichTextBox*>(QStringLiteral("changes"))->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("became")), qPrintable(shown));
}

void TestComparisonViews::graphologyChanges()
{
    InterpretationCatalogue catalogue;
    QVERIFY(catalogue.load(interpretationsResource()));
    ComparedResult earlier = kept(1);
    earlier.options = { { 0 } };
    ComparedResult later = kept(13);
    later.options = { { 1 } };
    GraphologyComparisonView view(earlier, later, catalogue);
    const QString shown = view.findChild<RichTextBox*>(QStringLiteral("changes"))->toPlainText();
    QVERIFY2(shown.contains(catalogue.text(0, 0)) && shown.contains(catalogue.text(0, 1)), qPrintable(shown));
}

QTEST_MAIN(TestComparisonViews)
#include "tst_comparisonviews.moc"
