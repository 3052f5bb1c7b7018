// The main window's interface: its bars, the launcher buttons and panel, the
// menu bar. The window registry, the fit of the launcher panel and the
// captions' hover look live in MainWindowRegistry.cpp, LauncherPanelFit.cpp
// and CaptionHover.

#include "MainWindow.h"

#include "AboutBox.h"
#include "AboutTests.h"
#include "AppInfo.h"
#include "CaptionHover.h"
#include "EnterKey.h"
#include "KeyboardNavigation.h"
#include "Languages.h"
#include "LinkLabel.h"
#include "Look.h"
#include "MenuBars.h"
#include "OwnedDialog.h"
#include "ResultKeeping.h"
#include "ResultsWindow.h"
#include "Services.h"
#include "Startup.h"
#include "TestWindow.h"
#include "TextFit.h"
#include "Translation.h"
#include "Twips.h"
#include "WebPages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QWidget* makeBar(const QString& name, int heightTwips, const QColor& background, QWidget* parent)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(name);
    bar->setFixedHeight(Twips::toPixels(heightTwips));
    setBackgroundColor(bar, background);
    return bar;
}

// The launcher panel's scroll area: the panel's height where there is room,
// no minimum where there is not.
class PanelArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        return { QScrollArea::sizeHint().width(), widget() ? widget()->height() : 0 };
    }
    QSize minimumSizeHint() const override { return { 0, 0 }; }
};

struct CaptionRow
{
    int index;
    const char* text;
    int top;
    qreal pointSize;
    QRgb color;
};

// The launcher buttons of the header bar, with their icons.
struct Launcher
{
    const char* icon;
    int iconLeft;
    const char* caption;
    int left;
    int height;
};

constexpr Launcher Launchers[] = {
    { ":/icons/colortest.svg", 0, QT_TRANSLATE_NOOP("MainWindow", "Color"), 510, 510 },
    { ":/icons/enneagram.svg", 1710, QT_TRANSLATE_NOOP("MainWindow", "Enneagram"), 2190, 480 },
    { ":/icons/graphology.svg", 3375, QT_TRANSLATE_NOOP("MainWindow", "Graphology"), 3855, 480 },
};

// The captions of the launcher panel; the one without a text is the
// introduction.
constexpr CaptionRow CaptionRows[] = {
    { 0, QT_TRANSLATE_NOOP("MainWindow", "Welcome to Vell Vevivizared Ovor Ideve"), 600, 12, 0xFF0000 },
    { 1, nullptr, 960, 9.75, 0x008000 },
    { 2, QT_TRANSLATE_NOOP("MainWindow", "Vell Vevivizared Ovor Ideve comprises of the following softwares:"),
        1800, 9.75, 0xD25E31 },
    { 3, QT_TRANSLATE_NOOP("MainWindow", "Vell Color Test"), 2280, 9, 0x000080 },
    { 4, QT_TRANSLATE_NOOP("MainWindow", "Vell Enneagram"), 2730, 9, 0x000080 },
    { 5, QT_TRANSLATE_NOOP("MainWindow", "Vell Graphology"), 3195, 9, 0x000080 },
    { 9, QT_TRANSLATE_NOOP("MainWindow", "Click on the program of your choice to take the test."), 5040, 8.25,
        0x800000 },
};

QString introduction()
{
    return QCoreApplication::translate("MainWindow",
        "This is Vell Forum's first comprehensive personality test. Knowing your personality helps you "
        "become a better "
        "person and perform better in life. These psychological tests should only be used as a guideline and "
        "not "
        "taken as the ultimate solution.");
}

} // namespace

