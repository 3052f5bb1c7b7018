/*
 * Builds the labels, buttons and links of the colour test's forms and places them in twips.
 * makeLabel stores on each label a flag saying whether it grows with its text, and setLabelText
 * reads that flag every time the text changes, so a label resized after a change of language
 * follows the same rule as when it was built. paintWhite gives a form or page a white background.
 */
#include "FormControls.h"

#include "LinkLabel.h"
#include "Look.h"
#include "MenuBars.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

namespace {

// Kept on the widget, so setLabelText can size a label again later without its design at hand.
const char* const GrowsProperty = "growsWithText";

} // namespace

namespace FormControls {

QLabel* makeLabel(QWidget* parent, const char* context, const LabelDesign& design)
{
    // The text is looked up in the form's context, so it must have been marked in that same
    // context.
    auto* label = new QLabel(QCoreApplication::translate(context, design.text), parent);
    label->setObjectName(QString::fromLatin1(design.name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(design.alignment);
    if (design.bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    setTextColor(label, design.color);
    if (design.width > 0) {
        label->setWordWrap(true);
        Twips::place(label, design.left, design.top, design.width, design.height);
    } else {
        Twips::move(label, design.left, design.top);
    }
    // Width 0 means one line; height 0 means wrapping at a fixed width. Either one grows. With
    // both given, as in a 7935 by 765 box, the label keeps its box.
    label->setProperty(GrowsProperty, design.width == 0 || design.height == 0);
    // Must come after the flag is set: with no property, toBool gives false and the label would
    // not be sized at all.
    setLabelText(label, label->text());
    return label;
}

void setLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    if (!label->property(GrowsProperty).toBool())
        return;
    // A wrapped label keeps its width and takes the height its text needs at that width. A
    // one-line label fits both sides to its text.
    if (label->wordWrap())
        label->resize(label->width(), label->heightForWidth(label->width()));
    else
        label->adjustSize();
}

QPushButton* makeButton(QWidget* parent, const char* context, const ButtonDesign& design)
{
    auto* button = new QPushButton(QCoreApplication::translate(context, design.text), parent);
    button->setObjectName(QString::fromLatin1(design.name));
    Twips::place(button, design.left, design.top, design.width, design.height);
    return button;
}

QLabel* makeLink(QWidget* parent, const QString& name, const QString& text, WebPage page,
    const Services& services, int left, int top, int width, int height)
{
    LinkLabel* link = makeWebLink(parent, name, text, page, services);
    link->setFont(verdana(8.25, true, true));
    link->setWordWrap(true);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColor(link, QColor(0x0000FF));
    Twips::place(link, left, top, width, height);
    return link;
}

void paintWhite(QWidget* widget)
{
    // Without auto-fill the palette's Window colour is not painted. Base covers widgets that draw
    // text areas.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    widget->setPalette(palette);
}

} // namespace FormControls
