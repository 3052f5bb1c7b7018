/*
 * Classifies a path with stat, which follows links. When stat finds nothing, lstat tells a
 * dangling link from an empty path, and any other stat error counts as unreachable.
 */
#include "PathKind.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

PathKind pathKind(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status
    {
    };
    if (::stat(name.constData(), &status) != 0) {
        if (errno != ENOENT)
            return PathKind::Unreachable;
        return ::lstat(name.constData(), &status) == 0 ? PathKind::BrokenLink : PathKind::Nothing;
    }
    if (S_ISREG(status.st_mode))
        return PathKind::RegularFile;
    if (S_ISDIR(status.st_mode))
        return PathKind::Folder;
    if (S_ISFIFO(status.st_mode))
        return PathKind::Pipe;
    // Character and block devices count as one kind.
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return PathKind::Device;
    if (S_ISSOCK(status.st_mode))
        return PathKind::Socket;
    return PathKind::OtherKind;
}
