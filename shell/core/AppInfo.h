#pragma once

#include "Identity.h"

#include <QCoreApplication>
#include <QString>

// Names the suite shows of itself.
namespace AppInfo {

// Caption of message boxes that name none of their own.
inline QString title()
{
    return QStringLiteral("Vell Vevivizared Ovor Ideve");
}

// Caption of the main window and the about box.
inline QString versionedTitle()
{
    return title() + QStringLiteral(" v") + QLatin1String(Identity::Version);
}

} // namespace AppInfo
