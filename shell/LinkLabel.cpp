/*
 * A QLabel that acts as a pressable control. A left press followed by a left release inside the
 * label emits clicked(), and so do Return, Enter and Space while the label can take focus. A
 * focused label paints a style focus rectangle over its text. A private accessible interface,
 * installed through a factory on the first construction, reports a pressable link while the focus
 * policy allows focus and plain text otherwise. Its press action goes through activate().
 */
#include "LinkLabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// What a screen reader is told: a link named by its text that can be
// pressed, or plain text where the label takes no focus.
class LinkLabelAccessible : public QAccessibleWidget
{
public:
    // The base is given the Link role, but role() below decides the role on each query.
    explicit LinkLabelAccessible(LinkLabel* label)
        : QAccessibleWidget(label, QAccessible::Link)
    { }

    QAccessible::Role role() const override { return isLink() ? QAccessible::Link : QAccessible::StaticText; }

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        // Without an accessible name of its own, the label is named by its visible text.
        if (kind == QAccessible::Name && text.isEmpty())
            text = label()->text();
        return text;
    }

    QStringList actionNames() const override
    {
        return isLink() ? QStringList { pressAction() } : QStringList();
    }

    void doAction(const QString& action) override
    {
        if (isLink() && action == pressAction())
            label()->activate();
    }

private:
    LinkLabel* label() const { return static_cast<LinkLabel*>(widget()); }
    // Reads the focus policy at each call, so setFocusPolicy(Qt::NoFocus) turns the link into
    // plain text at once.
    bool isLink() const { return label()->focusPolicy() != Qt::NoFocus; }
};

QAccessibleInterface* linkLabelAccessible(const QString& className, QObject* object)
{
    // Other class names get nullptr, which leaves them to Qt's other factories.
    if (className == QLatin1String("LinkLabel"))
        return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // A function-local static is initialised once, so the factory is installed once however many
    // labels are built.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(linkLabelAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setCursor(Qt::PointingHandCursor);
    // Plain text, so that markup characters in a caption are shown as they are.
    setTextFormat(Qt::PlainText);
    // Only Tab gives the label focus; a mouse click does not.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::activate()
{
    emit clicked();
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the click; any other button disarms it.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Pressing, then dragging off the label and releasing outside, gives no click and just
    // disarms.
    const bool click
        = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    const bool press
        = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    // The keypad bit is masked out so that the keypad Enter key still presses. Ctrl+Enter or
    // Shift+Space go on to QLabel.
    if (press && !(event->modifiers() & ~Qt::KeypadModifier) && focusPolicy() != Qt::NoFocus) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // Inset by one pixel on each side inside the contents rectangle.
    focus.rect = contentsRect().adjusted(1, 1, -1, -1);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
