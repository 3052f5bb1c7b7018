// How long the wizard takes to open, from the click on "Analyze My Hand
// Writing" until the window is drawn with its first page: with empty picture
// boxes, and with the sample pictures, side by side. With pictures, the
// first page's are drawn while the subject-details window waits for the
// names, so the click should cost at most 1.5 times the empty window. A
// third line shows the click that comes before those pictures are drawn.
//
//   bench_wizardopen [runs]

#include "GraphologyFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>

namespace {

enum class Mode { EmptyBoxes, NamesTyped, ClickedAtOnce };

// Each run starts as a fresh program would: nothing drawn yet.
double medianOpeningMs(Mode mode, int runs)
{
    GraphologyFixture f(mode == Mode::EmptyBoxes ? QString() : QStringLiteral(":/pictures"));
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        f.pictures->clear();
        f.window.launchTest(TestKind::Graphology);
        if (!f.fillNames(QStringLiteral("Ann"), QStringLiteral("Smith")))
            qFatal("the subject-details window did not open");
        auto* go = f.details()->findChild<QAbstractButton*>(QStringLiteral("cmdGoToGraphology"));
        // Typing two names takes seconds; the first page's pictures need a
        // few milliseconds of that.
        if (mode != Mode::ClickedAtOnce)
            QTest::qWait(150);

        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(go, Qt::LeftButton);
        GraphologyWizardWindow* wizard = f.wizard();
        QApplication::processEvents();
        // Draws the window as the screen would, pictures of the front page
        // included.
        const QPixmap shown = wizard->grab();
        times.append(timer.nsecsElapsed() / 1e6);

        if (shown.isNull())
            qFatal("the wizard was not drawn");
        wizard->unload();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;

    // One opening of each first, so that none pays for first-time setup.
    for (Mode mode : { Mode::EmptyBoxes, Mode::NamesTyped, Mode::ClickedAtOnce })
        medianOpeningMs(mode, 1);

    const double empty = medianOpeningMs(Mode::EmptyBoxes, runs);
    const double typed = medianOpeningMs(Mode::NamesTyped, runs);
    const double atOnce = medianOpeningMs(Mode::ClickedAtOnce, runs);
    QTextStream out(stdout);
    out << "Opening the wizard, from the click to the window drawn, median of " << runs << " runs:\n"
        << "  empty picture boxes:                      " << QString::number(empty, 'f', 1) << " ms\n"
        << "  with sample pictures:                     " << QString::number(typed, 'f', 1) << " ms"
        << "  (ratio " << QString::number(typed / empty, 'f', 2) << ", at most 1.5)\n"
        << "  with sample pictures, clicked before the\n"
        << "  first page's pictures were drawn:         " << QString::number(atOnce, 'f', 1) << " ms"
        << "  (ratio " << QString::number(atOnce / empty, 'f', 2) << ")\n";
    return 0;
}
