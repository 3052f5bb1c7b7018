#include "ColorKeeping.h"
#include "EnneagramKeeping.h"
#include "GraphologyKeeping.h"
#include "Identity.h"
#include "MainWindow.h"
#include "ResultKeeping.h"
#include "Services.h"
#include "SingleInstance.h"
#include "Startup.h"
#include "Suite.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/suite.svg")));
    // Lets a Wayland desktop tie the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QLatin1String(Identity::AppId));

    const Services services = makeRealServices();
    SingleInstance instance(executableBaseName());
    Suite suite;
    // Each test tells the results window its name and its report window.
    ColorKeeping::registerTest(*services.keeping, suite.color);
    EnneagramKeeping::registerTest(*services.keeping, suite.enneagram);
    GraphologyKeeping::registerTest(*services.keeping, suite.graphology);
    const auto window
        = startSuite(services, instance, [&suite](MainWindow& main) { suite.registerTests(main); });
    if (!window)
        return 0;
    return app.exec();
}
