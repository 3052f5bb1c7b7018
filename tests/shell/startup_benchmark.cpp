// Start-up time of the suite against Qt's own floor: a bare maximised
// QMainWindow with a QMdiArea, started the same way. Run without arguments it
// starts itself in both modes, alternately, and prints the medians.
#include "MainWindow.h"
#include "Services.h"
#include "SingleInstance.h"
#include "Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// Ends the process the moment the window is exposed: the teardown is not
// part of the start-up.
void exitWhenExposed(QWidget* window)
{
    auto* timer = new QTimer(window);
    QObject::connect(timer, &QTimer::timeout, window, [window] {
        if (window->windowHandle() && window->windowHandle()->isExposed())
            _exit(0);
    });
    timer->start(0);
}

int runChild(int argc, char* argv[], const QByteArray& mode)
{
    QApplication app(argc, argv);
    if (mode != "suite") {
        QMainWindow window;
        window.setCentralWidget(new QMdiArea);
        // The floor of any window that shows text: the font database is set up.
        if (mode == "text")
            window.menuBar()->addMenu(QStringLiteral("&File"));
        window.showMaximized();
        exitWhenExposed(&window);
        return app.exec();
    }
    Services services = makeRealServices();
    // A settings file that a previous run has written, as at every start but the first.
    services.settingsFile = QString::fromLocal8Bit(argv[2]);
    SingleInstance instance(
        QStringLiteral("vell-startup-benchmark-%1").arg(QCoreApplication::applicationPid()));
    const auto window = startSuite(services, instance, nullptr);
    exitWhenExposed(window.get());
    return app.exec();
}

double median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : static_cast<double>(values.at(values.size() / 2));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1)
        return runChild(argc, argv, argv[1]);

    QTemporaryDir scratch;
    const QString settings = scratch.filePath(QStringLiteral("vell.conf"));
    constexpr int Rounds = 9;
    QHash<QByteArray, QList<qint64>> times;
    for (int round = 0; round < Rounds; ++round) {
        for (const char* mode : { "bare", "text", "suite" }) {
            QElapsedTimer timer;
            timer.start();
            QProcess child;
            child.start(QString::fromLocal8Bit(argv[0]), { QString::fromLatin1(mode), settings });
            if (!child.waitForFinished(30000) || child.exitCode() != 0) {
                std::fprintf(stderr, "%s start failed\n", mode);
                return 1;
            }
            times[mode].append(timer.elapsed());
        }
    }
    const double bare = median(times["bare"]);
    const double text = median(times["text"]);
    const double suite = median(times["suite"]);
    std::printf("start-up to main window shown, median of %d runs:\n"
                "  bare QMainWindow + QMdiArea   %4.0f ms\n"
                "  the same with a menu (text)   %4.0f ms\n"
                "  the suite's main window       %4.0f ms (%.2f x bare, %.2f x text)\n",
        Rounds, bare, text, suite, suite / std::max(1.0, bare), suite / std::max(1.0, text));
    return 0;
}
