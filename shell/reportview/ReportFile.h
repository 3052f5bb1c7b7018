#pragma once

#include <QByteArray>
#include <QString>

// Writes the content to the path so that either all of it arrives or any
// file that stood there stays as it was. Returns the reason of a failure, or
// an empty text.
QString writeFileSafely(const QString& path, const QByteArray& content);
