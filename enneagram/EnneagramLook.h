#pragma once

#include "Look.h"

#include <QColor>

class QGroupBox;
class QString;
class QWidget;
struct Services;

// The look of the enneagram windows: orange forms with white texts, navy
// links to the forum, and the blue frame that holds the full-branding
// advertisement.
namespace EnneagramLook {

inline const QColor Orange { 0xFF, 0x80, 0x00 };
inline const QColor FrameBlue { 0x00, 0x00, 0xFF };
inline const QColor LinkColour = ForumLink.color;

// The blue "Full-Brand Options" frame with its advertising link label.
QGroupBox* brandFrame(
    QWidget* parent, const QString& objectName, const QString& labelName, const Services& services);
// Sets the frame's caption and its link's text in the language in use; the
// frame's maker runs it, and so do windows when the language changes.
void retranslateBrandFrame(QGroupBox* frame, const QString& labelName);

} // namespace EnneagramLook
