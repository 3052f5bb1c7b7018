#include "Services.h"

#include "AppInfo.h"
#include "LanguageDialog.h"
#include "OwnedDialog.h"
#include "ResultKeeping.h"
#include "SaveDialog.h"
#include "Ticker.h"
#include "WebPages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/stat.h>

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
    return message(MessageRequest { parent, icon, text, buttons, defaultButton, {} });
}

QString executableBaseName()
{
    const QString path = QCoreApplication::applicationFilePath();
    const QString name = QFileInfo(path).completeBaseName();
    return name.isEmpty() ? QStringLiteral("vell") : name;
}

namespace {

// A message box that Esc, its close box and the window manager's close
// (Alt+F4) end unanswered, as NoButton, rather than by pressing the button
// Qt picks as the escape button: for a question of Yes and No that would be
// No, and a No can throw work away ("Start afresh"). Every question reads an
// unanswered box as "not now".
class SuiteMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        // QDialog's own close rejects; QMessageBox's would press the escape
        // button, or refuse to close when there is none.
        QDialog::closeEvent(event); // NOLINT(bugprone-parent-virtual-call)
    }
};

} // namespace

QMessageBox::StandardButton runMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
    const QHash<QMessageBox::StandardButton, QString>& buttonTexts)
{
    auto* box = new SuiteMessageBox(icon, title, text, buttons, parent);
    box->setDefaultButton(defaultButton);
    // A window manager cuts a caption wider than its box: a row as wide as
    // the title in a somewhat larger face, plus room for the title bar's
    // buttons, keeps it whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        QFont titleFont = box->font();
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
        const QFontMetrics metrics(titleFont);
        const int width = metrics.horizontalAdvance(title) + 6 * metrics.height();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
            0, 1, grid->columnCount());
    }
    for (auto it = buttonTexts.cbegin(); it != buttonTexts.cend(); ++it) {
        if (QAbstractButton* button = box->button(it.key()))
            button->setText(it.value());
    }
    return execOwned(box, [](QMessageBox&, int answer) {
        return static_cast<QMessageBox::StandardButton>(answer);
    }).value_or(QMessageBox::NoButton);
}

namespace {

// The per-user configuration folder. Its name is made of bytes, which a
// text holds only when they are valid in the locale's encoding; otherwise
// the text would name another folder (with replacement characters), and the
// settings would land there. Such a folder is reached through a descriptor
// held open for the run instead.
QString configFolder()
{
    QByteArray folder = qgetenv("XDG_CONFIG_HOME");
    if (!folder.startsWith('/')) {
        folder = qgetenv("HOME");
        if (!folder.startsWith('/'))
            return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        folder += "/.config";
    }
    const QString text = QFile::decodeName(folder);
    if (QFile::encodeName(text) == folder)
        return text;
    ::mkdir(folder.constData(), 0700);
    static const int fd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

} // namespace

Services makeRealServices()
{
    Services services;
    services.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    services.random = makeClockSeededRandom();
    services.today = [] { return QDate::currentDate(); };
    services.now = [] { return QDateTime::currentDateTimeUtc(); };
    services.makeTicker = [](QObject* parent) { return new Ticker(parent); };
    services.message = [](const MessageRequest& request) {
        // A carriage return alone is the suite's line break; Qt breaks on a line feed.
        QString text = request.text;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return runMessageBox(request.parent, request.icon, AppInfo::title(), text, request.buttons,
            request.defaultButton, request.buttonTexts);
    };
    services.saveFileName = [](const SaveDialogRequest& request) { return runSaveDialog(request); };
    services.settingsFile = QDir(configFolder()).filePath(executableBaseName() + QStringLiteral(".conf"));
    services.openFileName = [](const SaveDialogRequest& request) { return runOpenDialog(request); };
    services.chooseLanguage
        = [](QWidget* parent, const QString& current) { return runLanguageDialog(parent, current); };
    services.keeping = std::make_shared<ResultKeeping>(
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .filePath(QStringLiteral("results.sqlite")),
        services.settingsFile);
    return services;
}