MainWindow::MainWindow(const Services& services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("MDI"));
    setWindowTitle(AppInfo::versionedTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/suite.svg")));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setBackgroundColor(client, Qt::white);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    const QColor windowColour = palette().color(QPalette::Window);
    m_headerBar = makeBar(QStringLiteral("Picture1"), 1560, windowColour, client);
    m_launcherPanel = makeBar(QStringLiteral("picMain"), 8415, windowColour, client);
    m_bottomBar = makeBar(QStringLiteral("Picture2"), 600, Qt::white, client);
    m_mdiArea = new QMdiArea(client);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(Qt::white);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // Neither the launcher panel nor the area of the test windows sets a
    // minimum height, so that the bars stay on a small screen: the panel
    // keeps its designed height where there is room and scrolls where
    // there is not; the test windows' area takes what is left and scrolls
    // to a test window that does not fit.
    m_panelArea = new PanelArea(client);
    m_panelArea->setObjectName(QStringLiteral("picMainArea"));
    m_panelArea->setFrameShape(QFrame::NoFrame);
    m_panelArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_panelArea->setWidgetResizable(true);
    m_panelArea->setWidget(m_launcherPanel);
    m_panelArea->setMaximumHeight(m_launcherPanel->height());
    m_panelArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_mdiArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // Neither area is a control: the keyboard passes over them to what they hold.
    m_panelArea->setFocusPolicy(Qt::NoFocus);
    m_mdiArea->setFocusPolicy(Qt::NoFocus);

    layout->addWidget(m_headerBar);
    layout->addWidget(m_panelArea);
    layout->addWidget(m_mdiArea, 1);
    // A problem of keeping results, said once in a box, stays here while it
    // lasts; hidden while keeping works.
    auto* keepingProblem = new QLabel(client);
    keepingProblem->setObjectName(QStringLiteral("lblKeepingProblem"));
    keepingProblem->setWordWrap(true);
    keepingProblem->setTextFormat(Qt::PlainText);
    keepingProblem->setContentsMargins(6, 3, 6, 3);
    keepingProblem->hide();
    m_keepingProblem = keepingProblem;
    layout->addWidget(keepingProblem);
    if (m_services.keeping) {
        connect(m_services.keeping.get(), &ResultKeeping::problemChanged, keepingProblem,
            [keepingProblem](const QString& problem) {
                keepingProblem->setText(problem);
                keepingProblem->setVisible(!problem.isEmpty());
            });
    }
    layout->addWidget(m_bottomBar);
    setCentralWidget(client);

    buildHeaderBar(m_headerBar);
    buildLauncherPanel(m_launcherPanel);
    buildBottomBar(m_bottomBar);
    retranslate();

    MenuBarLayout menus;
    menus.context = staticMetaObject.className();
    menus.file = { { QT_TR_NOOP("E&xit"), QStringLiteral("mnuExit") } };
    menus.makeMoneyOnline = false;
    m_menuBarActions = buildMenuBar(this, *this, menus);
    connect(findChild<QAction*>(QStringLiteral("mnuExit")), &QAction::triggered, this, &QWidget::close);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::updateMenuBar);
    updateMenuBar();
    // The keyboard moves the focus anywhere in the program's windows.
    qApp->installEventFilter(this);
    new KeyboardNavigation(this, m_mdiArea, findChild<QPushButton*>(QStringLiteral("cmdCallMainForm(0)")));
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    // The child windows go with the area; the menu bar no longer follows them.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    delete takeCentralWidget();
}

void MainWindow::buildHeaderBar(QWidget* bar)
{
    bar->setFont(verdana(8.25));

    auto* heading = new QLabel(bar);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setFont(verdana(18, true));
    heading->setAlignment(Qt::AlignCenter);
    setTextColor(heading, QColor(0x0000FF));
    Twips::place(heading, 750, 0, 5160, 435);
    m_heading = heading;

    LinkLabel* url
        = makeStyledLink(bar, QStringLiteral("lblURL"), QString(), WebPage::HomePage, m_services, ForumLink);
    Twips::place(url, 570, 450, 5520, 465);
    m_forumLink = url;

    auto* container = new QWidget(bar);
    container->setObjectName(QStringLiteral("fraContainer"));
    Twips::place(container, 120, 840, 5100, 650);

    for (int i = 0; i < 3; ++i) {
        const Launcher& launcher = Launchers[i];
        auto* icon = new QLabel(container);
        icon->setObjectName(QStringLiteral("picIcon(%1)").arg(i));
        icon->setPixmap(QIcon(QString::fromLatin1(launcher.icon)).pixmap(32, 32));
        Twips::move(icon, launcher.iconLeft, 120);
        icon->resize(32, 32);
        m_launcherIcons.append(icon);

        auto* button = new QPushButton(container);
        button->setObjectName(QStringLiteral("cmdCallMainForm(%1)").arg(i));
        button->setFont(verdana(8.25));
        button->setCursor(Qt::PointingHandCursor);
        Twips::place(button, launcher.left, 120, 1150, launcher.height);
        connect(button, &QPushButton::clicked, this, [this, i] { launchTest(static_cast<TestKind>(i)); });
        m_launcherButtons.append(button);
    }

    m_centred = { heading, url, container };
}

