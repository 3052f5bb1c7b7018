#include "GraphologyResultPage.h"

#include "GraphologyLook.h"
#include "Look.h"
#include "PageLayout.h"
#include "ReportView.h"
#include "Twips.h"

#include <QPushButton>

GraphologyResultPage::GraphologyResultPage(QWidget* parent)
    : QGroupBox(tr("Vell Free Graphology Result"), parent)
    , m_report(new RichTextBox(this))
{
    setObjectName(QStringLiteral("fraResult"));
    setFont(verdana(9, true));
    setControlTextColor(this, GraphologyLook::PageCaption);
    const QRect frame = pageFrame();
    Twips::place(this, frame.left(), frame.top(), frame.width(), frame.height());

    // The report's runs set their own colours and weight on the box's font.
    m_report->setFont(verdana(8.25));
    m_report->setAccessibleName(tr("Graphology result"));
    setControlTextColor(m_report, Qt::black);
    Twips::place(m_report, 225, 360, 9255, 5520);

    m_save = new QPushButton(tr("&Save"), this);
    m_save->setObjectName(QStringLiteral("cmdSave"));
    m_save->setFont(verdana(8.25));
    setControlTextColor(m_save, Qt::black);
    Twips::place(m_save, 225, 6000, 1000, 400);
    connect(m_save, &QPushButton::clicked, this, &GraphologyResultPage::saveClicked);

    auto* restart = new QPushButton(tr("Analyze My Hand Writing Once Again"), this);
    restart->setObjectName(QStringLiteral("cmdBackToMain"));
    restart->setFont(verdana(9, true));
    setControlTextColor(restart, Qt::black);
    Twips::place(restart, 4980, 6000, 4500, 400);
    connect(restart, &QPushButton::clicked, this, &GraphologyResultPage::restartClicked);
}
