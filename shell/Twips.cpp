#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int TwipsPerInch = 1440;

qreal logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

} // namespace

namespace Twips {

int toPixels(int twips)
{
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
}

void move(QWidget* widget, int left, int top)
{
    widget->move(point(left, top));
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
