/*
 * Shows a colour test result one section at a time in a titled box, with Back and Next to page
 * through the sections and a button that puts the comprehensive report in the same box instead.
 * The pager keeps the current section. The page also remembers whether the report is showing and
 * whether the section was reached by Back, so showResultAgain can draw the same view anew in a new
 * language. Save and explain presses leave the page as signals; paging and the report are handled
 * here.
 */
#include "ResultPage.h"

#include "AboutTests.h"
#include "Look.h"
#include "ReportView.h"
#include "ResultSections.h"
#include "Twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr const char* Context = "ResultPage";

// Marked in the same context as Context, so makeLabel and retranslate find the same translation.
const char* const ThanksCaption = QT_TRANSLATE_NOOP("ResultPage",
    "Thanks for taking the Vell Free Color Test!! The displayed results tell you more about your "
    "personality and circumstances. This test is an accurate personality self-analysis tool. It "
    "makes you aware of your situations in life so that you can choose to take the right "
    "remedial "
    "measures.");

} // namespace

ResultPage::ResultPage(Shell& shell, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("fraResult"));
    // Both width and height are given, so the label wraps inside its box and does not grow with a
    // longer translation.
    m_thanksLabel
        = makeLabel(this, Context, { "Label4", ThanksCaption, 0x0000C0, true, 120, 150, 7935, 765 });

    // The title is a placeholder: showSection and showComprehensiveReport set the real caption.
    m_sectionFrame = new QGroupBox(QStringLiteral("Frame1"), this);
    m_sectionFrame->setObjectName(QStringLiteral("Frame1"));
    QFont captionFont = font();
    captionFont.setBold(true);
    m_sectionFrame->setFont(captionFont);
    paintWhite(m_sectionFrame);
    // The section box leaves room below it for the way to the explanation.
    Twips::place(m_sectionFrame, 120, 960, 7935, 2055);

    m_resultBox = new RichTextBox(m_sectionFrame);
    m_resultBox->setFont(verdana(8.25));
    Twips::place(m_resultBox, 120, 240, 7695, 1695);

    m_saveButton = makeButton(
        this, Context, { "cmdSave", QT_TRANSLATE_NOOP("ResultPage", "&Save"), 120, 3720, 855, 375 });
    m_reportButton = makeButton(this, Context,
        { "cmdReport", QT_TRANSLATE_NOOP("ResultPage", "&View Comprehensive Report"), 1080, 3720, 3015,
            375 });
    m_reportButton->setFont(captionFont);
    m_backButton = makeButton(
        this, Context, { "cmdBackFrame", QT_TRANSLATE_NOOP("ResultPage", "Ba&ck"), 6240, 3720, 855, 375 });
    m_nextButton = makeButton(
        this, Context, { "cmdNextFrame", QT_TRANSLATE_NOOP("ResultPage", "&Next"), 7200, 3720, 855, 375 });

    m_explainButton = makeButton(this, Context,
        { "cmdExplain", QT_TRANSLATE_NOOP("ResultPage", "How was this &worked out?"), 120, 3105, 2895, 375 });
    QLabel* note = makeAboutTestsNote(this, shell);
    note->setFont(verdana(7.5));
    Twips::place(note, 3135, 3060, 4920, 600);

    // Sets the accessible names, which makeButton does not give, together with the texts.
    retranslate();

    connect(m_saveButton, &QPushButton::clicked, this, &ResultPage::saveRequested);
    connect(m_explainButton, &QPushButton::clicked, this, &ResultPage::explainRequested);
    connect(m_reportButton, &QPushButton::clicked, this, &ResultPage::showComprehensiveReport);
    connect(m_backButton, &QPushButton::clicked, this, &ResultPage::previousSection);
    connect(m_nextButton, &QPushButton::clicked, this, &ResultPage::nextSection);
}

