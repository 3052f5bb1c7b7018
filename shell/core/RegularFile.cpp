#include "RegularFile.h"

#include "PathKind.h"

#include <QCoreApplication>

QString notARegularFile(const QString& path)
{
    switch (pathKind(path)) {
    case PathKind::Nothing:
    case PathKind::RegularFile:
        return {};
    case PathKind::Folder:
        return QCoreApplication::translate("RegularFile", "It is a folder, not a file.");
    case PathKind::Pipe:
        return QCoreApplication::translate("RegularFile", "It is a named pipe, not a regular file.");
    case PathKind::Device:
        return QCoreApplication::translate("RegularFile", "It is a device, not a regular file.");
    case PathKind::Socket:
        return QCoreApplication::translate("RegularFile", "It is a socket, not a regular file.");
    case PathKind::BrokenLink:
    case PathKind::Unreachable:
        return QCoreApplication::translate("RegularFile", "It cannot be read.");
    case PathKind::OtherKind:
        break;
    }
    return QCoreApplication::translate("RegularFile", "It is not a regular file.");
}
