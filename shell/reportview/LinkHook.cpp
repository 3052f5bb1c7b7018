/*
 * Makes web addresses in a QTextEdit act as links without changing its text. The hook keeps one
 * QTextCursor per link, and Qt moves these cursors as the text is edited. contentsChange rescans
 * only the paragraphs an edit touched, and showLinks draws the cursors as underlined extra
 * selections. A filter on the viewport shows a hand pointer over a link and opens the link on a
 * left press. The destructor undoes what the constructor changed on the viewport.
 */
#include "LinkHook.h"

#include "LinkFinder.h"
#include "WebPages.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>

namespace {

QUrl comparable(const QString& address)
{
    QUrl url(address);
    url.setScheme(QStringLiteral("http"));
    url.setHost(url.host().toLower());
    return url.adjusted(QUrl::StripTrailingSlash | QUrl::NormalizePathSegments);
}

bool isProgramPage(const QString& address)
{
    const QUrl url = comparable(address);
    for (WebPage page : { WebPage::HelpPage, WebPage::HomePage, WebPage::DownloadPage,
             WebPage::FullBrandingPage, WebPage::CoBrandingPage }) {
        if (url == comparable(WebPages::address(page)))
            return true;
    }
    return false;
}

} // namespace

LinkHook::LinkHook(QTextEdit* box, QWidget* owner, const Services& services, bool programPagesOnly)
    : QObject(owner)
    , m_box(box)
    , m_services(services)
    , m_programPagesOnly(programPagesOnly)
{
    setObjectName(QStringLiteral("LinkHook"));
    QWidget* viewport = box->viewport();
    m_plainCursor = viewport->cursor().shape();
    m_hadMouseTracking = viewport->hasMouseTracking();
    // Mouse tracking gives the viewport move events with no button held, which the pointer change
    // needs. The old setting is kept so it can be restored.
    viewport->setMouseTracking(true);
    viewport->installEventFilter(this);
    connect(box->document(), &QTextDocument::contentsChange, this, &LinkHook::onContentsChange);
    scanBlocks(0, box->document()->characterCount());
    showLinks();
}

LinkHook::~LinkHook()
{
    // m_box is a QPointer, so it is null if the box was destroyed first, and then there is nothing
    // to restore.
    if (!m_box)
        return;
    QWidget* viewport = m_box->viewport();
    viewport->removeEventFilter(this);
    viewport->setMouseTracking(m_hadMouseTracking);
    viewport->setCursor(m_plainCursor);
    m_box->setExtraSelections({});
}

LinkHook* LinkHook::of(const QWidget* owner)
{
    // Only direct children are searched, so the hook of a child window is not found through its
    // parent.
    return owner ? owner->findChild<LinkHook*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void LinkHook::onContentsChange(int position, int /*removed*/, int added)
{
    const QTextDocument* document = m_box->document();
    const QTextBlock first = document->findBlock(position);
    // position + added is the end of the inserted text in the changed document, so first through
    // last covers every paragraph the edit touched.
    const QTextBlock last = document->findBlock(position + added);
    const int from = first.position();
    // An invalid last block means the range runs past the final block, so the document's length
    // ends it.
    const int to = last.isValid() ? last.position() + last.length() : document->characterCount();
    // Links in the changed paragraphs are found afresh; the cursors of the
    // others have moved with the text.
    m_links.removeIf([from, to](const QTextCursor& link) {
        // A cursor with no selection has had all its text deleted. Example: with changed
        // paragraphs spanning 40 to 90, a link at 85 to 100 overlaps and is removed, while a link
        // at 100 to 120 stays.
        return !link.hasSelection() || (link.selectionStart() < to && link.selectionEnd() > from);
    });
    scanBlocks(from, to);
    showLinks();
}

void LinkHook::scanBlocks(int from, int to)
{
    QTextDocument* document = m_box->document();
    // Starts at the block that holds from and stops at the first block that begins at or after to,
    // so a block that is only partly covered is scanned whole.
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        const QString text = block.text();
        for (const FoundLink& found : findLinks(text)) {
            if (m_programPagesOnly
                && !isProgramPage(linkAddress(QStringView(text).mid(found.start, found.length))))
                continue;
            QTextCursor link(document);
            // With the anchor at the link's start and the position at its end, the selection keeps
            // spanning the link as text before it is inserted or removed.
            link.setPosition(block.position() + static_cast<int>(found.start));
            link.setPosition(
                block.position() + static_cast<int>(found.start + found.length), QTextCursor::KeepAnchor);
            m_links.append(link);
        }
    }
}

