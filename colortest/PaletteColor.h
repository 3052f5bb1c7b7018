#pragma once

#include "Palette.h"

#include <QColor>

namespace Palette {

// The colour of a stored value, to paint with.
inline QColor color(int storedValue)
{
    return QColor(QRgb(rgbOf(storedValue)));
}

} // namespace Palette
