#include "GraphologyReportWindow.h"

#include "AppInfo.h"
#include "ReportPrinter.h"
#include "ReportView.h"
#include "Services.h"
#include "Twips.h"

#include <QPushButton>

GraphologyReportWindow::GraphologyReportWindow(Shell& shell)
    : TestWindow(shell, FormName, tr("Vell Graphology"), QSize(9705, 6600))
{
    setShowsLauncherOnUnload(false);
    m_reportBox = new RichTextBox(this);
    m_reportBox->setObjectName(QStringLiteral("RTB"));
    Twips::place(m_reportBox, 120, 120, 9465, 5760);

    auto* save = new QPushButton(tr("&Save"), this);
    save->setObjectName(QStringLiteral("cmdSave"));
    Twips::place(save, 7260, 6000, 1110, 400);
    auto* print = new QPushButton(tr("&Print"), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    Twips::place(print, 8475, 6000, 1110, 400);
    connect(save, &QPushButton::clicked, this, [this] {
        saveReport(*m_reportBox,
            SaveDialogRequest {
                this, AppInfo::title(), tr("Rich Text Format | *.rtf "), QStringLiteral("doc") },
            services());
    });
    new ReportPrinter(*m_reportBox, print, services(), this);
    setDefaultButtons({ save });
    giveFocus(m_reportBox);
}

void GraphologyReportWindow::showKeptReport(const QString& html)
{
    m_reportBox->setHtml(html);
    m_reportBox->moveCursor(QTextCursor::Start);
}
