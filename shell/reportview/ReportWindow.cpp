#include "ReportWindow.h"

#include "ReportPrinter.h"
#include "ReportView.h"
#include "Twips.h"

#include <QPushButton>

namespace {

void place(QWidget* widget, const QRect& twips)
{
    Twips::place(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace

RichTextBox* ReportWindow::makeReportBox(const QRect& twips)
{
    m_reportBox = new RichTextBox(this);
    place(m_reportBox, twips);
    return m_reportBox;
}

QPushButton* ReportWindow::makeSaveAndPrint(
    const QRect& saveTwips, const QRect& printTwips, const SaveDialogRequest& request)
{
    m_saveRequest = request;
    auto* saveButton = new QPushButton(tr("&Save"), this);
    saveButton->setObjectName(QStringLiteral("cmdSave"));
    place(saveButton, saveTwips);
    connect(saveButton, &QPushButton::clicked, this, &ReportWindow::save);
    auto* print = new QPushButton(tr("&Print"), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    place(print, printTwips);
    new ReportPrinter(*m_reportBox, print, services(), this);
    setDefaultButtons({ saveButton });
    giveFocus(m_reportBox);
    return saveButton;
}

void ReportWindow::save()
{
    if (saveReport(*m_reportBox, m_saveRequest, services()))
        reportSaved();
}