void ResultPage::showResult(const QStringList& resultTexts)
{
    m_resultTexts = resultTexts;
    // The pager starts again at its first section. The box is not cleared here, and the first
    // section cannot go back, so Back is greyed out. Next is left to enableNext.
    m_pager.start();
    showSection(m_pager.section(), false, false);
    m_backButton->setEnabled(false);
}

void ResultPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void ResultPage::retranslate()
{
    setLabelText(m_thanksLabel, tr(ThanksCaption));
    m_saveButton->setText(tr("&Save"));
    m_reportButton->setText(tr("&View Comprehensive Report"));
    m_backButton->setText(tr("Ba&ck"));
    m_nextButton->setText(tr("&Next"));
    m_explainButton->setText(tr("How was this &worked out?"));
    m_backButton->setAccessibleName(tr("Previous section"));
    m_nextButton->setAccessibleName(tr("Next section"));
    m_resultBox->setAccessibleName(tr("Color test result"));
}

// Keeps the current view: the report if it was showing, otherwise the same section, cleared first
// and drawn with the same way of arrival so sectionRuns picks the same text.
void ResultPage::showResultAgain(const QStringList& resultTexts)
{
    m_resultTexts = resultTexts;
    if (m_showingReport)
        showComprehensiveReport();
    else
        showSection(m_pager.section(), true, m_reachedByBack);
}

void ResultPage::enableNext()
{
    m_nextButton->setEnabled(true);
}

// Goes to Next while it can be used, otherwise to the report button.
void ResultPage::focusForward()
{
    (m_nextButton->isEnabled() ? m_nextButton : m_reportButton)->setFocus();
}

void ResultPage::clearText()
{
    m_resultBox->clear();
}

void ResultPage::showSection(int section, bool clearFirst, bool byBack)
{
    m_showingReport = false;
    // Remembered so that showResultAgain can draw the section the same way.
    m_reachedByBack = byBack;
    m_sectionFrame->setTitle(ResultSections::caption(section));
    if (clearFirst)
        m_resultBox->clear();
    m_resultBox->insertRuns(ResultSections::sectionRuns(m_resultTexts, section,
        byBack ? ResultSections::Reached::ByBack : ResultSections::Reached::ByCalculateOrNext));
    showFromTop();
}

void ResultPage::nextSection()
{
    // A zero from the pager means there is no section to move to, so nothing changes.
    if (const int section = m_pager.next()) {
        showSection(section, true, false);
        // A greyed-out Next would hand the focus on down the tab order.
        if (!m_pager.canGoNext() && m_nextButton->hasFocus())
            m_reportButton->setFocus();
        // Both buttons follow the pager after every move, so Back is enabled again once the reader
        // has left the first section.
        m_backButton->setEnabled(m_pager.canGoBack());
        m_nextButton->setEnabled(m_pager.canGoNext());
    }
}

void ResultPage::previousSection()
{
    // As with Next, a zero means no move.
    if (const int section = m_pager.back()) {
        showSection(section, true, true);
        m_backButton->setEnabled(m_pager.canGoBack());
        m_nextButton->setEnabled(m_pager.canGoNext());
    }
}

void ResultPage::showComprehensiveReport()
{
    // The pager is not moved, so Back and Next carry on from the section shown before the report.
    m_showingReport = true;
    m_sectionFrame->setTitle(tr("Comprehensive Report: "));
    m_resultBox->clear();
    m_resultBox->insertRuns(ResultSections::reportRuns(m_resultTexts, ResultSections::Green));
    showFromTop();
}

void ResultPage::showEvent(QShowEvent* event)
{
    // A result written while the page was hidden is laid out anew when the
    // page shows; start the reader at its heading all the same.
    QFrame::showEvent(event);
    showFromTop();
}

// Used after every new text and on each show, so the reader never starts partway down.
void ResultPage::showFromTop()
{
    // The caret stays after the text; the reader starts at the heading.
    m_resultBox->verticalScrollBar()->setValue(m_resultBox->verticalScrollBar()->minimum());
}
