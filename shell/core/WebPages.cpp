/*
 * Builds the web addresses from the site constants and returns the advertising texts that name
 * them. Each text is looked up through the translator in context WebPages at call time, so it
 * follows the language installed then.
 */
#include "WebPages.h"

#include "Identity.h"

#include <QCoreApplication>

namespace WebPages {

QString address(WebPage page)
{
    const QString root = QString::fromLatin1(Identity::SiteRoot);
    switch (page) {
    case WebPage::HelpPage:
        return QString::fromLatin1(Identity::HelpPage);
    case WebPage::HomePage:
        return root + QStringLiteral("/");
    case WebPage::DownloadPage:
        return root + QStringLiteral("/suite/download.html");
    case WebPage::FullBrandingPage:
        return root + QStringLiteral("/branding/full.html");
    case WebPage::CoBrandingPage:
        return root + QStringLiteral("/branding/cobrand.html");
    }
    // Reached only for a value that names none of the enumerators.
    return root;
}

QString forumAddress()
{
    return QString::fromLatin1(Identity::SiteHost);
}

QString forumSlogan()
{
    return QCoreApplication::translate(
        "WebPages", "Vell Forum, the most popular personality discussion forum online");
}

QString forumInvitation()
{
    // The slogan fills %1 and the forum address fills %2.
    return QCoreApplication::translate("WebPages", "%1. Visit %2 Now").arg(forumSlogan(), forumAddress());
}

QString forumVisitLink()
{
    return QCoreApplication::translate("WebPages", "Click Here To Visit %1 Now").arg(forumAddress());
}

QString fullBrandingLong()
{
    // The short text, a space, then one more translated sentence.
    return fullBrandingShort() + QStringLiteral(" ")
        + QCoreApplication::translate("WebPages", "Click here for more details.");
}

QString fullBrandingShort()
{
    return QCoreApplication::translate("WebPages",
        "Home Business Opportunity. Start your own Internet business and make money online. Get this "
        "software fully branded for your website.");
}

} // namespace WebPages
