#include "EnneagramLook.h"

#include "LinkLabel.h"
#include "Twips.h"
#include "WebPages.h"

#include <QCoreApplication>
#include <QGroupBox>

namespace EnneagramLook {

QGroupBox* brandFrame(
    QWidget* parent, const QString& objectName, const QString& labelName, const Services& services)
{
    auto* frame = new QGroupBox(QCoreApplication::translate("Enneagram", "Full-Brand Options"), parent);
    frame->setObjectName(objectName);
    frame->setFont(verdana(8.25, true));
    setBackgroundColor(frame, FrameBlue);
    setTextColor(frame, Qt::white);

    makeStyledLink(frame, labelName, WebPages::fullBrandingLong(), WebPage::FullBrandingPage, services,
        { .color = Qt::white, .alignment = Qt::AlignLeft | Qt::AlignVCenter });
    return frame;
}

} // namespace EnneagramLook