void MainWindow::buildLauncherPanel(QWidget* panel)
{
    m_captionHover = new CaptionHover(panel, this);

    for (const CaptionRow& row : CaptionRows) {
        auto* label = new LinkLabel(QString(), panel);
        m_captions.append(label);
        label->setObjectName(QStringLiteral("lblCaptions(%1)").arg(row.index));
        label->setFont(verdana(row.pointSize, true));
        setTextColor(label, QColor(row.color));
        m_captionHover->addCaption(row.index, label);
        const bool isTestName = row.index >= 3 && row.index <= 5;
        if (!isTestName) {
            label->setCursor(Qt::ArrowCursor);
            label->setFocusPolicy(Qt::NoFocus);
        }
        if (row.index == 1) {
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            label->setWordWrap(true);
            Twips::place(label, 0, row.top, 10215, 855);
        } else {
            label->setAlignment(Qt::AlignCenter);
            Twips::move(label, 0, row.top);
        }
        connect(label, &LinkLabel::clicked, this, [this, index = row.index] { onCaptionClicked(index); });
        m_centred.append(label);
    }
}

void MainWindow::buildBottomBar(QWidget* bar)
{
    m_exitButton = new QPushButton(bar);
    m_exitButton->setObjectName(QStringLiteral("cmdExit"));
    m_exitButton->setFont(verdana(8.25));
    Twips::place(m_exitButton, 0, 90, 1200, 400);
    connect(m_exitButton, &QPushButton::clicked, this, &QWidget::close);

    m_fullBrandLink = makeStyledLink(
        bar, QStringLiteral("lblFullBrand"), QString(), WebPage::FullBrandingPage, m_services, BlueLink);
    m_coBrandLink = makeStyledLink(
        bar, QStringLiteral("lblCobrand"), QString(), WebPage::CoBrandingPage, m_services, BlueLink);
    for (LinkLabel* label : { m_fullBrandLink, m_coBrandLink }) {
        setBackgroundColor(label, Qt::white);
        Twips::place(label, 60, 0, 6945, 615);
    }
    // One of the two shows at a time; until the draw, the one made last,
    // which would lie in front.
    m_fullBrandLink->hide();
}

