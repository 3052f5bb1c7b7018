#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Tells whether another instance of the program is running, by a lock file
// in the user's runtime folder. A lock left by a process that died is stale
// and taken over, and so is a lock file that cannot be judged: empty, not
// written by this lock, or naming another host. A lock held by a live
// process always refuses.
class SingleInstance
{
public:
    explicit SingleInstance(const QString& name);
    ~SingleInstance();

    // True when this process now holds the lock.
    bool tryAcquire();
    QString lockPath() const;

private:
    bool cannotBeJudged() const;

    std::unique_ptr<QLockFile> m_lock;
    QString m_path;
};
