/*
 * Builds one window's menu bar from a MenuBarLayout: a File menu, a Help menu and, optionally, a
 * "Make Money Online" command placed directly on the bar. Help entries, "My Results" and the three
 * "Start a Test" entries are connected here to the Shell or Services. The layout's own File
 * entries get only a caption and an object name. Every caption is set through one MenuTexts object
 * owned by the window. It keeps each action's translation context and source text, sets the
 * caption right away, and sets it again whenever the window receives a LanguageChange event.
 */
#include "MenuBars.h"

#include "LinkLabel.h"
#include "Services.h"
#include "Shell.h"
#include "WebPages.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>

namespace {

struct HelpCaptions
{
    const char* onlineHelp;
    const char* visitUs;
    const char* checkUpdate;
    const char* about;
};

// Standard breaks out to the final return, so it shares those captions with any value the switch
// does not match.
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

// The captions of one bar, each with the context and text it is translated
// from, set again when the owner hears of a new language.
class MenuTexts : public QObject
{
public:
    // Parenting to the owner ties its lifetime to the window, and the filter lets it see the
    // owner's LanguageChange events.
    explicit MenuTexts(QWidget* owner)
        : QObject(owner)
    {
        owner->installEventFilter(this);
    }

    // The action's caption, now and after every change of language.
    void add(QAction* action, const char* context, const QString& source)
    {
        // Applied at once, so the caption is correct before any language change happens.
        m_entries.append({ action, context, source });
        apply(m_entries.constLast());
    }
    void add(QMenu* menu, const char* source)
    {
        add(menu->menuAction(), "MenuBars", QString::fromLatin1(source));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning false lets the owner still handle the event itself.
        if (watched == parent() && event->type() == QEvent::LanguageChange) {
            for (const Entry& entry : std::as_const(m_entries))
                apply(entry);
        }
        return false;
    }

private:
    struct Entry
    {
        // Guarded, so an action deleted before the next language change is skipped rather than
        // touched.
        QPointer<QAction> action;
        // A null context means the source is shown as given. This is the case for File entries
        // when the layout names no context.
        const char* context;
        QString source;
    };

    static void apply(const Entry& entry)
    {
        if (!entry.action)
            return;
        entry.action->setText(entry.context
                ? QCoreApplication::translate(entry.context, entry.source.toUtf8().constData())
                : entry.source);
    }

    QList<Entry> m_entries;
};

QAction* addEntry(MenuTexts* texts, QMenu* menu, const char* caption, const char* objectName)
{
    // The action starts with no text; texts->add sets the caption and keeps it current.
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(objectName));
    texts->add(action, "MenuBars", QString::fromLatin1(caption));
    return action;
}

} // namespace

QList<QAction*> buildMenuBar(QWidget* owner, Shell& shell, const MenuBarLayout& layout)
{
    const Services& services = shell.services();
    // There is no delete anywhere: the owner destroys it along with the menus.
    auto* texts = new MenuTexts(owner);

    auto* file = new QMenu(owner);
    texts->add(file, QT_TRANSLATE_NOOP("MenuBars", "&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    if (layout.results) {
        QAction* results
            = addEntry(texts, file, QT_TRANSLATE_NOOP("MenuBars", "My &Results..."), "mnuResults");
        // The lambdas capture the shell by reference, so the shell must outlive the owner's
        // actions.
        QObject::connect(results, &QAction::triggered, owner, [&shell] { shell.showResultsWindow(); });
        auto* start = file->addMenu(QString());
        texts->add(start, QT_TRANSLATE_NOOP("MenuBars", "&Start a Test"));
        start->menuAction()->setObjectName(QStringLiteral("mnuStartTest"));
        static const char* const tests[] = { QT_TRANSLATE_NOOP("MenuBars", "&Color"),
            QT_TRANSLATE_NOOP("MenuBars", "&Enneagram"), QT_TRANSLATE_NOOP("MenuBars", "&Graphology") };
        for (int test = 0; test < 3; ++test) {
            // The empty name is replaced right after. For example, test 1 becomes
            // "mnuStartTest(1)", the same index that startTest receives.
            QAction* action = addEntry(texts, start, tests[test], "");
            action->setObjectName(QStringLiteral("mnuStartTest(%1)").arg(test));
            // Queued: starting closes the window whose menu this is.
            QObject::connect(
                action, &QAction::triggered, owner, [&shell, test] { shell.startTest(test); },
                Qt::QueuedConnection);
        }
        file->addSeparator();
    }
    for (const MenuEntry& entry : layout.file) {
        // A caption of exactly "-" adds a separator, and that entry's object name is dropped.
        if (entry.caption == QLatin1String("-")) {
            file->addSeparator();
            continue;
        }
        QAction* action = file->addAction(QString());
        action->setObjectName(entry.objectName);
        // These actions are not connected here; the window finds them by object name.
        texts->add(action, layout.context, entry.caption);
    }

    const HelpCaptions captions = helpCaptions(layout.help);
    auto* help = new QMenu(owner);
    texts->add(help, QT_TRANSLATE_NOOP("MenuBars", "&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QObject::connect(addEntry(texts, help, captions.onlineHelp, "mnuOnlineHelp"), &QAction::triggered, owner,
        [&services] { services.openWebPage(WebPage::HelpPage); });
    QObject::connect(addEntry(texts, help, captions.visitUs, "mnuVisitUs"), &QAction::triggered, owner,
        [&services] { services.openWebPage(WebPage::HomePage); });
    help->addSeparator();
    QObject::connect(addEntry(texts, help, captions.checkUpdate, "mnuCheckUpdate"), &QAction::triggered,
        owner, [&services] { services.openWebPage(WebPage::DownloadPage); });
    help->addSeparator();
    QObject::connect(addEntry(texts, help, captions.about, "mnuAbout"), &QAction::triggered, owner,
        [&shell, owner] { shell.showAboutBox(owner); });
    QAction* aboutTests
        = addEntry(texts, help, QT_TRANSLATE_NOOP("MenuBars", "About These &Tests"), "actAboutTests");
    QObject::connect(
        aboutTests, &QAction::triggered, owner, [&shell, owner] { shell.showAboutTests(owner); });
    help->addSeparator();
    QAction* language = addEntry(texts, help,
        //: Help menu: opens a list of the languages the program can show its texts in.
        QT_TRANSLATE_NOOP("MenuBars", "Switch Application &Language..."), "actSwitchLanguage");
    QObject::connect(language, &QAction::triggered, owner, [&shell, owner] { shell.switchLanguage(owner); });

    // The menus have no parent menu. Only their menuActions are returned, for the caller to place
    // on its bar.
    QList<QAction*> bar { file->menuAction(), help->menuAction() };
    if (layout.makeMoneyOnline) {
        // This is a plain action rather than a menu, so clicking it on the bar opens the page
        // directly.
        auto* makeMoney = new QAction(owner);
        makeMoney->setObjectName(QStringLiteral("mnuMakeMoney"));
        texts->add(
            makeMoney, "MenuBars", QStringLiteral(QT_TRANSLATE_NOOP("MenuBars", "Make Money &Online")));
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
    // Using the label as the connection's context ends the connection with the label. Services is
    // captured by reference and must outlive the label.
    QObject::connect(label, &LinkLabel::clicked, label, [&services, page] { services.openWebPage(page); });
    return label;
}
