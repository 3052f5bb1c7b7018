/*
 * Builds the fixed-size modal About dialog: the suite icon, the versioned title, a description,
 * two links to web pages, the branding text and an OK button, each placed in twips. TextFit may
 * then enlarge the box when translated captions run longer. showEvent centres the framed window on
 * the primary screen each time the box is shown.
 */
#include "AboutBox.h"

#include "AppInfo.h"
#include "LinkLabel.h"
#include "Look.h"
#include "MenuBars.h"
#include "Services.h"
#include "TextFit.h"
#include "Twips.h"
#include "WebPages.h"

#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// Both links share this look: plain blue, not bold, and on a single line.
const LinkLook AboutLink { .color = QColor(0x0000FF), .wordWrap = false, .bold = false };

} // namespace

// The flags give a title bar with its system menu and close button, and ask Windows for a
// fixed-size frame with no resize border.
AboutBox::AboutBox(const Services& services, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(AppInfo::versionedTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/suite.svg")));
    setModal(true);
    setFont(verdana(8.25));
    setFixedSize(Twips::size(6375, 3525));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    // The SVG icon is drawn at 32 by 32 pixels.
    icon->setPixmap(QIcon(QStringLiteral(":/icons/suite.svg")).pixmap(32, 32));
    Twips::move(icon, 210, 150);
    // move sets only the position, so the label is then sized to its pixmap.
    icon->adjustSize();

    auto* name = new QLabel(AppInfo::versionedTitle(), this);
    name->setObjectName(QStringLiteral("Label2"));
    name->setFont(verdana(12, true));
    Twips::move(name, 810, 360);
    // Sized after the bold 12-point font is set, so the title is not clipped.
    name->adjustSize();

    auto* about = new QLabel(
        QCoreApplication::translate("AboutBox",
            "Vell Vevivizared Ovor Ideve is a combination personality test suite. This comprises "
            "of the color test, graphology test and enneagram test to help a person know more "
            "about his / her personality."),
        this);
    about->setObjectName(QStringLiteral("Label1"));
    about->setWordWrap(true);
    Twips::place(about, 210, 750, 6045, 855);

    auto* homePage = makeStyledLink(this, QStringLiteral("lblHomePage"),
        tr("Click here to visit %1").arg(WebPages::address(WebPage::HomePage)), WebPage::HomePage, services,
        AboutLink);
    Twips::move(homePage, 2205, 1680);
    homePage->adjustSize();

    auto* offer = new QLabel(WebPages::fullBrandingShort(), this);
    offer->setObjectName(QStringLiteral("Label3"));
    offer->setFont(verdana(8.25, true));
    offer->setWordWrap(true);
    Twips::place(offer, 210, 2040, 6045, 675);

    auto* coBrand = makeStyledLink(this, QStringLiteral("lblCoBrand"), tr("Click here for more details."),
        WebPage::FullBrandingPage, services, AboutLink);
    Twips::move(coBrand, 3900, 2640);
    coBrand->adjustSize();

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line2"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The separator starts left of the box and runs wider than it, so it spans the whole width
    // with its ends clipped; the minus one raises it by a pixel.
    line->setGeometry(Twips::toPixels(-30), Twips::toPixels(3030) - 1, Twips::toPixels(7500), 2);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    Twips::place(ok, 4995, 3120, 1260, 345);
    // As default button, OK takes Enter from anywhere in the box.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    // accept closes the box and ends its modal loop.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The box opens with the focus on the way out, not on a link.
    ok->setFocus();
    // Escape rejects a QDialog, which closes it just as OK does.

    // Captions longer than the designed ones wrap, and the box grows to
    // hold them.
    TextFit::fitForm(this);
}

void AboutBox::showEvent(QShowEvent* event)
{
    // The base handler runs first, and then the box is moved.
    QDialog::showEvent(event);
    // The whole box, frame and title bar included, stands in the middle.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        // Centres on the full screen geometry, so any area a taskbar covers is not taken out.
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}
