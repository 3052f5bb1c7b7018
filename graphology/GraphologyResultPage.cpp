#include "GraphologyResultPage.h"

#include "GraphologyLook.h"
#include "PageLayout.h"
#include "ReportView.h"
#include "Twips.h"

#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>

GraphologyResultPage::GraphologyResultPage(QWidget* parent)
    : QGroupBox(tr("Vell Free Graphology Result"), parent)
    , m_report(new RichTextBox(this))
{
    setObjectName(QStringLiteral("fraResult"));
    setFont(verdana(9, true));
    GraphologyLook::setTextColor(this, GraphologyLook::PageCaption);
    const QRect frame = pageFrame();
    Twips::place(this, frame.left(), frame.top(), frame.width(), frame.height());

    // The report's runs set their own colours and weight on the box's font.
    m_report->setFont(verdana(8.25));
    GraphologyLook::setTextColor(m_report, Qt::black);
    Twips::place(m_report, 225, 360, 9255, 5520);

    auto* save = new QPushButton(tr("&Save"), this);
    save->setObjectName(QStringLiteral("cmdSave"));
    save->setFont(verdana(8.25));
    GraphologyLook::setTextColor(save, Qt::black);
    Twips::place(save, 225, 6000, 1000, 400);
    connect(save, &QPushButton::clicked, this, &GraphologyResultPage::saveClicked);

    auto* restart = new QPushButton(tr("Analyze My Hand Writing Once Again"), this);
    restart->setObjectName(QStringLiteral("cmdBackToMain"));
    restart->setFont(verdana(9, true));
    GraphologyLook::setTextColor(restart, Qt::black);
    Twips::place(restart, 4980, 6000, 4500, 400);
    connect(restart, &QPushButton::clicked, this, &GraphologyResultPage::restartClicked);
}

void GraphologyResultPage::showEvent(QShowEvent* event)
{
    QGroupBox::showEvent(event);
    // The report was written at the caret, which ends after it: the reader
    // starts at its top, as in the other report boxes.
    if (event->spontaneous())
        return;
    m_report->moveCursor(QTextCursor::Start);
    m_report->verticalScrollBar()->setValue(m_report->verticalScrollBar()->minimum());
}
