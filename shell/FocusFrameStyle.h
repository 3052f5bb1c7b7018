#pragma once

#include <QProxyStyle>

// The suite's widget style: the platform's, with a focus frame that is
// plainly seen on every control that takes the focus. The frame is a solid
// line FocusFrameWidth pixels wide, black or white, whichever stands out
// more from the control's background.
class FocusFrameStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr int FocusFrameWidth = 2;

    using QProxyStyle::QProxyStyle;

    // Marks a frame that takes the focus as a whole (a page with nothing to
    // press yet): the focus frame is drawn round its edge while it has it.
    static void showFocusAround(QWidget* frame);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    // Text boxes get a frame as wide as the focus frame, which is drawn in
    // it: the box's content never covers the frame.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
};
