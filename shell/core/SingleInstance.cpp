#include "SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

SingleInstance::SingleInstance(const QString& name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    m_path = QDir(folder).filePath(name + QStringLiteral(".lock"));
    m_lock = std::make_unique<QLockFile>(m_path);
    // Age alone never makes a lock stale: only the death of its owner does.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryAcquire()
{
    if (m_lock->isLocked() || m_lock->tryLock(0))
        return true;
    if (m_lock->error() != QLockFile::LockFailedError || !cannotBeJudged())
        return false;
    // A copy starting at this very instant has created its lock file but
    // not yet written it: give it the time to, and judge again.
    QThread::msleep(250);
    if (!cannotBeJudged())
        return m_lock->tryLock(0);
    // Removed only when no process holds the file open with its own lock.
    m_lock->removeStaleLockFile();
    return m_lock->tryLock(0);
}

bool SingleInstance::cannotBeJudged() const
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!m_lock->getLockInfo(&pid, &host, &application))
        return QFileInfo::exists(m_path); // empty, or not a lock of this kind
    // The runtime folder belongs to this machine: a lock naming another
    // host there was left behind, for instance before a change of name.
    return !host.isEmpty() && host != QSysInfo::machineHostName();
}

QString SingleInstance::lockPath() const
{
    return m_path;
}
