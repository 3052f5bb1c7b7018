/*
 * Builds the white, plain-boxed advertising frame with a centred blue link label inside it that
 * leads to the branding web page, both placed in twips.
 */
#include "GraphologyLook.h"

#include "LinkLabel.h"
#include "Look.h"
#include "Twips.h"
#include "WebPages.h"

#include <QFrame>

namespace GraphologyLook {

QFrame* advertisingFrame(QWidget* parent, const QRect& frame, const QString& labelName, const QString& text,
    const QRect& label, const Services& services)
{
    auto* advert = new QFrame(parent);
    advert->setObjectName(QStringLiteral("fraAdvertising"));
    advert->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundColor(advert, Qt::white);
    Twips::place(advert, frame.x(), frame.y(), frame.width(), frame.height());

    LinkLabel* branding = makeStyledLink(advert, labelName, text, WebPage::FullBrandingPage, services,
        { .color = QColor(0x00, 0x00, 0xFF), .alignment = Qt::AlignCenter });
    // The label's rectangle is in twips like the frame's, but it is relative to the frame, which
    // is its parent.
    Twips::place(branding, label.x(), label.y(), label.width(), label.height());
    // Shrinking comes after placing, so the fit is measured against the label's final size.
    shrinkToFit(branding);
    return advert;
}

} // namespace GraphologyLook
