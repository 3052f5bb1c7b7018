// A second process for the single-instance tests: takes the named lock and
// exits 0, or exits 3 when another process holds it. With "hold" it keeps
// the lock until it is killed.
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    SingleInstance instance(args.at(1));
    if (!instance.tryAcquire())
        return 3;
    if (args.size() > 2 && args.at(2) == QLatin1String("hold")) {
        std::puts("locked");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    }
    return 0;
}
