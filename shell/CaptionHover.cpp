/*
 * An event filter on a panel and its registered caption labels that underlines captions as the
 * pointer moves, by changing each label's font. Mouse tracking is switched on for the panel and
 * for each caption, so moves arrive with no button held.
 */
#include "CaptionHover.h"

#include <QLabel>
#include <QMouseEvent>

CaptionHover::CaptionHover(QWidget* panel, QObject* parent)
    : QObject(parent)
    , m_panel(panel)
{
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
}

void CaptionHover::addCaption(int index, QLabel* caption)
{
    // A second caption at the same index replaces the first in the hash, but the first keeps the
    // filter.
    m_captions.insert(index, caption);
    caption->setMouseTracking(true);
    caption->installEventFilter(this);
}

void CaptionHover::setUnderlined(QLabel* caption, bool underlined)
{
    QFont font = caption->font();
    font.setUnderline(underlined);
    caption->setFont(font);
}

bool CaptionHover::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove)
        return QObject::eventFilter(watched, event);
    if (watched == m_panel) {
        const auto* move = static_cast<QMouseEvent*>(event);
        // childAt returns null only when the pointer is on the bare panel, not over any child.
        if (!m_panel->childAt(move->position().toPoint())) {
            for (int i = 0; i <= 5; ++i) {
                if (QLabel* caption = m_captions.value(i))
                    setUnderlined(caption, false);
            }
        }
    } else if (auto* caption = qobject_cast<QLabel*>(watched)) {
        // An unregistered label gives -1, which falls outside 3 to 8, so nothing changes.
        const int index = m_captions.key(caption, -1);
        if (index >= 3 && index <= 8)
            setUnderlined(caption, true);
    }
    // The filter only watches and never consumes an event.
    return QObject::eventFilter(watched, event);
}
