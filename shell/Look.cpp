/*
 * Shared helpers for the suite's forms. Palette setters change single colour roles, and
 * contrastRatio compares two colours. literalCaption escapes access-key marks, and shrinkToFit
 * steps a label's font down until its text fits. Factories build links, labels and buttons placed
 * in twips. Each label made from a LabelDesign records in a dynamic property whether it grows with
 * its text, and setLabelText reads that property every time it sets new text.
 */
#include "Look.h"

#include "LinkLabel.h"
#include "MenuBars.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Dynamic property on designed labels: true when width or height was 0, so setLabelText resizes
// them.
const char* const GrowsProperty = "growsWithText";

} // namespace

// The palette is copied, one role is changed, and the copy is set back, so the other roles keep
// their colours.
void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

void setControlTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

void setBackgroundColor(QWidget* widget, const QColor& color)
{
    // Without auto-fill the Window colour is held in the palette but never painted.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}

namespace {

// Relative luminance as the web's accessibility guidelines define it.
qreal luminance(const QColor& colour)
{
    // Maps an sRGB component in 0..1 to linear light, with a linear piece near black and a power
    // curve above it.
    const auto channel
        = [](qreal c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

} // namespace

qreal contrastRatio(const QColor& a, const QColor& b)
{
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    // The order of the arguments does not matter. Black on white gives (1 + 0.05) / (0 + 0.05) =
    // 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void paintWhite(QWidget* widget)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    widget->setPalette(palette);
}

QString literalCaption(QString caption)
{
    // Each "&" is doubled, so "Q&A" becomes "Q&&A" and is shown with its ampersand.
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void shrinkToFit(QLabel* label)
{
    // Measures with the label's own alignment and wrapping, so the test matches how the text will
    // be drawn.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    QFont font = label->font();
    auto fits = [&] {
        const QRect needed = QFontMetrics(font).boundingRect(label->contentsRect(), flags, label->text());
        return needed.width() <= label->contentsRect().width()
            && needed.height() <= label->contentsRect().height();
    };
    // Steps of 0.25 point (8.25, 8.0, 7.75 …), stopping once the text fits or the size reaches 6
    // points even if it still does not fit. A font set in pixels reports -1 here, so its size is
    // left alone.
    while (!fits() && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

LinkLabel* makeStyledLink(QWidget* parent, const QString& objectName, const QString& text, WebPage page,
    const Services& services, const LinkLook& look)
{
    // The link's own look is replaced by the Verdana font and the alignment, wrapping and colour
    // of look.
    LinkLabel* link = makeWebLink(parent, objectName, text, page, services);
    link->setFont(verdana(8.25, look.bold, look.underline));
    link->setAlignment(look.alignment);
    link->setWordWrap(look.wordWrap);
    setTextColor(link, look.color);
    return link;
}

QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text, const QFont& font,
    const QColor& color, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    setTextColor(label, color);
    return label;
}

QLabel* makeLabel(
    QWidget* parent, const char* context, const LabelDesign& design, const QString& accessibleName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(design.name));
    // Given before any text is set, so later text changes do not raise name changes.
    if (!accessibleName.isEmpty())
        label->setAccessibleName(accessibleName);
    // Translated once, here, in the form's context; later language changes need the caller to set
    // the text again.
    label->setText(QCoreApplication::translate(context, design.text));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(design.alignment);
    if (design.bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    setTextColor(label, design.color);
    // With a width the label wraps inside the given box; with width 0 it is only moved, and
    // setLabelText sizes it.
    if (design.width > 0) {
        label->setWordWrap(true);
        Twips::place(label, design.left, design.top, design.width, design.height);
    } else {
        Twips::move(label, design.left, design.top);
    }
    label->setProperty(GrowsProperty, design.width == 0 || design.height == 0);
    // Sets the same text again now that the property is in place, so the label gets its first size
    // by its rule.
    setLabelText(label, label->text());
    return label;
}

void setLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    if (!label->property(GrowsProperty).toBool())
        return;
    // A wrapped label keeps its width and takes the height its text needs at that width. Otherwise
    // it fits its text on one line.
    if (label->wordWrap())
        label->resize(label->width(), label->heightForWidth(label->width()));
    else
        label->adjustSize();
}

QPushButton* makeButton(QWidget* parent, const char* context, const ButtonDesign& design)
{
    // The caption is translated in the form's context, and the button takes its designed place and
    // size in twips.
    auto* button = new QPushButton(QCoreApplication::translate(context, design.text), parent);
    button->setObjectName(QString::fromLatin1(design.name));
    Twips::place(button, design.left, design.top, design.width, design.height);
    return button;
}
