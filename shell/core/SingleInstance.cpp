#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names tried in turn when the one before is taken by something that is not
// a lock file.
constexpr int SpareNames = 3;

QByteArray candidate(const QByteArray& folder, const QString& name, int index)
{
    QString file = name + QStringLiteral(".lock");
    if (index > 0)
        file += QStringLiteral(".%1").arg(index);
    return folder + '/' + QFile::encodeName(file);
}

} // namespace

SingleInstance::SingleInstance(const QString& name)
    : m_name(name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    m_folder = QFile::encodeName(folder);
}

SingleInstance::~SingleInstance()
{
    // The lock goes with the descriptor; the file stays, for a later copy
    // that may already have it open.
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SingleInstance::tryAcquire()
{
    if (m_fd >= 0 || m_mayRun)
        return true;
    for (int index = 0; index <= SpareNames; ++index) {
        switch (tryPath(candidate(m_folder, m_name, index))) {
        case Outcome::Held:
            return true;
        case Outcome::HeldElsewhere:
            return false;
        case Outcome::Unusable:
            break;
        }
    }
    // No lock can be had anywhere: run rather than claim another copy runs.
    m_mayRun = true;
    return true;
}

SingleInstance::Outcome SingleInstance::tryPath(const QByteArray& path)
{
    struct stat status
    {
    };
    // Only a regular file, never through a link: opening a pipe or a device
    // can wait for good or do something to the device.
    if (::lstat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return Outcome::Unusable;
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | flags, 0600);
    // A lock file in a folder that became read-only still locks.
    if (fd < 0 && (errno == EROFS || errno == EACCES))
        fd = ::open(path.constData(), O_RDONLY | flags);
    if (fd < 0)
        return Outcome::Unusable;
    // Something put in its place since the look above.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Outcome::Unusable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Outcome::HeldElsewhere : Outcome::Unusable;
    }
    // Who holds it, for a person who looks; nothing reads it back, and a
    // full folder that keeps it from being written does no harm.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, pid.constData(), size_t(pid.size()), 0);
    m_fd = fd;
    m_held = path;
    return Outcome::Held;
}

QString SingleInstance::lockPath() const
{
    return QFile::decodeName(candidate(m_folder, m_name, 0));
}

QString SingleInstance::heldPath() const
{
    return QFile::decodeName(m_held);
}
