/*
 * Converts designed twip measures to pixels by the primary screen's logical DPI, and places
 * widgets by those measures. place and move record the designed left edge as a widget property.
 * applyLeft reads that property to mirror the widget in its parent when the layout runs right to
 * left, and followLayoutDirection applies it again later to every widget that carries it. Without
 * a primary screen, 96 DPI and a 1024 by 768 screen are used.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace {

constexpr int TwipsPerInch = 1440;
// The designed left edge in twips of a control placed through here.
constexpr auto DesignedLeft = "twipsLeft";

void applyLeft(QWidget* widget)
{
    const QVariant left = widget->property(DesignedLeft);
    const QWidget* parent = widget->parentWidget();
    // Widgets never placed through here carry no property and keep their x.
    if (!left.isValid() || !parent)
        return;
    widget->move(Twips::leftOnScreen(
                     left.toInt(), widget->width(), parent->width(), QGuiApplication::layoutDirection()),
        widget->y());
}

qreal logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

} // namespace

namespace Twips {

int toPixels(int twips)
{
    // At 96 DPI, 1440 twips give 96 pixels and 15 twips give one pixel.
    return qRound(twips * logicalDpi() / TwipsPerInch);
}

int fromPixels(int pixels)
{
    return qRound(pixels * TwipsPerInch / logicalDpi());
}

QPoint point(int left, int top)
{
    return { toPixels(left), toPixels(top) };
}

QSize size(int width, int height)
{
    return { toPixels(width), toPixels(height) };
}

QRect rect(int left, int top, int width, int height)
{
    return { point(left, top), size(width, height) };
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(rect(left, top, width, height));
    widget->setProperty(DesignedLeft, left);
    // Called after the geometry is set, so the mirroring uses the new width.
    applyLeft(widget);
}

void move(QWidget* widget, int left, int top)
{
    widget->move(point(left, top));
    widget->setProperty(DesignedLeft, left);
    applyLeft(widget);
}

int leftOnScreen(int left, int width, int parentWidth, Qt::LayoutDirection direction)
{
    const int x = toPixels(left);
    // At 96 DPI, a left edge of 300 twips is 20 px, so right to left an 80 px control in a 400 px
    // parent lands at 400 - 20 - 80 = 300.
    return direction == Qt::RightToLeft ? parentWidth - x - width : x;
}

void followLayoutDirection(QWidget* root)
{
    // Parents come before their children, so that each is placed in a
    // parent already where it belongs.
    applyLeft(root);
    for (QWidget* child : root->findChildren<QWidget*>())
        applyLeft(child);
}

int screenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 1024;
}

int screenHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 768;
}

} // namespace Twips

QFont designFont(const QString& family, qreal pointSize, bool bold, bool underline)
{
    QFont font(family);
    // The hint lets font matching fall back to a sans-serif face when the family is missing.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont verdana(qreal pointSize, bool bold, bool underline)
{
    return designFont(QStringLiteral("Verdana"), pointSize, bold, underline);
}
