#pragma once

#include <QRgb>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;
struct Services;
enum class WebPage;

// Building blocks of the colour test's forms, placed in twips.
namespace FormControls {

// A label of a form. Width 0: sized to its text on one line. Height 0: wraps
// at its width and grows with its text. Both given: wraps inside that box.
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

QLabel* makeLabel(QWidget* parent, const char* context, const LabelDesign& design);

// Sets a label's text and sizes it again by its rule.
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

// A link to one of the maker's pages: bold, underlined, blue, wrapping in
// its box.
QLabel* makeLink(QWidget* parent, const QString& name, const QString& text, WebPage page,
    const Services& services, int left, int top, int width, int height);

// A white background for a form or a page.
void paintWhite(QWidget* widget);

} // namespace FormControls
