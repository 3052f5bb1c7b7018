#pragma once

#include "ColorRun.h"
#include "TestWindow.h"

#include <QList>
#include <functional>

class ColorPanel;
class ColorTestModule;
class KeepResultBox;
class LinkLabel;
class QAction;
class QFrame;
class QLabel;
class QPushButton;
class Ticker;
class ResultPage;

// frmMainColorTest: the colour page with the eight panels, the waiting page
// with the countdown, and the result page, one in front at a time. It shows
// the run it holds and sends it every pick, tick and press.
class ColorTestWindow : public TestWindow
{
    Q_OBJECT

public:
    static constexpr QLatin1String FormName { "frmMainColorTest" };

    // The module holds the result texts and outlives the window.
    ColorTestWindow(Shell& shell, const ColorTestModule& module);

    const ColorRun& run() const { return m_run; }
    const ColorRankings& rankings() const { return m_run.rankings(); }
    ResultPage* resultPage() const { return m_resultPage; }
    KeepResultBox* keepBox() const { return m_keepBox; }

    bool wouldLoseWork() const override;
    // The result on screen was saved: closing or restarting loses nothing.
    void markResultSaved() { m_resultSaved = true; }

    // Shows the run anew where it stands (the panels still to pick, the
    // countdown or the result), as after a change of language; the run is
    // not touched.
    void render();

public slots:
    // One step of the countdown: what each tick of Timer1 does.
    void countdownStep();

protected:
    void changeEvent(QEvent* event) override;
    void loadHandling() override;
    void unloadHandling() override;

private:
    // Every text of the window's own, in the language in use; the run and
    // the page in front stay as they are.
    void retranslate();
    void buildColorPage(QFrame* page);
    void buildWaitingPage(QFrame* page);
    void showPage(QFrame* page);
    void displayColor(ColorRankings::Ranking ranking);
    void showPanels();
    void showWaitingPage();
    void pickPanel(int panel);
    void pressContinue();
    void keepFinished();
    void calculate();
    void startCountdown();
    void restart();
    void exitTest();
    void setBackVisible(bool visible);
    static QString secondsLeftName(int seconds);
    void announceSecondsLeft(int seconds);
    void openReportWindow();
    // The run's result texts in any language, for its report window.
    std::function<QStringList(const QString&)> textsInLanguage() const;

    const ColorTestModule& m_module;
    ColorRun m_run;
    QList<QFrame*> m_pages;
    QFrame* m_colorPage = nullptr;
    QFrame* m_waitingPage = nullptr;
    ResultPage* m_resultPage = nullptr;
    QList<ColorPanel*> m_panels;
    LinkLabel* m_forumLink = nullptr;
    LinkLabel* m_advert = nullptr;
    QLabel* m_introLabel = nullptr;
    QLabel* m_chooseLabel = nullptr;
    QLabel* m_clickLabel = nullptr;
    QPushButton* m_exitButton = nullptr;
    QPushButton* m_calculateButton = nullptr;
    // The seconds last told to a screen reader, told again in a new language.
    int m_announcedSeconds = ColorRankings::CountdownSeconds;
    QLabel* m_waitReasonLabel = nullptr;
    QLabel* m_repeatAdviceLabel = nullptr;
    QLabel* m_continueLabel = nullptr;
    QLabel* m_secondsLabel = nullptr;
    QPushButton* m_continueButton = nullptr;
    QPushButton* m_backButton = nullptr;
    QAction* m_backAction = nullptr;
    Ticker* m_countdownTimer = nullptr;
    KeepResultBox* m_keepBox = nullptr;
    bool m_resultSaved = false;
    // The result as kept at the sixteenth pick, until the result page shows it.
    qint64 m_keptId = 0;
};
