#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Writes the content to the path so that either all of it arrives or any
// file that stood there stays as it was. Only a regular file is ever
// replaced (through a link, the file it points to); anything else at the
// path (a folder, a pipe, a device, a socket) is left alone and refused.
// Returns the reason of a failure, or an empty text.
// With permissions, the new file gets those (an old file's are replaced).
QString writeFileSafely(
    const QString& path, const QByteArray& content, QFileDevice::Permissions permissions = {});
