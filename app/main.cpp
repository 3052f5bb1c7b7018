/*
 * Starts the program: the Qt application, the real services, the single-instance guard and the
 * suite, then the main window through startSuite. The event loop runs only if a window was opened.
 */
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
    // Declared after app, so it is destroyed before app is.
    Suite suite;
    suite.registerKeeping(*services.keeping);
    const auto window
        = startSuite(services, instance, [&suite](MainWindow& main) { suite.registerTests(main); });
    // No window means startup ended early, and the program returns 0 without running the event
    // loop.
    if (!window)
        return 0;
    return app.exec();
}
