/*
 * Builds the blue branding frame shared by the enneagram windows and sets its wording in the
 * current language.
 */
#include "EnneagramLook.h"

#include "LinkLabel.h"
#include "Twips.h"
#include "WebPages.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

namespace EnneagramLook {

QGroupBox* brandFrame(
    QWidget* parent, const QString& objectName, const QString& labelName, const Services& services)
{
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(objectName);
    frame->setFont(verdana(8.25, true));
    setBackgroundColor(frame, FrameBlue);
    setTextColor(frame, Qt::white);

    // The link is made with empty text; the call below fills it, so the maker and a language
    // change set the text the same way.
    makeStyledLink(frame, labelName, QString(), WebPage::FullBrandingPage, services,
        { .color = Qt::white, .alignment = Qt::AlignLeft | Qt::AlignVCenter });
    retranslateBrandFrame(frame, labelName);
    return frame;
}

void retranslateBrandFrame(QGroupBox* frame, const QString& labelName)
{
    frame->setTitle(QCoreApplication::translate("Enneagram", "Full-Brand Options"));
    // If no label carries that name, only the caption is set.
    if (auto* link = frame->findChild<QLabel*>(labelName))
        link->setText(WebPages::fullBrandingLong());
}

} // namespace EnneagramLook
