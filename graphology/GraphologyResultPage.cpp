/*
 * Builds the wizard's result page, a group box at the shared page frame. It holds the report box,
 * the explain button, the about-tests note, Save and the restart button, each placed in twips.
 * Button clicks are passed on as the page's own signals for the wizard to act on. Every text is
 * set in retranslate, which runs from the constructor and on each language change. The keep box is
 * made by the wizard and placed here through setKeepBox.
 */
#include "GraphologyResultPage.h"

#include "AboutTests.h"
#include "GraphologyLook.h"
#include "KeepingChoice.h"
#include "Look.h"
#include "PageLayout.h"
#include "ReportView.h"
#include "Twips.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

GraphologyResultPage::GraphologyResultPage(Shell& shell, QWidget* parent)
    : QGroupBox(parent)
    , m_reportBox(new RichTextBox(this))
{
    setObjectName(QStringLiteral("fraResult"));
    setFont(verdana(9, true));
    // Only the group box's caption takes the page-caption colour; each child below sets its text
    // colour to black for itself.
    setControlTextColor(this, GraphologyLook::PageCaption);
    const QRect frame = pageFrame();
    Twips::place(this, frame.left(), frame.top(), frame.width(), frame.height());

    // The report's runs set their own colours and weight on the box's font.
    m_reportBox->setFont(verdana(8.25));
    setControlTextColor(m_reportBox, Qt::black);
    // Below the report, the way to its explanation and the note on what the
    // tests are.
    Twips::place(m_reportBox, 225, 360, 9255, 4920);
    auto* explain = new QPushButton(this);
    m_explainButton = explain;
    explain->setObjectName(QStringLiteral("cmdExplain"));
    explain->setFont(verdana(8.25));
    setControlTextColor(explain, Qt::black);
    Twips::place(explain, 225, 5400, 3000, 400);
    connect(explain, &QPushButton::clicked, this, &GraphologyResultPage::explainClicked);
    QLabel* note = makeAboutTestsNote(this, shell);
    note->setFont(verdana(8.25));
    setControlTextColor(note, Qt::black);
    Twips::place(note, 3345, 5340, 6135, 540);

    m_saveButton = new QPushButton(this);
    m_saveButton->setObjectName(QStringLiteral("cmdSave"));
    m_saveButton->setFont(verdana(8.25));
    setControlTextColor(m_saveButton, Qt::black);
    Twips::place(m_saveButton, 225, 6000, 1000, 400);
    connect(m_saveButton, &QPushButton::clicked, this, &GraphologyResultPage::saveClicked);

    auto* restart = new QPushButton(this);
    m_restartButton = restart;
    restart->setObjectName(QStringLiteral("cmdBackToMain"));
    restart->setFont(verdana(9, true));
    setControlTextColor(restart, Qt::black);
    Twips::place(restart, 4980, 6000, 4500, 400);
    connect(restart, &QPushButton::clicked, this, &GraphologyResultPage::restartClicked);
    // This must come last, once every button exists, because retranslate writes into each of the
    // button pointers.
    retranslate();
}

void GraphologyResultPage::changeEvent(QEvent* event)
{
    // Only LanguageChange is acted on; every event still reaches QGroupBox afterwards.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QGroupBox::changeEvent(event);
}

void GraphologyResultPage::retranslate()
{
    setTitle(tr("Vell Free Graphology Result"));
    m_reportBox->setAccessibleName(tr("Graphology result"));
    m_explainButton->setText(tr("How was this &worked out?"));
    m_saveButton->setText(tr("&Save"));
    m_restartButton->setText(tr("Analyze My Hand Writing Once Again"));
}

void GraphologyResultPage::setKeepBox(KeepResultBox* box)
{
    m_keep = box;
    // The box sits on the buttons' line between Save, which ends at 225 + 1000 = 1225, and the
    // restart button at 4980: it spans 1350 to 4850. Until this is called m_keep is null, so
    // keepBox() returns null.
    Twips::place(box, 1350, 6050, 3500, 300);
}
