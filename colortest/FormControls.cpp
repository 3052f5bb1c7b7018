#include "FormControls.h"

#include "LinkLabel.h"
#include "MenuBars.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

namespace {

const char* const GrowsProperty = "growsWithText";

} // namespace

namespace FormControls {

QLabel* makeLabel(QWidget* parent, const char* context, const LabelSpec& spec)
{
    auto* label = new QLabel(QCoreApplication::translate(context, spec.text), parent);
    label->setObjectName(QString::fromLatin1(spec.name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(spec.alignment);
    if (spec.bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    setTextColor(label, spec.color);
    if (spec.width > 0) {
        label->setWordWrap(true);
        Twips::place(label, spec.left, spec.top, spec.width, spec.height);
    } else {
        Twips::move(label, spec.left, spec.top);
    }
    label->setProperty(GrowsProperty, spec.width == 0 || spec.height == 0);
    setLabelText(label, label->text());
    return label;
}

void setLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    if (!label->property(GrowsProperty).toBool())
        return;
    if (label->wordWrap())
        label->resize(label->width(), label->heightForWidth(label->width()));
    else
        label->adjustSize();
}

QPushButton* makeButton(QWidget* parent, const char* context, const ButtonSpec& spec)
{
    auto* button = new QPushButton(QCoreApplication::translate(context, spec.text), parent);
    button->setObjectName(QString::fromLatin1(spec.name));
    Twips::place(button, spec.left, spec.top, spec.width, spec.height);
    return button;
}

QLabel* makeLink(QWidget* parent, const QString& name, const QString& text, WebPage page,
    const Services& services, int left, int top, int width, int height)
{
    LinkLabel* link = makeWebLink(parent, name, text, page, services);
    link->setFont(verdana(8.25, true, true));
    link->setWordWrap(true);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColor(link, 0x0000FF);
    Twips::place(link, left, top, width, height);
    return link;
}

void paintWhite(QWidget* widget)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    widget->setPalette(palette);
}

void setTextColor(QWidget* widget, QRgb color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(color));
    widget->setPalette(palette);
}

} // namespace FormControls
