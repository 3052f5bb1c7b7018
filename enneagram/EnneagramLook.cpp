#include "EnneagramLook.h"

#include "LinkLabel.h"
#include "MenuBars.h"
#include "Twips.h"
#include "WebPages.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

namespace EnneagramLook {

QLabel* label(QWidget* parent, const QString& objectName, const QString& text, const QFont& font,
    const QColor& colour, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    setTextColor(label, colour);
    return label;
}

QString forumVisitText()
{
    return WebPages::forumInvitation();
}

LinkLabel* forumLink(
    QWidget* parent, const QString& objectName, const QString& text, const Services& services)
{
    LinkLabel* link = makeWebLink(parent, objectName, text, WebPage::HomePage, services);
    link->setFont(verdana(8.25, true, true));
    link->setAlignment(Qt::AlignCenter);
    link->setWordWrap(true);
    setTextColor(link, LinkColour);
    return link;
}

QGroupBox* brandFrame(
    QWidget* parent, const QString& objectName, const QString& labelName, const Services& services)
{
    auto* frame = new QGroupBox(QCoreApplication::translate("Enneagram", "Full-Brand Options"), parent);
    frame->setObjectName(objectName);
    frame->setFont(verdana(8.25, true));
    setBackgroundColor(frame, FrameBlue);
    setTextColor(frame, Qt::white);

    LinkLabel* advert
        = makeWebLink(frame, labelName, WebPages::fullBrandingLong(), WebPage::FullBrandingPage, services);
    advert->setFont(verdana(8.25, true, true));
    advert->setWordWrap(true);
    advert->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColor(advert, Qt::white);
    return frame;
}

} // namespace EnneagramLook
