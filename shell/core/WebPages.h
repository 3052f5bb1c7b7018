#pragma once

#include <QString>

// The maker's web pages that menus and link labels lead to, and the
// advertising texts that name them. Every address is made here from the
// site's root, which the build sets (packaging/Identity.cmake).
enum class WebPage {
    HelpPage,
    HomePage,
    DownloadPage,
    FullBrandingPage,
    CoBrandingPage,
};

namespace WebPages {

QString address(WebPage page);

// The forum's address as the link captions show it.
QString forumAddress();

// One sentence presenting the forum, without a full stop.
QString forumSlogan();

// The slogan followed by an invitation to visit the forum's address.
QString forumInvitation();

// The caption of a link that leads to the forum's address.
QString forumVisitLink();

QString fullBrandingLong();
QString fullBrandingShort();

} // namespace WebPages
