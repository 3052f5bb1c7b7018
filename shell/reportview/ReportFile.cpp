#include "ReportFile.h"

#include "ReportView.h"
#include "RtfWriter.h"
#include "Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

QByteArray toRtf(const QTextEdit& box)
{
    return RtfWriter(box.document()->defaultFont()).write(*box.document());
}

QString writeFileSafely(const QString& path, const QByteArray& content)
{
    // A save file writes beside the target and replaces it only once every
    // byte is on disk, so a full disk or a crash leaves any old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

bool saveReport(const QTextEdit& box, const SaveDialogRequest& request, const Services& services)
{
    const QString path = services.saveFileName(request);
    if (path.isEmpty())
        return false;
    const QString reason = writeFileSafely(path, toRtf(box));
    if (reason.isEmpty())
        return true;
    services.showMessage(box.window(), QMessageBox::Critical,
        QCoreApplication::translate("ReportView", "The report could not be saved as\n%1\n\n%2")
            .arg(QDir::toNativeSeparators(path), reason));
    return false;
}
