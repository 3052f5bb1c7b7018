#pragma once

#include <QString>

// What stands at a path, followed through links. Files the suite writes
// (reports, settings) are only ever written where a regular file or nothing
// stands: reading a named pipe blocks for good, and writing through a link
// to a device puts a file in the device's place.
enum class PathKind {
    Nothing, // nothing there, not even a link
    RegularFile,
    BrokenLink, // a link that leads nowhere
    Folder,
    Pipe,
    Device,
    Socket,
    OtherKind,
    Unreachable, // cannot be looked at (no permission, a loop of links, ...)
};

PathKind pathKind(const QString& path);
