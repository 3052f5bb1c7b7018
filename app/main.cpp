#include "MainWindow.h"
#include "Services.h"
#include "SingleInstance.h"
#include "UpdateReminder.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/suite.svg")));

    Services services = makeRealServices();

    SingleInstance instance(executableBaseName());
    if (!instance.tryAcquire()) {
        services.showMessage(
            nullptr, QMessageBox::Information, QStringLiteral("Application is already running"));
        return 0;
    }

    services.random->seedFromClock();
    UpdateReminder(services);

    MainWindow window(services);
    window.showMaximized();
    window.CoBrand_Randomize();
    return app.exec();
}
