#include "TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

namespace {

// Room kept between a grown control and the edge of what holds it.
constexpr int EdgeGap = 8;

// How many controls the fitting has changed so far: a frame is grown to hold
// its children only where something in it changed, so that a form whose
// captions all fit keeps its designed size exactly, even where a control was
// designed to reach past its edge.
int changes = 0;

// Whether the suite speaks another language than English. English keeps
// the designed places even where a screen's fonts run larger than the
// designed ones: the designed sizes are those of the English captions.
bool textsAreTranslated()
{
    const char* source = "Quit and lose your answers?";
    return QCoreApplication::translate("TestWindow", source) != QLatin1String(source);
}

bool isCaptioned(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return !button->text().isEmpty();
    return false;
}

// The width a button's or option's caption takes on one line, with the
// button's frame or the option's indicator; padding is the room a caption
// wants besides, beyond the least that shows it whole.
int buttonWidth(const QAbstractButton* button, bool padded)
{
    const QStyle* style = button->style();
    int width = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text()).width();
    if (qobject_cast<const QPushButton*>(button)) {
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int margin = padded ? style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) : 1;
        width += 2 * (frame + margin);
    } else {
        const bool radio = qobject_cast<const QRadioButton*>(button);
        width += style->pixelMetric(
                     radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, button)
            + style->pixelMetric(
                radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, button)
            + (padded ? 2 : 0);
    }
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    return width;
}

// An option whose caption wraps under itself: designed two lines high.
bool wrapsCaption(const QAbstractButton* button)
{
    return !qobject_cast<const QPushButton*>(button)
        && button->height() >= 2 * QFontMetrics(button->font()).height();
}

// Moves whatever stands to the right of the control's former place, on the
// same row, along by delta, so that nothing comes to lie under it.
void makeRoomBeside(QWidget* control, const QRect& before, int delta)
{
    for (QWidget* sibling : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = sibling->geometry();
        if (sibling != control && !sibling->isWindow() && place.left() >= before.right() - 1
            && place.top() < before.bottom() && place.bottom() > before.top())
            sibling->move(place.x() + delta, place.y());
    }
}

// Moves whatever stands below the control's former place down by delta,
// across the whole frame: a column moved alone would slide under its
// neighbours.
void makeRoomBelow(QWidget* control, const QRect& before, int delta)
{
    for (QWidget* sibling : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = sibling->geometry();
        if (sibling != control && !sibling->isWindow() && place.top() >= before.bottom() - 1)
            sibling->move(place.x(), place.y() + delta);
    }
}

void widen(QWidget* control, int delta)
{
    const QRect before = control->geometry();
    control->resize(before.width() + delta, before.height());
    ++changes;
    makeRoomBeside(control, before, delta);
}

void deepen(QWidget* control, int delta)
{
    const QRect before = control->geometry();
    control->resize(before.width(), before.height() + delta);
    ++changes;
    makeRoomBelow(control, before, delta);
}

// The height the label's text takes at the label's width: plain text as the
// font's metrics lay it out, rich text as the label's own document does.
int labelHeightNeeded(const QLabel* label)
{
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich)
        return label->heightForWidth(label->width());
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    return QFontMetrics(label->font()).boundingRect(room, flags, label->text()).height() + label->height()
        - room.height();
}

void fitLabel(QLabel* label)
{
    const QWidget* parent = label->parentWidget();
    if (!label->wordWrap()) {
        // Too long for its place on one line, or for the form when it is
        // sized to its text: it wraps at its designed width, or at the edge
        // of its form.
        const QSize wanted = label->sizeHint();
        const int toEdge = parent->width() - EdgeGap - label->x();
        if (wanted.width() <= label->width() && label->x() + wanted.width() <= parent->width()) {
            // A face with taller letters than the designed one (a fallback
            // face for a script the designed one lacks).
            const QRect room = label->contentsRect();
            const int height = QFontMetrics(label->font())
                                   .boundingRect(room, int(label->alignment()), label->text())
                                   .height()
                + label->height() - room.height();
            if (height > label->height() + 1)
                deepen(label, height - label->height());
            return;
        }
        label->setWordWrap(true);
        ++changes;
        if (label->x() + label->width() > parent->width())
            label->resize(std::max(toEdge, 1), label->height());
    }
    const int needed = labelHeightNeeded(label);
    if (needed > label->height() + 1)
        deepen(label, needed - label->height());
}

void fitButton(QAbstractButton* button)
{
    if (wrapsCaption(button)) {
        // The longest word must fit beside the indicator; the lines below
        // wrap within the option's height.
        const QFontMetrics metrics(button->font());
        int longest = 0;
        for (const QString& word : button->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longest = std::max(longest, metrics.size(Qt::TextShowMnemonic, word).width());
        const int room = button->width()
            - (buttonWidth(button, false) - metrics.size(Qt::TextShowMnemonic, button->text()).width());
        if (longest > room)
            widen(button, longest - room + 2);
        const int textWidth = button->width()
            - (buttonWidth(button, false) - metrics.size(Qt::TextShowMnemonic, button->text()).width());
        const int lines = metrics
                              .boundingRect(QRect(0, 0, textWidth, 10000),
                                  Qt::TextWordWrap | Qt::TextShowMnemonic, button->text())
                              .height();
        if (lines > button->height())
            deepen(button, lines - button->height());
        return;
    }
    if (buttonWidth(button, false) > button->width())
        widen(button, buttonWidth(button, true) - button->width());
}

// Fits the captions among the container's own children, from the top down
// so that a move made by one is seen by the next, and grows the container to
// hold them. Containers laid out by a layout are left to it.
void fitChildren(QWidget* container)
{
    if (container->layout())
        return;
    QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    children.removeIf([](const QWidget* child) { return child->isWindow(); });
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (QWidget* child : std::as_const(children)) {
        if (!isCaptioned(child))
            continue;
        if (auto* label = qobject_cast<QLabel*>(child))
            fitLabel(label);
        else
            fitButton(static_cast<QAbstractButton*>(child));
    }
}

// Grows the widget so that its children, which may have grown or moved,
// stand on it; a fixed size stays fixed at the new size.
void holdChildren(QWidget* container)
{
    if (container->layout())
        return;
    QRect needed;
    // Hidden pages count: each is shown in its turn at the same place.
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            needed |= child->geometry();
    }
    if (needed.isEmpty() || container->rect().contains(needed))
        return;
    const QSize size(std::max(container->width(), needed.right() + 1 + EdgeGap),
        std::max(container->height(), needed.bottom() + 1 + EdgeGap));
    const bool fixed = container->minimumSize() == container->maximumSize();
    if (fixed)
        container->setFixedSize(size);
    else
        container->resize(size);
}

void fitTree(QWidget* widget)
{
    const int changesBefore = changes;
    // Inner frames first: a frame that grows moves what lies below or
    // beside it on its own parent, as a grown caption does.
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || isCaptioned(child) || child->findChildren<QWidget*>().isEmpty())
            continue;
        const QRect before = child->geometry();
        fitTree(child);
        if (widget->layout())
            continue;
        const QSize grown = child->size() - before.size();
        if (grown.height() > 0)
            makeRoomBelow(child, before, grown.height());
        if (grown.width() > 0)
            makeRoomBeside(child, before, grown.width());
    }
    fitChildren(widget);
    if (changes != changesBefore)
        holdChildren(widget);
}

} // namespace

namespace TextFit {

void fitForm(QWidget* form)
{
    if (!textsAreTranslated())
        return;
    fitTree(form);
}

} // namespace TextFit
