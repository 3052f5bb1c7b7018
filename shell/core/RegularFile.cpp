/*
 * Says, in a translated sentence, why a path is unfit for a kept file, using the same stat and
 * lstat checks as pathKind but returning text instead of a kind.
 */
#include "RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>

QString notARegularFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status
    {
    };
    if (::stat(name.constData(), &status) != 0) {
        // Nothing there is fine; a link that leads nowhere is not.
        if (errno == ENOENT && ::lstat(name.constData(), &status) != 0)
            return {};
        // Any other failure, a dangling link included, gives one message: the path cannot be read.
        return QCoreApplication::translate("RegularFile", "It cannot be read.");
    }
    // A regular file is usable whether it is reached directly or through a link.
    if (S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return QCoreApplication::translate("RegularFile", "It is a folder, not a file.");
    if (S_ISFIFO(status.st_mode))
        return QCoreApplication::translate("RegularFile", "It is a named pipe, not a regular file.");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return QCoreApplication::translate("RegularFile", "It is a device, not a regular file.");
    if (S_ISSOCK(status.st_mode))
        return QCoreApplication::translate("RegularFile", "It is a socket, not a regular file.");
    return QCoreApplication::translate("RegularFile", "It is not a regular file.");
}
