#pragma once

#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QRect;
class QWidget;
struct Services;

// Small helpers for the look of the graphology windows.
namespace GraphologyLook {

inline const QColor PageCaption { 0x7B, 0x21, 0x1C };
inline const QColor SubPageCaption { 0x80, 0x00, 0x80 };
inline const QColor Significance { 0x00, 0x80, 0x00 };
inline const QColor Instruction { 0xFF, 0x00, 0x00 };

void setTextColor(QWidget* widget, const QColor& color);

// A caption shown by a control that takes "&" as an access-key mark, so
// that each "&" of the caption is shown as itself.
QString literalCaption(QString caption);

// Makes the label's font smaller, step by step, until its text fits the
// label's place; a forum slogan of any length then stays in its strip.
void shrinkToFit(QLabel* label);

// The boxed white frame with the full-branding advertisement that the
// graphology windows carry at their bottom; places in twips.
QFrame* advertisingFrame(QWidget* parent, const QRect& frame, const QString& labelName, const QString& text,
    const QRect& label, const Services& services);

} // namespace GraphologyLook
