#pragma once

#include <QString>

// Files the suite keeps between runs (the settings, the kept results) are
// read and written only when they are a regular file, a link to one, or not
// there yet. A named pipe would block a reader for good, and writing through
// a link to a device would put a file in the device's place.

// Why the path is no place for such a file, for a message; empty when it is
// usable. A link that leads nowhere is refused as well.
QString notARegularFile(const QString& path);

inline bool isUsableRegularFile(const QString& path)
{
    return notARegularFile(path).isEmpty();
}
