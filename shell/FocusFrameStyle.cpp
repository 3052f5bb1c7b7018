#include "FocusFrameStyle.h"

#include "Look.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace {

void drawFocusFrame(const QStyleOption& option, QPainter* painter, const QWidget* widget, const QRect& rect)
{
    const QColor background
        = widget ? widget->palette().color(widget->backgroundRole()) : option.palette.color(QPalette::Window);
    const QColor line = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background)
        ? Qt::black
        : Qt::white;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    constexpr int width = FocusFrameStyle::FocusFrameWidth;
    painter->setPen(QPen(line, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A pen of even width is centred on the edge: half a pen inside keeps
    // the whole line within the rectangle.
    painter->drawRect(QRectF(rect).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    painter->restore();
}

bool focused(const QStyleOption* option)
{
    return option && (option->state & QStyle::State_HasFocus);
}

} // namespace

void FocusFrameStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameFocusRect) {
        drawFocusFrame(*option, painter, widget, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameLineEdit && focused(option))
        drawFocusFrame(*option, painter, widget, option->rect);
}

void FocusFrameStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && focused(option))
        drawFocusFrame(*option, painter, widget, option->rect.adjusted(1, 1, -1, -1));
}

void FocusFrameStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control == CC_ComboBox || control == CC_SpinBox) && focused(option))
        drawFocusFrame(*option, painter, widget, option->rect);
}
