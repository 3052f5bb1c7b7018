#include "GraphologyLook.h"

#include "LinkLabel.h"
#include "Look.h"
#include "MenuBars.h"
#include "Twips.h"
#include "WebPages.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

namespace GraphologyLook {

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

QString literalCaption(QString caption)
{
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void shrinkToFit(QLabel* label)
{
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    QFont font = label->font();
    auto fits = [&] {
        const QRect needed = QFontMetrics(font).boundingRect(label->contentsRect(), flags, label->text());
        return needed.width() <= label->contentsRect().width()
            && needed.height() <= label->contentsRect().height();
    };
    while (!fits() && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

QFrame* advertisingFrame(QWidget* parent, const QRect& frame, const QString& labelName, const QString& text,
    const QRect& label, const Services& services)
{
    auto* advert = new QFrame(parent);
    advert->setObjectName(QStringLiteral("fraAdvertising"));
    advert->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundColor(advert, Qt::white);
    Twips::place(advert, frame.x(), frame.y(), frame.width(), frame.height());

    auto* branding = makeWebLink(advert, labelName, text, WebPage::FullBrandingPage, services);
    branding->setFont(verdana(8.25, true, true));
    branding->setAlignment(Qt::AlignCenter);
    branding->setWordWrap(true);
    GraphologyLook::setTextColor(branding, QColor(0x00, 0x00, 0xFF));
    Twips::place(branding, label.x(), label.y(), label.width(), label.height());
    shrinkToFit(branding);
    return advert;
}

} // namespace GraphologyLook
