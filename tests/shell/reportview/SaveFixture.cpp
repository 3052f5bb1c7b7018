/*
 * Fills report boxes, reads and writes whole files, and mounts a 64 KB tmpfs in a temporary folder
 * for the disk-full tests, unmounted when the SmallDisk goes.
 */
#include "SaveFixture.h"

#include "ReportView.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace SaveFixture {

void fillReport(RichTextBox& box, int paragraphs)
{
    // Each paragraph is two runs, each ending in \r\n, so n paragraphs give 2n lines.
    for (int i = 0; i < paragraphs; ++i)
        box.insertRuns({ { true, rgb(255, 0, 255), QStringLiteral("Heading %1\r\n").arg(i) },
            { false, 0x000000, QStringLiteral("Body text of the report, caf\u00e9 & more.\r\n") } });
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A missing file and an empty file both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // False also on a short write, as when the small disk fills.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace SaveFixture

// m_dir is declared before m_mountPoint, so the temporary folder exists when its path is taken
// here.
SmallDisk::SmallDisk()
    : m_mountPoint(m_dir.filePath(QStringLiteral("small")))
{
    if (!QDir().mkpath(m_mountPoint)) {
        m_error = QStringLiteral("cannot make the mount point %1").arg(m_mountPoint);
        return;
    }
    QProcess mount;
    mount.start(QStringLiteral("mount"),
        { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
            QStringLiteral("size=%1").arg(capacity), QStringLiteral("tmpfs"), m_mountPoint });
    if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
        m_error = QStringLiteral("cannot mount a small tmpfs here (needs root): %1")
                      .arg(QString::fromLocal8Bit(mount.readAllStandardError()).trimmed());
}

// Unmounts only what was mounted; the temporary folder is removed afterwards, when m_dir is
// destroyed.
SmallDisk::~SmallDisk()
{
    if (m_error.isEmpty())
        QProcess::execute(QStringLiteral("umount"), { m_mountPoint });
}

QString SmallDisk::filePath(const QString& name) const
{
    return QDir(m_mountPoint).filePath(name);
}

QStringList SmallDisk::files() const
{
    return QDir(m_mountPoint).entryList(QDir::Files | QDir::Hidden);
}
