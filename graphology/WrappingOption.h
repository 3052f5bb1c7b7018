#pragma once

#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

// An option button or check box whose caption wraps onto further lines
// within the control's width, as the long captions under the sample pictures
// need. The whole control, caption included, takes the click.
template<class Button> class WrappingOption : public Button
{
public:
    using Button::Button;

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr bool radio = std::is_same_v<Button, QRadioButton>;
        QStylePainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const QString text = option.text;
        option.text.clear();

        // The indicator stands beside the first line of the caption.
        const int indicator = this->style()->pixelMetric(
            radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, &option, this);
        const int lineHeight = painter.fontMetrics().height();
        QStyleOptionButton head = option;
        head.rect.setHeight(std::max(indicator, lineHeight) + 2);
        painter.drawControl(radio ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, head);

        QRect textRect = this->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, this);
        textRect.setTop((head.rect.height() - lineHeight) / 2);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
        painter.drawItemText(textRect, flags, option.palette, this->isEnabled(), text, QPalette::WindowText);
        if (this->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = painter.fontMetrics().boundingRect(textRect, flags, text).adjusted(-1, 0, 1, 0);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

using WrappingRadioButton = WrappingOption<QRadioButton>;
using WrappingCheckBox = WrappingOption<QCheckBox>;
