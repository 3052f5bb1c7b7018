/*
 * A colour button that takes the keyboard focus. It paints itself in its colour, draws a double
 * frame when focused, and moves the focus between its sibling panels with the arrow keys.
 */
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

ColorPanel* ColorPanel::neighbour(int step) const
{
    // The siblings are the parent's direct ColorPanel children, in the order findChildren returns
    // them. With no parent the list is empty, and no neighbour is found.
    const QList<ColorPanel*> panels = parentWidget()
        ? parentWidget()->findChildren<ColorPanel*>(Qt::FindDirectChildrenOnly)
        : QList<ColorPanel*> {};
    const int here = static_cast<int>(panels.indexOf(const_cast<ColorPanel*>(this)));
    const int count = static_cast<int>(panels.size());
    for (int i = 1; here >= 0 && i < count; ++i) {
        // Walks i steps away and wraps both ways. With 8 panels, here at 0 and step -1, i = 1
        // gives ((0 - 1) % 8 + 8) % 8 = 7. i stops before count, so the panel itself is never
        // returned.
        ColorPanel* other = panels.at(((here + step * i) % count + count) % count);
        if (!other->isHidden())
            return other;
    }
    return nullptr;
}

void ColorPanel::keyPressEvent(QKeyEvent* event)
{
    // Either Enter key picks the panel, as a click does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    // The arrows go round the panels still shown and never leave them.
    const int step = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down ? 1
        : event->key() == Qt::Key_Left || event->key() == Qt::Key_Up               ? -1
                                                                                   : 0;
    // Only an arrow with no modifier, or one from the keypad, moves the focus; Shift or Ctrl with
    // an arrow goes on to the base class.
    if (step != 0 && !(event->modifiers() & ~Qt::KeypadModifier)) {
        if (ColorPanel* next = neighbour(step))
            next->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Space picks through QAbstractButton's own key handling.
    QAbstractButton::keyPressEvent(event);
}
