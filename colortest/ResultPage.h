#pragma once

#include "SectionPager.h"

#include <QFrame>
#include <QStringList>

class QGroupBox;
class QLabel;
class QPushButton;
class RichTextBox;
class Shell;

// fraResult: the result of the colour test, one section at a time with Next
// and Back, or all of it as the comprehensive report. It keeps the ten
// result texts of the last calculation.
class ResultPage : public QFrame
{
    Q_OBJECT

public:
    // The note at its foot opens the shell's word on what the tests are.
    ResultPage(Shell& shell, QWidget* parent);

    // Shows section 1 of a new result; the text box is empty at this point.
    void showResult(const QStringList& resultTexts);
    void enableNext();
    // The same result in other words, as after a change of language: the
    // section or the comprehensive report on show stays on show.
    void showResultAgain(const QStringList& resultTexts);
    // Empties the text box (the test starts again).
    void clearText();
    // The buttons that lead on, the next section before the report; the
    // focus goes to the first that can be pressed.
    QList<QPushButton*> forwardButtons() const { return { m_nextButton, m_reportButton }; }
    void focusForward();

    const QStringList& resultTexts() const { return m_resultTexts; }
    int sectionPage() const { return m_pager.section(); }

signals:
    // "&Save": the report window is wanted.
    void saveRequested();
    // "How was this worked out?": the explanation of the result is wanted.
    void explainRequested();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    void showSection(int section, bool clearFirst, bool byBack);
    void nextSection();
    void previousSection();
    void showComprehensiveReport();
    void showFromTop();

    QStringList m_resultTexts;
    SectionPager m_pager;
    QGroupBox* m_sectionFrame = nullptr;
    RichTextBox* m_resultBox = nullptr;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_reportButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_explainButton = nullptr;
    QLabel* m_thanksLabel = nullptr;
    // What the box shows: a section, reached by Back or not, or the report.
    bool m_showingReport = false;
    bool m_reachedByBack = false;
};
