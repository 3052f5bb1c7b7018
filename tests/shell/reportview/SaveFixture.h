#pragma once

// What the tests of saving reports set up alike: a report of a known length,
// files read and written whole, and a small disk that fills up.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class RichTextBox;

namespace SaveFixture {

// Paragraphs of a bold magenta heading ("Heading <i>") and a line of black
// body text with a character outside ASCII.
void fillReport(RichTextBox& box, int paragraphs);

// The file's bytes, empty when it cannot be read.
QByteArray contentOf(const QString& path);

[[nodiscard]] bool writeFile(const QString& path, const QByteArray& content);

} // namespace SaveFixture

// A 64 KB tmpfs mounted in a temporary folder while the object lives.
// Mounting needs root: where it fails, error() says why and the test skips.
class SmallDisk
{
public:
    static constexpr qsizetype capacity = 64 * 1024;

    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty when the disk is mounted.
    QString error() const { return m_error; }
    QString filePath(const QString& name) const;
    // The names of the files on the disk, hidden ones included.
    QStringList files() const;

private:
    QTemporaryDir m_dir;
    QString m_mountPoint;
    QString m_error;
};
