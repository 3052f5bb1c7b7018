#include "Services.h"

#include "AppInfo.h"
#include "ResultKeeping.h"
#include "SaveDialog.h"
#include "WebPages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

void Services::openWebPage(const QString& address) const
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return;
    if (openUrl)
        openUrl(url);
}

void Services::openWebPage(WebPage page) const
{
    openWebPage(WebPages::address(page));
}

QMessageBox::StandardButton Services::showMessage(QWidget* parent, QMessageBox::Icon icon,
    const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton) const
{
    return message(MessageRequest { parent, icon, text, buttons, defaultButton });
}

QString executableBaseName()
{
    const QString path = QCoreApplication::applicationFilePath();
    const QString name = QFileInfo(path).completeBaseName();
    return name.isEmpty() ? QStringLiteral("vell") : name;
}

QMessageBox::StandardButton runMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    // Never on the stack: a parent destroyed under exec() would delete it.
    const QPointer<QMessageBox> box = new QMessageBox(icon, title, text, buttons, parent);
    box->setDefaultButton(defaultButton);
    const int answer = box->exec();
    if (!box)
        return QMessageBox::NoButton;
    delete box;
    return static_cast<QMessageBox::StandardButton>(answer);
}

Services makeRealServices()
{
    Services services;
    services.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    services.random = makeClockSeededRandom();
    services.today = [] { return QDate::currentDate(); };
    services.message = [](const MessageRequest& request) {
        // A carriage return alone is the suite's line break; Qt breaks on a line feed.
        QString text = request.text;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return runMessageBox(
            request.parent, request.icon, AppInfo::title(), text, request.buttons, request.defaultButton);
    };
    services.saveFileName = [](const SaveDialogRequest& request) { return runSaveDialog(request); };
    services.openFileName = [](const SaveDialogRequest& request) {
        return QFileDialog::getOpenFileName(
            request.parent, request.title, QString(), qtNameFilter(request.filter));
    };
    services.settingsFile = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                .filePath(executableBaseName() + QStringLiteral(".conf"));
    services.keeping = std::make_shared<ResultKeeping>(
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .filePath(QStringLiteral("results.sqlite")),
        services.settingsFile);
    return services;
}
