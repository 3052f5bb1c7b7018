#pragma once

#include "Shell.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class CaptionHover;
class LinkLabel;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QScrollArea;

// The three tests the launcher starts.
enum class TestKind { Color = 0, Enneagram = 1, Graphology = 2 };

// The multiple-document main window "MDI": header bar with the launcher
// buttons, the launcher panel, the bottom bar with its promotional labels,
// and the client area where the test windows live.
class MainWindow : public QMainWindow, public Shell
{
    Q_OBJECT

public:
    using TestFactory = std::function<TestWindow*(Shell&)>;

    explicit MainWindow(const Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Registers how the first window of a test is made.
    void setTestFactory(TestKind kind, TestFactory factory);

    // Closes every test window, hides the launcher panel and opens the
    // first window of the test.
    void launchTest(TestKind kind);
    void closeTestWindows();
    // The open test windows, in the order the launcher closes them.
    QList<TestWindow*> openTestWindows() const;
    // True when no open test window would lose work, or the user agreed to
    // lose it; asks once for all of them.
    bool mayCloseTestWindows();

    // Draws 1 to 6: an even number puts the full-branding label in front,
    // an odd one the co-branding label.
    void coBrandRandomize();
    int coBrandRandomNumber() const { return m_coBrandRandomNumber; }

    // Shell
    const Services& services() const override { return m_services; }
    QMdiSubWindow* adopt(TestWindow* window, Qt::WindowFlags flags) override;
    using Shell::testWindow;
    TestWindow* testWindow(const QString& objectName) const override;
    void setLauncherPanelVisible(bool visible) override;
    bool isLauncherPanelVisible() const override;
    int barsHeight() const override;
    void showAboutBox(QWidget* over) override;
    void showAboutTests(QWidget* over) override;
    void showResultsWindow() override;
    void switchLanguage(QWidget* over) override;
    void startTest(int test) override;

    QMdiArea* mdiArea() const { return m_mdiArea; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeaderBar(QWidget* bar);
    void buildLauncherPanel(QWidget* panel);
    void buildBottomBar(QWidget* bar);
    // Sets every text of the window; run as it is built and again in each
    // new language.
    void retranslate();
    void centreControls();
    void onCaptionClicked(int index);
    void openFirstWindow(TestKind kind);
    void updateMenuBar();
    void fitLauncherPanel();
    // Scrolls the launcher panel or the test windows' area so that the
    // control is on the screen.
    void keepInSight(QWidget* control);

    const Services& m_services;
    QHash<TestKind, TestFactory> m_factories;
    QMdiArea* m_mdiArea = nullptr;
    QWidget* m_headerBar = nullptr;
    QWidget* m_launcherPanel = nullptr;
    QScrollArea* m_panelArea = nullptr;
    QWidget* m_bottomBar = nullptr;
    QList<QWidget*> m_centred;
    QLabel* m_heading = nullptr;
    LinkLabel* m_forumLink = nullptr;
    QList<QLabel*> m_launcherIcons;
    QList<QPushButton*> m_launcherButtons;
    QList<LinkLabel*> m_captions; // in the order of the caption rows
    QLabel* m_keepingProblem = nullptr;
    CaptionHover* m_captionHover = nullptr;
    QPushButton* m_exitButton = nullptr;
    LinkLabel* m_fullBrandLink = nullptr;
    LinkLabel* m_coBrandLink = nullptr;
    QList<QAction*> m_menuBarActions;
    int m_coBrandRandomNumber = 0;
};
