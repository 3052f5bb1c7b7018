#pragma once

#include <QList>
#include <QString>

class QAction;
class QWidget;
class Shell;
enum class WebPage;

// The menu bars of the main window and the test windows, built from one
// description: the File entries differ per window, the Help menu comes in
// three spellings, and test windows add "Make Money Online" as a command on
// the bar itself. Help entries are wired here; File entries carry their
// object names (mnuExit, mnuBack, mnuNext) for the window to wire.
struct MenuEntry
{
    QString caption; // "-" is a separator
    QString objectName;
};

// Every caption of a bar is set in one place, when it is built and again
// whenever the language changes; the File entries are translated in the
// layout's context where it names one (their captions then are the
// untranslated texts, marked with QT_TR_NOOP), else shown as given.

enum class HelpMenuStyle {
    Standard, // "&Online Help", "&Visit Us Online", "Check for Software &Update", "&About Software"
    ColorTest, // the same without access keys but the first
    Questions, // "&Visit us Online", "&Check for Software Update"
};

struct MenuBarLayout
{
    QList<MenuEntry> file;
    HelpMenuStyle help = HelpMenuStyle::Standard;
    bool makeMoneyOnline = true;
    // "My &Results..." (mnuResults) first in the File menu, opening the
    // window of kept results, then "&Start a Test" (mnuStartTest) with the
    // three tests (mnuStartTest(0) to (2)), as the launcher buttons start
    // them: the keyboard reaches every test from any window's menu bar.
    bool results = true;
    // The translation context of the File entries' captions: the window's
    // class name.
    const char* context = nullptr;
};

// Returns the top-level actions of the bar; the menus are owned by owner.
QList<QAction*> buildMenuBar(QWidget* owner, Shell& shell, const MenuBarLayout& layout);

class LinkLabel;
struct Services;

// A link label that opens one of the maker's pages.
LinkLabel* makeWebLink(
    QWidget* parent, const QString& objectName, const QString& text, WebPage page, const Services& services);
