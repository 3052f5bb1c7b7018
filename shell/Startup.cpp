#include "Startup.h"

#include "FocusFrameStyle.h"
#include "MainWindow.h"
#include "ReminderPrompt.h"
#include "Services.h"
#include "SingleInstance.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

namespace {

// The program carries its translations under :/i18n as vell_<language>.qm;
// without one for the user's language the texts stay English.
void installTranslation()
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(), QStringLiteral("vell"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        return;
    QCoreApplication::installTranslator(translator.get());
    translator.release()->setParent(QCoreApplication::instance());
}

} // namespace

std::unique_ptr<MainWindow> startSuite(
    const Services& services, SingleInstance& instance, const std::function<void(MainWindow&)>& registerTests)
{
    installTranslation();
    if (!instance.tryAcquire()) {
        // The running instance is left exactly as it is.
        services.showMessage(nullptr, QMessageBox::Information,
            QCoreApplication::translate("Startup", "Application is already running"));
        return nullptr;
    }

    // The platform's look with a focus frame that is plainly seen.
    if (!qobject_cast<FocusFrameStyle*>(QApplication::style()))
        QApplication::setStyle(new FocusFrameStyle(QApplication::style()->name()));
    services.random->seedFromClock();
    runUpdateReminder(services);

    auto window = std::make_unique<MainWindow>(services);
    if (registerTests)
        registerTests(*window);
    // Without a window manager "maximised" means nothing; fill the screen anyway.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    window->coBrandRandomize();
    return window;
}
