#include "ResultPage.h"

#include "Look.h"
#include "ReportView.h"
#include "ResultSections.h"
#include "Twips.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr const char* Context = "ResultPage";

} // namespace

ResultPage::ResultPage(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("fraResult"));
    makeLabel(this, Context,
        { "Label4",
            QT_TRANSLATE_NOOP("ResultPage",
                "Thanks for taking the Vell Free Color Test!! The displayed results tell you more about your "
                "personality and circumstances. This test is an accurate personality self-analysis tool. It "
                "makes you aware of your situations in life so that you can choose to take the right "
                "remedial "
                "measures."),
            0x0000C0, true, 120, 150, 7935, 765 });

    m_frame = new QGroupBox(QStringLiteral("Frame1"), this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    QFont captionFont = font();
    captionFont.setBold(true);
    m_frame->setFont(captionFont);
    paintWhite(m_frame);
    Twips::place(m_frame, 120, 960, 7935, 2655);

    m_box = new RichTextBox(m_frame);
    m_box->setFont(verdana(8.25));
    Twips::place(m_box, 120, 240, 7695, 2295);

    QPushButton* save = makeButton(
        this, Context, { "cmdSave", QT_TRANSLATE_NOOP("ResultPage", "&Save"), 120, 3720, 855, 375 });
    m_report = makeButton(this, Context,
        { "cmdReport", QT_TRANSLATE_NOOP("ResultPage", "&View Comprehensive Report"), 1080, 3720, 3015,
            375 });
    m_report->setFont(captionFont);
    m_backFrame = makeButton(
        this, Context, { "cmdBackFrame", QT_TRANSLATE_NOOP("ResultPage", "Ba&ck"), 6240, 3720, 855, 375 });
    m_nextFrame = makeButton(
        this, Context, { "cmdNextFrame", QT_TRANSLATE_NOOP("ResultPage", "&Next"), 7200, 3720, 855, 375 });

    m_backFrame->setAccessibleName(tr("Previous section"));
    m_nextFrame->setAccessibleName(tr("Next section"));
    m_box->setAccessibleName(tr("Color test result"));

    connect(save, &QPushButton::clicked, this, &ResultPage::saveRequested);
    connect(m_report, &QPushButton::clicked, this, &ResultPage::showComprehensiveReport);
    connect(m_backFrame, &QPushButton::clicked, this, &ResultPage::previousSection);
    connect(m_nextFrame, &QPushButton::clicked, this, &ResultPage::nextSection);
}

void ResultPage::showResult(const QStringList& resultTexts)
{
    m_resultTexts = resultTexts;
    m_pager.start();
    showSection(m_pager.section(), false, false);
    m_backFrame->setEnabled(false);
}

void ResultPage::enableNext()
{
    m_nextFrame->setEnabled(true);
}

void ResultPage::focusForward()
{
    (m_nextFrame->isEnabled() ? m_nextFrame : m_report)->setFocus();
}

void ResultPage::clearText()
{
    m_box->clear();
}

void ResultPage::showSection(int section, bool clearFirst, bool byBack)
{
    m_frame->setTitle(ResultSections::caption(section));
    if (clearFirst)
        m_box->clear();
    m_box->insertRuns(ResultSections::sectionRuns(m_resultTexts, section,
        byBack ? ResultSections::Reached::ByBack : ResultSections::Reached::ByCalculateOrNext));
    showFromTop();
}

void ResultPage::nextSection()
{
    if (const int section = m_pager.next()) {
        showSection(section, true, false);
        // A greyed-out Next would hand the focus on down the tab order.
        if (!m_pager.canGoNext() && m_nextFrame->hasFocus())
            m_report->setFocus();
        m_backFrame->setEnabled(m_pager.canGoBack());
        m_nextFrame->setEnabled(m_pager.canGoNext());
    }
}

void ResultPage::previousSection()
{
    if (const int section = m_pager.back()) {
        showSection(section, true, true);
        m_backFrame->setEnabled(m_pager.canGoBack());
        m_nextFrame->setEnabled(m_pager.canGoNext());
    }
}

void ResultPage::showComprehensiveReport()
{
    m_frame->setTitle(tr("Comprehensive Report: "));
    m_box->clear();
    m_box->insertRuns(ResultSections::reportRuns(m_resultTexts, ResultSections::Green));
    showFromTop();
}

void ResultPage::showEvent(QShowEvent* event)
{
    // A result written while the page was hidden is laid out anew when the
    // page shows; start the reader at its heading all the same.
    QFrame::showEvent(event);
    showFromTop();
}

void ResultPage::showFromTop()
{
    // The caret stays after the text; the reader starts at the heading.
    m_box->verticalScrollBar()->setValue(m_box->verticalScrollBar()->minimum());
}
