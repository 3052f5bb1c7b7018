#include "ReportFile.h"

#include "PathKind.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace {

// Why the path, followed through links, is no place for a report: a save
// replaces what stands there with a new regular file, and a pipe, a device
// or a socket is not the user's old report. Empty when it is a regular file
// or nothing is there yet.
QString notARegularFile(const QString& path)
{
    switch (pathKind(path)) {
    case PathKind::Nothing:
    case PathKind::RegularFile:
    case PathKind::BrokenLink:
    case PathKind::Unreachable:
        // Where nothing can be looked at, the save itself says why it fails.
        return {};
    case PathKind::Folder:
        return QCoreApplication::translate("ReportView", "It is a folder, not a file.");
    case PathKind::Pipe:
        return QCoreApplication::translate("ReportView", "It is a named pipe, not a regular file.");
    case PathKind::Device:
        return QCoreApplication::translate("ReportView", "It is a device, not a regular file.");
    case PathKind::Socket:
        return QCoreApplication::translate("ReportView", "It is a socket, not a regular file.");
    case PathKind::OtherKind:
        break;
    }
    return QCoreApplication::translate("ReportView", "It is not a regular file.");
}

} // namespace

QString writeFileSafely(const QString& path, const QByteArray& content, QFileDevice::Permissions permissions)
{
    if (const QString reason = notARegularFile(path); !reason.isEmpty())
        return reason;
    // A save file writes beside the target and replaces it only once every
    // byte is on disk, so a full disk or a crash leaves any old file whole.
    QSaveFile file(path);
    // Unbuffered, so that the system's reason for a failure reaches us; a
    // failure found only when a buffer is flushed comes without one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // Set before a byte is written, so that no one else can open it meanwhile.
    if (permissions && !file.setPermissions(permissions)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    qint64 written = 0;
    while (written < content.size()) {
        // A full disk first shows as a short write without an error; the
        // next write then fails with the reason.
        const qint64 count = file.write(content.constData() + written, content.size() - written);
        if (count <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        written += count;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
