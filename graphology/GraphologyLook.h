#pragma once

#include <QColor>

class QFrame;
class QRect;
class QString;
class QWidget;
struct Services;

// The look of the graphology windows: the colours of their captions, and
// the boxed advertising frame at their bottom.
namespace GraphologyLook {

inline const QColor PageCaption { 0x7B, 0x21, 0x1C };
inline const QColor SubPageCaption { 0x80, 0x00, 0x80 };
inline const QColor Significance { 0x00, 0x80, 0x00 };
inline const QColor Instruction { 0xFF, 0x00, 0x00 };

// The boxed white frame with the full-branding advertisement that the
// graphology windows carry at their bottom; places in twips.
QFrame* advertisingFrame(QWidget* parent, const QRect& frame, const QString& labelName, const QString& text,
    const QRect& label, const Services& services);

} // namespace GraphologyLook
