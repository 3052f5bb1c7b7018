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

// Moves and sizes a control by its designed place. Right to left (the
// application's layout direction), the place is mirrored in its parent: the
// designed left edge is the distance from the parent's right edge.
void place(QWidget* widget, int left, int top, int width, int height);
void move(QWidget* widget, int left, int top);

// The x in pixels of a control at that designed left edge, of that width in
// pixels, in a parent of that width in pixels.
int leftOnScreen(int left, int width, int parentWidth, Qt::LayoutDirection direction);

// Places again, by the layout direction now, every control under root that
// was placed through here: the direction changes with the language.
void followLayoutDirection(QWidget* root);

// Width and height of the whole screen in pixels: windows are placed by the
// screen, not by the main window's client area.
int screenWidth();
int screenHeight();

} // namespace Twips

// Fonts are designed in points; Verdana is replaced by the closest face the
// system has.
QFont designFont(const QString& family, qreal pointSize, bool bold = false, bool underline = false);
QFont verdana(qreal pointSize, bool bold = false, bool underline = false);
