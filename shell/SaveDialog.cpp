#include "SaveDialog.h"

#include "OwnedDialog.h"
#include "Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

bool isReadOnly(const QFileInfo& info)
{
    // The mode bits as well as access(): an administrator may write
    // anywhere, but a file marked read-only is still not to be replaced.
    constexpr auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.exists() && (!info.isWritable() || !(info.permissions() & writeBits));
}

// The folder of the last save during this run; the dialog opens there.
QString& lastFolder()
{
    static QString folder;
    return folder;
}

QString startFolder()
{
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// Qt's file dialog keeps the folders it visited in a settings file of its
// own, shared by every Qt program of the user. The program keeps nothing but
// the reminder's date, so the dialog's state goes to a folder of this
// process, removed when it ends.
void keepDialogHistoryPrivate()
{
    static QTemporaryDir folder;
    static bool done = false;
    if (done || !folder.isValid())
        return;
    done = true;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
}

class SaveFileDialog : public QFileDialog
{
public:
    // Opens in the folder given: Qt's dialog would otherwise open in the
    // last folder any dialog of this run visited, or the working folder, and
    // count that as a step Back leads to.
    SaveFileDialog(
        QWidget* parent, const QString& title, const QString& folder, const QString& firstExtension)
        : QFileDialog(parent, title, folder)
        , m_firstExtension(firstExtension)
    { }

    // The path accepted, or an empty text.
    QString chosen() const { return m_chosen; }
    SaveFormat format() const
    {
        return selectedNameFilter() == pdfNameFilter().simplified() ? SaveFormat::Pdf : SaveFormat::RichText;
    }

    void accept() override
    {
        const QPointer<SaveFileDialog> self(this);
        // Set here rather than on a change of the entry: the names below
        // and the checks after them must see the extension of the entry
        // chosen now, however it was chosen.
        setDefaultSuffix(format() == SaveFormat::Pdf ? QStringLiteral("pdf") : m_firstExtension);
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString typed = edit ? edit->text() : QString();
        // Qt's dialog reads double quotes as a list of several names and
        // would save under one of them, somewhere else. Here a quote is part
        // of the one name typed.
        const bool literal = typed.contains(QLatin1Char('"'));
        QString path;
        if (literal) {
            path = QDir(directory().absolutePath()).absoluteFilePath(typed);
            if (!defaultSuffix().isEmpty() && !QFileInfo(path).fileName().contains(QLatin1Char('.')))
                path += QLatin1Char('.') + defaultSuffix();
        } else {
            const QStringList files = selectedFiles();
            if (files.isEmpty())
                return;
            path = files.constFirst();
        }
        const QFileInfo info(path);
        if (info.isDir()) {
            if (!literal) {
                QFileDialog::accept(); // opens the folder
            } else {
                setDirectory(info.absoluteFilePath());
                edit->clear();
            }
            return;
        }
        // selectedFiles() already carries the default extension, so these
        // checks and the overwrite question see the real name.
        if (!info.absoluteDir().exists()) {
            refuse(QCoreApplication::translate(
                "SaveDialog", "%1\nThe folder does not exist.\nCheck the path and try again.")
                       .arg(QDir::toNativeSeparators(info.absolutePath())));
            return;
        }
        if (isReadOnly(info)) {
            refuse(QCoreApplication::translate(
                "SaveDialog", "%1\nThis file is read-only.\nTry again with a different file name.")
                       .arg(QDir::toNativeSeparators(info.absoluteFilePath())));
            return;
        }
        if (info.exists()) {
            const auto answer = runMessageBox(this, QMessageBox::Warning, windowTitle(),
                QCoreApplication::translate("SaveDialog", "%1 already exists.\nDo you want to replace it?")
                    .arg(info.fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (!self || answer != QMessageBox::Yes)
                return;
        }
        m_chosen = info.absoluteFilePath();
        if (literal)
            QDialog::accept();
        else
            QFileDialog::accept(); // asks nothing more: the question came above
    }

private:
    void refuse(const QString& text)
    {
        runMessageBox(this, QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
    }

    QString m_firstExtension;
    QString m_chosen;
};

} // namespace

QString qtNameFilter(const QString& filter)
{
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    return filter.left(bar) + QLatin1Char('(') + filter.mid(bar + 1) + QLatin1Char(')');
}

QString pdfNameFilter()
{
    return QCoreApplication::translate("SaveDialog", "PDF document (*.pdf)");
}

SaveChoice runSaveDialog(const SaveDialogRequest& request)
{
    keepDialogHistoryPrivate();
    // A child of the requesting window: when that window is destroyed while
    // the dialog is open, the save ends as cancelled.
    auto* dialog = new SaveFileDialog(request.parent, request.title, startFolder(), request.defaultExtension);
    dialog->setObjectName(QStringLiteral("SaveDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite); // asked in accept()
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    QStringList filters { qtNameFilter(request.filter) };
    if (request.offerPdf)
        filters.append(pdfNameFilter());
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(request.defaultExtension);
    const SaveChoice choice = execOwned(dialog, [](SaveFileDialog& done, int result) {
        return SaveChoice(result == QDialog::Accepted ? done.chosen() : QString(), done.format());
    }).value_or(SaveChoice());
    if (!choice.path.isEmpty())
        lastFolder() = QFileInfo(choice.path).absolutePath();
    return choice;
}

QString runOpenDialog(const SaveDialogRequest& request)
{
    keepDialogHistoryPrivate();
    auto* dialog
        = new QFileDialog(request.parent, request.title, startFolder(), qtNameFilter(request.filter));
    dialog->setObjectName(QStringLiteral("OpenDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    const QString path = execOwned(dialog, [](QFileDialog& done, int result) {
        return result == QDialog::Accepted && !done.selectedFiles().isEmpty() ? done.selectedFiles().first()
                                                                              : QString();
    }).value_or(QString());
    if (!path.isEmpty())
        lastFolder() = QFileInfo(path).absolutePath();
    return path;
}