void MainWindow::retranslate()
{
    setWindowTitle(AppInfo::versionedTitle());
    m_heading->setText(AppInfo::title());
    m_heading->adjustSize();
    m_forumLink->setText(WebPages::forumInvitation());
    for (int i = 0; i < m_launcherButtons.size(); ++i) {
        const QString caption = tr(Launchers[i].caption);
        m_launcherIcons.at(i)->setAccessibleName(tr("%1 icon").arg(caption));
        m_launcherButtons.at(i)->setText(caption);
    }
    // A longer introduction (another language, a wider face) takes more
    // lines; the rows below it move down by as much rather than lie under it.
    int grown = 0;
    for (int i = 0; i < m_captions.size(); ++i) {
        const CaptionRow& row = CaptionRows[i];
        LinkLabel* label = m_captions.at(i);
        label->setText(row.text ? tr(row.text) : introduction());
        label->move(label->x(), Twips::toPixels(row.top) + grown);
        if (row.index == 1) {
            const int designed = Twips::toPixels(855);
            label->setFixedHeight(qMax(designed, label->heightForWidth(label->width())));
            grown = label->height() - designed;
        } else {
            label->adjustSize();
        }
    }
    m_exitButton->setText(tr("&Exit"));
    m_fullBrandLink->setText(WebPages::fullBrandingLong());
    m_coBrandLink->setText(
        tr("Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
           "your site's name &  link here. See \"Help\" for details.    Click Here for more info on "
           "co-branding."));
    m_keepingProblem->setAccessibleName(tr("Keeping results"));
    // Longer captions than the designed ones: the launcher buttons widen, and
    // the invitation and the promotional links take a smaller font within
    // their strips.
    TextFit::fitForm(m_centred.at(2));
    for (LinkLabel* label : { m_forumLink, m_fullBrandLink, m_coBrandLink })
        shrinkToFit(label);
    centreControls();
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::switchLanguage(QWidget* over)
{
    if (!m_services.chooseLanguage)
        return;
    const QString code = m_services.chooseLanguage(over ? over : this, Translation::current());
    if (code.isEmpty())
        return;
    Languages::keep(m_services.settingsFile, code);
    if (code != Translation::current())
        useLanguage(code);
}

void MainWindow::centreControls()
{
    // Each control on its own width, by the screen's width.
    const int screenWidth = Twips::screenWidth();
    for (QWidget* control : std::as_const(m_centred))
        control->move((screenWidth - control->width()) / 2, control->y());
    m_exitButton->move(screenWidth - Twips::toPixels(2000), m_exitButton->y());
    // On a narrow screen (or a large scale) the promotional labels end short
    // of Exit rather than lie over it and take its clicks.
    for (LinkLabel* label : { m_fullBrandLink, m_coBrandLink })
        label->setFixedWidth(std::clamp(m_exitButton->x() - 4 - label->x(), 0, Twips::toPixels(6945)));
}

void MainWindow::coBrandRandomize()
{
    m_coBrandRandomNumber = 1 + m_services.random->below(6);
    // The other label is hidden, not just covered, so that neither the
    // keyboard nor a screen reader finds a link nobody can see.
    const bool fullBrand = m_coBrandRandomNumber % 2 == 0;
    m_fullBrandLink->setVisible(fullBrand);
    m_coBrandLink->setVisible(!fullBrand);
    (fullBrand ? m_fullBrandLink : m_coBrandLink)->raise();
}

void MainWindow::showAboutBox(QWidget* over)
{
    // On the heap: the window it belongs to can be closed while the box is
    // open (a screen reader presses buttons that the box does not block),
    // and takes the box along.
    execOwned(new AboutBox(m_services, over ? over : this));
}

void MainWindow::showAboutTests(QWidget* over)
{
    execOwned(new AboutTestsBox(over ? over : this));
}

void MainWindow::showResultsWindow()
{
    showOrOpen<ResultsWindow>([this]() -> ResultsWindow* {
        if (!m_services.keeping)
            return nullptr;
        setLauncherPanelVisible(false);
        auto* window = new ResultsWindow(*this);
        window->placeAndShow();
        return window;
    });
}

void MainWindow::startTest(int test)
{
    if (test >= 0 && test < 3)
        launchTest(static_cast<TestKind>(test));
}

void MainWindow::updateMenuBar()
{
    QList<QAction*> actions = m_menuBarActions;
    if (QMdiSubWindow* active = m_mdiArea->activeSubWindow()) {
        auto* window = qobject_cast<TestWindow*>(active->widget());
        if (window && !window->isUnloaded() && !window->menuBarActions().isEmpty())
            actions = window->menuBarActions();
    }
    if (menuBar()->actions() == actions)
        return;
    menuBar()->clear();
    menuBar()->addActions(actions);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (!pressFocusedButton(this, event))
        QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!mayCloseTestWindows()) {
        event->ignore();
        return;
    }
    // Every test window runs its own unload handling before the program ends.
    closeTestWindows();
    m_mdiArea->closeAllSubWindows();
    // A question still open over this window (a screen reader can press Exit
    // under it) ends unanswered with the window; left open, it would keep
    // the program running with no window but itself.
    const auto dialogs = findChildren<QDialog*>();
    for (const QPointer<QDialog>& dialog : QList<QPointer<QDialog>>(dialogs.cbegin(), dialogs.cend())) {
        if (dialog && dialog->isVisible())
            dialog->reject();
    }
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A control the keyboard moves the focus to is brought into sight; the
    // focus the program gives as a window opens leaves the window where it
    // was placed.
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::ShortcutFocusReason)
            keepInSight(static_cast<QWidget*>(watched));
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keepInSight(QWidget* control)
{
    if (!control)
        return;
    if (m_launcherPanel->isAncestorOf(control)) {
        m_panelArea->ensureWidgetVisible(control);
        return;
    }
    QWidget* view = m_mdiArea->viewport();
    if (!view->isAncestorOf(control))
        return;
    const QRect shown = view->rect();
    const QRect place(control->mapTo(view, QPoint(0, 0)), control->size());
    // The least scrolling that brings the whole control in, its top-left
    // corner first where it is larger than the view.
    auto shift = [](int first, int last, int viewFirst, int viewLast) {
        int by = last > viewLast ? last - viewLast : 0;
        if (first - by < viewFirst)
            by = first - viewFirst;
        return by;
    };
    if (const int dy = shift(place.top(), place.bottom(), shown.top(), shown.bottom()))
        m_mdiArea->verticalScrollBar()->setValue(m_mdiArea->verticalScrollBar()->value() + dy);
    if (const int dx = shift(place.left(), place.right(), shown.left(), shown.right()))
        m_mdiArea->horizontalScrollBar()->setValue(m_mdiArea->horizontalScrollBar()->value() + dx);
}
