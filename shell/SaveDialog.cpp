#include "SaveDialog.h"

#include "Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

bool isReadOnly(const QFileInfo& info)
{
    // The mode bits as well as access(): an administrator may write
    // anywhere, but a file marked read-only is still not to be replaced.
    constexpr auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.exists() && (!info.isWritable() || !(info.permissions() & writeBits));
}

class SaveFileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        // selectedFiles() already carries the default extension, so these
        // checks, and Qt's overwrite question after them, see the real name.
        const QStringList files = selectedFiles();
        if (files.isEmpty())
            return;
        const QFileInfo info(files.constFirst());
        if (!info.isDir()) {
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
        }
        QFileDialog::accept();
    }

private:
    void refuse(const QString& text) { QMessageBox::warning(this, windowTitle(), text); }
};

} // namespace

QString qtNameFilter(const QString& filter)
{
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    return filter.left(bar) + QLatin1Char('(') + filter.mid(bar + 1) + QLatin1Char(')');
}

QString runSaveDialog(const SaveDialogRequest& request)
{
    SaveFileDialog dialog(request.parent, request.title);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(qtNameFilter(request.filter));
    dialog.setDefaultSuffix(request.defaultExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
