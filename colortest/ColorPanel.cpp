#include "ColorPanel.h"

#include "PaletteColor.h"

#include <QKeyEvent>
#include <QPainter>

ColorPanel::ColorPanel(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void ColorPanel::setStoredColor(int storedValue)
{
    m_color = Palette::color(storedValue);
    setAccessibleName(Palette::appearance(storedValue));
    update();
}

QSize ColorPanel::sizeHint() const
{
    return { 105, 89 };
}

void ColorPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    if (hasFocus()) {
        // Two contrasting dashed frames stay visible on any of the colours.
        const QRect frame = rect().adjusted(3, 3, -4, -4);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(frame);
        painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
        painter.drawRect(frame);
    }
}

void ColorPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
