#pragma once

#include "LinkLabel.h"

#include <QColor>
#include <QFont>
#include <QRgb>
#include <QString>
#include <Qt>

class QLabel;
class QPushButton;
class QWidget;
struct Services;
enum class WebPage;

// The look of the suite's forms as they were designed, shared by the main
// window and the three tests: colours of texts and backgrounds, labels and
// buttons placed in twips, and the links to the maker's pages.

// The colour of a label's or a frame's own text (the window-text role);
// children that draw with that role inherit it.
void setTextColor(QWidget* widget, const QColor& color);

// The colour of every text a control draws: its caption, the text of its
// boxes and of its buttons (window-text, text and button-text roles), for
// the control and its children.
void setControlTextColor(QWidget* widget, const QColor& color);

// A background that the control paints itself.
void setBackgroundColor(QWidget* widget, const QColor& color);

// The contrast of two colours as the web's accessibility guidelines define
// it, from 1 (the same) to 21 (black on white); text wants 4.5 at least.
qreal contrastRatio(const QColor& a, const QColor& b);

// A white background for a form or a page, boxes included.
void paintWhite(QWidget* widget);

// A caption shown by a control that takes "&" as an access-key mark, so
// that each "&" of the caption is shown as itself.
QString literalCaption(QString caption);

// Makes the label's font smaller, step by step, until its text fits the
// label's place; a text of any length then stays in its strip.
void shrinkToFit(QLabel* label);

// How a link label looks; the font is Verdana 8.25.
struct LinkLook
{
    QColor color;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = true;
    bool bold = true;
    bool underline = true;
};

// The blue advertising link of the bottom bar and the colour test's windows,
// wrapped from the top left.
inline const LinkLook BlueLink { .color = QColor(0x0000FF), .alignment = Qt::AlignLeft | Qt::AlignTop };

// The dark blue link to the forum's home page, centred in its place.
inline const LinkLook ForumLink { .color = QColor(0x000040), .alignment = Qt::AlignCenter };

// A look with one thing changed, for a link that must keep to one line or
// stands without its underline.
inline LinkLook unwrapped(LinkLook look)
{
    look.wordWrap = false;
    return look;
}
inline LinkLook withoutUnderline(LinkLook look)
{
    look.underline = false;
    return look;
}

// A link label that opens one of the maker's pages, in the given look.
LinkLabel* makeStyledLink(QWidget* parent, const QString& objectName, const QString& text, WebPage page,
    const Services& services, const LinkLook& look);

// A plain-text label that wraps at its width, in the given font and colour.
QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text, const QFont& font,
    const QColor& color, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// A label of a form designed in twips. Width 0: sized to its text on one
// line. Height 0: wraps at its width and grows with its text. Both given:
// wraps inside that box.
struct LabelDesign
{
    const char* name;
    const char* text; // marked with QT_TRANSLATE_NOOP in the form's context
    QRgb color;
    bool bold;
    int left;
    int top;
    int width = 0;
    int height = 0;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

// A label whose text changes too often for a screen reader to follow gets
// an accessible name of its own, given before any text: then no text it
// shows raises a name change that a screen reader would read out.
QLabel* makeLabel(
    QWidget* parent, const char* context, const LabelDesign& design, const QString& accessibleName = {});

// Sets a designed label's text and sizes it again by its rule.
void setLabelText(QLabel* label, const QString& text);

struct ButtonDesign
{
    const char* name;
    const char* text; // marked with QT_TRANSLATE_NOOP in the form's context
    int left;
    int top;
    int width;
    int height;
};

QPushButton* makeButton(QWidget* parent, const char* context, const ButtonDesign& design);
