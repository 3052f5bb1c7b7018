/*
 * A proxy style that lets the base style draw and then draws a contrasting frame over focused
 * controls. These are line edits, push buttons, combo and spin boxes, text boxes, and frames
 * marked by showFocusAround. It draws its frame in place of the platform's own focus rectangle.
 * drawFocusFrame picks black or white by contrast with the background. pixelMetric widens the
 * frame of text boxes.
 */
#include "FocusFrameStyle.h"

#include "Look.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOption>
#include <QTextEdit>
#include <QWidget>

namespace {

void drawFocusFrame(const QStyleOption& option, QPainter* painter, const QWidget* widget, const QRect& rect)
{
    // With no widget, the option's Window colour stands for the background.
    const QColor background
        = widget ? widget->palette().color(widget->backgroundRole()) : option.palette.color(QPalette::Window);
    // When both have equal contrast, black is chosen.
    const QColor line = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background)
        ? Qt::black
        : Qt::white;
    // save() and restore() keep this pen, brush and render hint from leaking into the base style's
    // later drawing.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    // With width 2 and a 100×20 rectangle, the path is inset to (1,1) 98×18, and the line fills
    // pixels 0–2 and 98–100 across.
    constexpr int width = FocusFrameStyle::FocusFrameWidth;
    painter->setPen(QPen(line, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A pen of even width is centred on the edge: half a pen inside keeps
    // the whole line within the rectangle.
    painter->drawRect(QRectF(rect).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    painter->restore();
}

bool focused(const QStyleOption* option)
{
    // A null option never counts as focused.
    return option && (option->state & QStyle::State_HasFocus);
}

// A box of text to read or write: a report, a result, a question.
bool isTextBox(const QWidget* widget)
{
    return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// The name of the property that showFocusAround() sets.
constexpr char FocusAround[] = "vellFocusAround";

bool framedWhenFocused(const QWidget* widget)
{
    // QTextEdit and QPlainTextEdit are always framed, and other widgets only when they carry the
    // property.
    return widget && (isTextBox(widget) || widget->property(FocusAround).toBool());
}

} // namespace

void FocusFrameStyle::showFocusAround(QWidget* frame)
{
    // Read by framedWhenFocused when the frame's CE_ShapedFrame is drawn.
    frame->setProperty(FocusAround, true);
}

void FocusFrameStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // The platform's own focus rectangle is never drawn; this frame replaces it.
    if (element == PE_FrameFocusRect) {
        drawFocusFrame(*option, painter, widget, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // The frame goes on top of the line edit's panel, which the base style has just drawn.
    if (element == PE_FrameLineEdit && focused(option))
        drawFocusFrame(*option, painter, widget, option->rect);
}

void FocusFrameStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && focused(option))
        drawFocusFrame(*option, painter, widget, option->rect.adjusted(1, 1, -1, -1));
    if (element == CE_ShapedFrame && focused(option) && framedWhenFocused(widget))
        drawFocusFrame(*option, painter, widget, option->rect);
}

int FocusFrameStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    // For example, a platform frame width of 1 becomes 2.
    if (metric == PM_DefaultFrameWidth && isTextBox(widget))
        return std::max(value, FocusFrameWidth);
    return value;
}

void FocusFrameStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // Combo and spin boxes are drawn as complex controls, so their focus frame is added here.
    if ((control == CC_ComboBox || control == CC_SpinBox) && focused(option))
        drawFocusFrame(*option, painter, widget, option->rect);
}
