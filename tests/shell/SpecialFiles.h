#pragma once

// Files that are not regular files, made by a test in its own temporary
// folder: a named pipe, a character device (root only), a socket, a folder,
// and links to them. Never the machine's real /dev files.

#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace SpecialFiles {

enum class Kind { Pipe, Device, Socket, Folder };

// Makes the node; an empty text when done, else why not. A device needs root.
inline QString make(Kind kind, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    int result = 0;
    switch (kind) {
    case Kind::Pipe:
        result = ::mkfifo(name.constData(), 0600);
        break;
    case Kind::Device:
        // The numbers of the null device, on a node of our own.
        result = ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3));
        break;
    case Kind::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (fd < 0 || name.size() >= qsizetype(sizeof(address.sun_path)))
            return QStringLiteral("cannot make a socket there");
        qstrncpy(address.sun_path, name.constData(), sizeof(address.sun_path));
        result = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        ::close(fd); // the node stays
        break;
    }
    case Kind::Folder:
        result = QDir().mkdir(path) ? 0 : -1;
        break;
    }
    return result == 0 ? QString() : QString::fromLocal8Bit(strerror(errno));
}

// The file type bits of what the path leads to, through links; 0 when
// nothing is there.
inline mode_t typeOf(const QString& path)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

inline mode_t typeBits(Kind kind)
{
    switch (kind) {
    case Kind::Pipe:
        return S_IFIFO;
    case Kind::Device:
        return S_IFCHR;
    case Kind::Socket:
        return S_IFSOCK;
    case Kind::Folder:
        return S_IFDIR;
    }
    return 0;
}

} // namespace SpecialFiles

Q_DECLARE_METATYPE(SpecialFiles::Kind)
