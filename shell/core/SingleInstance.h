#pragma once

#include <QString>

// Tells whether another instance of the program is running, by a lock file
// in the user's runtime folder. The lock is an advisory lock on an open
// regular file, so the system lets it go when its process ends, however it
// ends, and whatever the file holds. Anything else at the lock's place (a
// folder, pipe, socket, device or link) cannot be judged: another name
// beside it is used instead, so that copies started later still meet the
// lock of a live one. Where no lock can be made at all (a read-only or full
// folder) the program runs: a refusal would claim that another copy runs.
// Nothing here waits.
class SingleInstance
{
public:
    explicit SingleInstance(const QString& name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False only when a live process holds the lock.
    bool tryAcquire();
    // Where the lock is first looked for.
    QString lockPath() const;
    // Where this process holds it; empty when it holds none.
    QString heldPath() const;

private:
    enum class Outcome { Held, HeldElsewhere, Unusable };
    Outcome tryPath(const QByteArray& path);

    QByteArray m_folder;
    QString m_name;
    QByteArray m_held;
    int m_fd = -1;
    bool m_mayRun = false;
};
