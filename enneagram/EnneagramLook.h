#pragma once

#include "Look.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>

class LinkLabel;
class QGroupBox;
class QLabel;
class QWidget;
struct Services;

// The look shared by the enneagram windows: orange forms with white texts,
// link labels that lead to the maker's pages, and the blue frame that holds
// the full-branding advertisement.
namespace EnneagramLook {

inline const QColor Orange { 0xFF, 0x80, 0x00 };
inline const QColor FrameBlue { 0x00, 0x00, 0xFF };
inline const QColor LinkColour { 0x00, 0x00, 0x40 };

// A label placed in twips.
QLabel* label(QWidget* parent, const QString& objectName, const QString& text, const QFont& font,
    const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// The forum's slogan, then "Visit " + the forum's address + " Now".
QString forumVisitText();

// A link label to the forum's home page, bold and underlined.
LinkLabel* forumLink(
    QWidget* parent, const QString& objectName, const QString& text, const Services& services);

// The blue "Full-Brand Options" frame with its advertising link label.
QGroupBox* brandFrame(
    QWidget* parent, const QString& objectName, const QString& labelName, const Services& services);

} // namespace EnneagramLook
