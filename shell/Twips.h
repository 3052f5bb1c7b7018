#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Places and sizes of every window are designed in twips (1/1440 inch). All
// conversion to pixels goes through here, by the screen's logical DPI, so that
// the windows keep their proportions at any scale factor.
namespace Twips {

int toPixels(int twips);
int fromPixels(int pixels);
QPoint point(int left, int top);
QSize size(int width, int height);
QRect rect(int left, int top, int width, int height);

// Moves and sizes a control by its designed place.
void place(QWidget* widget, int left, int top, int width, int height);
void move(QWidget* widget, int left, int top);

// Width and height of the whole screen in pixels: windows are placed by the
// screen, not by the main window's client area.
int screenWidth();
int screenHeight();

} // namespace Twips

// Fonts are designed in points; Verdana is replaced by the closest face the
// system has.
QFont designFont(const QString& family, qreal pointSize, bool bold = false, bool underline = false);
QFont verdana(qreal pointSize, bool bold = false, bool underline = false);
