// How long the wizard takes to open, from the click on "Analyze My Hand
// Writing" until the window is shown with its first page drawn: once with the
// sample pictures and once with empty picture boxes, side by side. The
// pictures are drawn lazily, so the first should stay within 1.5 times the
// second.
//
//   bench_wizardopen [runs]

#include "GraphologyFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>

namespace {

double medianOpeningMs(const QString& pictureFolder, int runs)
{
    GraphologyFixture f(pictureFolder);
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        f.window.LaunchTest(TestKind::Graphology);
        f.fillNames(QStringLiteral("Ann"), QStringLiteral("Smith"));
        auto* go = f.details()->findChild<QAbstractButton*>(QStringLiteral("cmdGoToGraphology"));
        QApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(go, Qt::LeftButton);
        GraphologyWizard* wizard = f.wizard();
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

    // One opening of each first, so that neither pays for first-time setup.
    medianOpeningMs(QString(), 1);
    medianOpeningMs(QStringLiteral(":/pictures"), 1);

    const double empty = medianOpeningMs(QString(), runs);
    const double pictures = medianOpeningMs(QStringLiteral(":/pictures"), runs);
    QTextStream out(stdout);
    out << "Opening the wizard, median of " << runs << " runs:\n"
        << "  with sample pictures:  " << QString::number(pictures, 'f', 1) << " ms\n"
        << "  empty picture boxes:   " << QString::number(empty, 'f', 1) << " ms\n"
        << "  ratio:                 " << QString::number(pictures / empty, 'f', 2) << " (at most 1.5)\n";
    return 0;
}
