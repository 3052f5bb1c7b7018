#pragma once

// The live links of one window: while the hook exists, web addresses in its
// rich-text box look like links and a press of the left button on one opens
// it. The hook is a child of the window, so each window has its own and it
// ends with the window at the latest.

#include "Services.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTextCursor>

class QTextEdit;
class QWidget;

class LinkHook : public QObject
{
    Q_OBJECT

public:
    // Link text is read through a buffer of this many characters; a longer
    // link is cut there rather than read past it.
    static constexpr int bufferSize = 1024;

    // With programPagesOnly, only addresses of the program's own web pages
    // are links; any other is left as text.
    LinkHook(QTextEdit* box, QWidget* owner, const Services& services, bool programPagesOnly = false);
    ~LinkHook() override;

    // The hook attached to the window, if any.
    static LinkHook* of(const QWidget* owner);

    QTextEdit* box() const { return m_box; }

    // The text of the link under a point of the box's viewport, empty where
    // there is none.
    QString linkTextAt(const QPoint& viewportPos) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onContentsChange(int position, int removed, int added);
    void scanBlocks(int from, int to);
    void showLinks();
    int linkIndexAt(const QPoint& viewportPos) const;

    QPointer<QTextEdit> m_box;
    Services m_services;
    QList<QTextCursor> m_links;
    Qt::CursorShape m_plainCursor = Qt::IBeamCursor;
    bool m_hadMouseTracking = false;
    bool m_programPagesOnly = false;
};