void LinkHook::showLinks()
{
    // The link look is drawn over the text, not written into it, so that the
    // report's own runs, its RTF and its printout stay as they were written.
    QTextCharFormat look;
    look.setFontUnderline(true);
    look.setForeground(m_box->palette().link());
    QList<QTextEdit::ExtraSelection> selections;
    selections.reserve(m_links.size());
    for (const QTextCursor& link : std::as_const(m_links))
        selections.append(QTextEdit::ExtraSelection { link, look });
    // Replacing the whole list also clears the look of links that were removed.
    m_box->setExtraSelections(selections);
}

int LinkHook::linkIndexAt(const QPoint& viewportPos) const
{
    const QTextDocument* document = m_box->document();
    // Adding the scroll bar values turns viewport coordinates into document coordinates.
    const QPointF contentPos = QPointF(viewportPos)
        + QPointF(m_box->horizontalScrollBar()->value(), m_box->verticalScrollBar()->value());
    const int hit = document->documentLayout()->hitTest(contentPos, Qt::ExactHit);
    if (hit < 0)
        return -1;
    // The hit is the character boundary nearest the point; the character
    // under the point is the one before it when the point lies left of it.
    int character = hit;
    const QTextBlock block = document->findBlock(hit);
    if (const QTextLayout* layout = block.layout()) {
        const QTextLine line = layout->lineForTextPosition(hit - block.position());
        if (line.isValid()) {
            const qreal x = layout->position().x() + line.cursorToX(hit - block.position());
            // Example: a point 2 pixels left of the boundary at 15 lies on character 14.
            if (contentPos.x() < x)
                --character;
        }
    }
    for (int i = 0; i < m_links.size(); ++i) {
        const QTextCursor& link = m_links.at(i);
        // Link ranges are half open, so the character at selectionEnd is not part of the link. The
        // first link that holds the character is returned.
        if (character >= link.selectionStart() && character < link.selectionEnd())
            return i;
    }
    return -1;
}

QString LinkHook::linkTextAt(const QPoint& viewportPos) const
{
    const int index = linkIndexAt(viewportPos);
    if (index < 0)
        return {};
    const QTextCursor& link = m_links.at(index);
    QTextCursor range(m_box->document());
    range.setPosition(link.selectionStart());
    range.setPosition(
        std::min(link.selectionEnd(), link.selectionStart() + bufferSize), QTextCursor::KeepAnchor);
    return range.selectedText();
}

bool LinkHook::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse events are looked at: others also arrive while the box is
    // being torn down, when it must not be touched.
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseMove && type != QEvent::MouseButtonPress) || !m_box
        || watched != m_box->viewport())
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse->position().toPoint();
    if (type == QEvent::MouseMove) {
        // Off a link, the pointer goes back to the shape the viewport had before the hook.
        m_box->viewport()->setCursor(linkIndexAt(pos) >= 0 ? Qt::PointingHandCursor : m_plainCursor);
    } else if (mouse->button() == Qt::LeftButton) {
        const QString text = linkTextAt(pos);
        if (!text.isEmpty())
            m_services.openWebPage(linkAddress(text));
    }
    // The box goes on to handle the event as it would without links.
    return false;
}
