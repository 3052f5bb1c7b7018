#include "MainWindow.h"
#include "Services.h"
#include "SingleInstance.h"
#include "Startup.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/suite.svg")));

    const Services services = makeRealServices();
    SingleInstance instance(executableBaseName());
    const auto window = startSuite(services, instance, [](MainWindow&) {});
    if (!window)
        return 0;
    return app.exec();
}
