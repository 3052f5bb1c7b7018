#include "MenuBars.h"

#include "LinkLabel.h"
#include "Services.h"
#include "Shell.h"
#include "WebPages.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

struct HelpCaptions
{
    const char* onlineHelp;
    const char* visitUs;
    const char* checkUpdate;
    const char* about;
};

HelpCaptions helpCaptions(HelpMenuStyle style)
{
    switch (style) {
    case HelpMenuStyle::Standard:
        break;
    case HelpMenuStyle::ColorTest:
        return { QT_TRANSLATE_NOOP("MenuBars", "&Online Help"),
            QT_TRANSLATE_NOOP("MenuBars", "Visit Us Online"),
            QT_TRANSLATE_NOOP("MenuBars", "Check for Software Update"),
            QT_TRANSLATE_NOOP("MenuBars", "About Software") };
    case HelpMenuStyle::Questions:
        return { QT_TRANSLATE_NOOP("MenuBars", "&Online Help"),
            QT_TRANSLATE_NOOP("MenuBars", "&Visit us Online"),
            QT_TRANSLATE_NOOP("MenuBars", "&Check for Software Update"),
            QT_TRANSLATE_NOOP("MenuBars", "&About Software") };
    }
    return { QT_TRANSLATE_NOOP("MenuBars", "&Online Help"), QT_TRANSLATE_NOOP("MenuBars", "&Visit Us Online"),
        QT_TRANSLATE_NOOP("MenuBars", "Check for Software &Update"),
        QT_TRANSLATE_NOOP("MenuBars", "&About Software") };
}

QAction* addEntry(QMenu* menu, const char* caption, const char* objectName)
{
    QAction* action = menu->addAction(QCoreApplication::translate("MenuBars", caption));
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

} // namespace

QList<QAction*> buildMenuBar(QWidget* owner, Shell& shell, const MenuBarLayout& layout)
{
    const Services& services = shell.services();

    auto* file = new QMenu(QCoreApplication::translate("MenuBars", "&File"), owner);
    file->setObjectName(QStringLiteral("mnuFile"));
    if (layout.results) {
        QAction* results = file->addAction(QCoreApplication::translate("MenuBars", "My &Results..."));
        results->setObjectName(QStringLiteral("mnuResults"));
        QObject::connect(results, &QAction::triggered, owner, [&shell] { shell.showResultsWindow(); });
        auto* start = file->addMenu(QCoreApplication::translate("MenuBars", "&Start a Test"));
        start->menuAction()->setObjectName(QStringLiteral("mnuStartTest"));
        static const char* const tests[] = { QT_TRANSLATE_NOOP("MenuBars", "&Color"),
            QT_TRANSLATE_NOOP("MenuBars", "&Enneagram"), QT_TRANSLATE_NOOP("MenuBars", "&Graphology") };
        for (int test = 0; test < 3; ++test) {
            QAction* action = start->addAction(QCoreApplication::translate("MenuBars", tests[test]));
            action->setObjectName(QStringLiteral("mnuStartTest(%1)").arg(test));
            // Queued: starting closes the window whose menu this is.
            QObject::connect(
                action, &QAction::triggered, owner, [&shell, test] { shell.startTest(test); },
                Qt::QueuedConnection);
        }
        file->addSeparator();
    }
    for (const MenuEntry& entry : layout.file) {
        if (entry.caption == QLatin1String("-")) {
            file->addSeparator();
            continue;
        }
        file->addAction(entry.caption)->setObjectName(entry.objectName);
    }

    const HelpCaptions captions = helpCaptions(layout.help);
    auto* help = new QMenu(QCoreApplication::translate("MenuBars", "&Help"), owner);
    help->setObjectName(QStringLiteral("mnuHelp"));
    QObject::connect(addEntry(help, captions.onlineHelp, "mnuOnlineHelp"), &QAction::triggered, owner,
        [&services] { services.openWebPage(WebPage::HelpPage); });
    QObject::connect(addEntry(help, captions.visitUs, "mnuVisitUs"), &QAction::triggered, owner,
        [&services] { services.openWebPage(WebPage::HomePage); });
    help->addSeparator();
    QObject::connect(addEntry(help, captions.checkUpdate, "mnuCheckUpdate"), &QAction::triggered, owner,
        [&services] { services.openWebPage(WebPage::DownloadPage); });
    help->addSeparator();
    QObject::connect(addEntry(help, captions.about, "mnuAbout"), &QAction::triggered, owner,
        [&shell, owner] { shell.showAboutBox(owner); });
    QAction* aboutTests = help->addAction(QCoreApplication::translate("MenuBars", "About These &Tests"));
    aboutTests->setObjectName(QStringLiteral("actAboutTests"));
    QObject::connect(
        aboutTests, &QAction::triggered, owner, [&shell, owner] { shell.showAboutTests(owner); });

    QList<QAction*> bar { file->menuAction(), help->menuAction() };
    if (layout.makeMoneyOnline) {
        auto* makeMoney = new QAction(QCoreApplication::translate("MenuBars", "Make Money &Online"), owner);
        makeMoney->setObjectName(QStringLiteral("mnuMakeMoney"));
        QObject::connect(makeMoney, &QAction::triggered, owner,
            [&services] { services.openWebPage(WebPage::FullBrandingPage); });
        bar.append(makeMoney);
    }
    return bar;
}

LinkLabel* makeWebLink(
    QWidget* parent, const QString& objectName, const QString& text, WebPage page, const Services& services)
{
    auto* label = new LinkLabel(text, parent);
    label->setObjectName(objectName);
    label->setLeadsAway(true);
    QObject::connect(label, &LinkLabel::clicked, label, [&services, page] { services.openWebPage(page); });
    return label;
}
