#include "Startup.h"

#include "FocusFrameStyle.h"
#include "Languages.h"
#include "MainWindow.h"
#include "ReminderPrompt.h"
#include "Services.h"
#include "SingleInstance.h"
#include "Translation.h"
#include "Twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

void useLanguage(const QString& code)
{
    const Language* language = Languages::find(code);
    // The direction first: the windows that rebuild their texts on the
    // language change then lay them out the right way round.
    const Qt::LayoutDirection direction
        = language && language->rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    if (direction != QGuiApplication::layoutDirection()) {
        QGuiApplication::setLayoutDirection(direction);
        // Widgets follow by themselves; places given in twips are mirrored
        // in the one place that converts them.
        for (QWidget* window : QApplication::topLevelWidgets())
            Twips::followLayoutDirection(window);
    }
    if (!Translation::use(code))
        qWarning("No interface texts for the language %s", qPrintable(code));
}

std::unique_ptr<MainWindow> startSuite(
    const Services& services, SingleInstance& instance, const std::function<void(MainWindow&)>& registerTests)
{
    useLanguage(Languages::chosen(services.settingsFile, QLocale::system().uiLanguages()));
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
