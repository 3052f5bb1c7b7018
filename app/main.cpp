#include "ColorKeeping.h"
#include "ColorTest.h"
#include "EnneagramKeeping.h"
#include "EnneagramTest.h"
#include "GraphologyKeeping.h"
#include "GraphologyTest.h"
#include "Identity.h"
#include "MainWindow.h"
#include "ResultKeeping.h"
#include "Services.h"
#include "SingleInstance.h"
#include "Startup.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/suite.svg")));
    // Lets a Wayland desktop tie the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QLatin1String(Identity::AppId));

    const Services services = makeRealServices();
    // Each test tells the results window its name and its report window.
    ColorKeeping::registerTest(*services.keeping);
    EnneagramKeeping::registerTest(*services.keeping);
    GraphologyKeeping::registerTest(*services.keeping);
    SingleInstance instance(executableBaseName());
    const auto window = startSuite(services, instance, [](MainWindow& main) {
        main.setTestFactory(TestKind::Color, createColorTest);
        main.setTestFactory(TestKind::Enneagram, createEnneagramTest);
        main.setTestFactory(TestKind::Graphology, createGraphologyTest);
    });
    if (!window)
        return 0;
    return app.exec();
}
