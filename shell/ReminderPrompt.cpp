/*
 * Asks the update question only when the stored reminder says it is due. It records that the
 * question was asked whatever the answer, and opens the download page only on Yes.
 */
#include "ReminderPrompt.h"

#include "Services.h"
#include "UpdateReminder.h"
#include "WebPages.h"

#include <QCoreApplication>

void runUpdateReminder(const Services& services, QWidget* parent)
{
    ReminderSettings settings(services.settingsFile, services.today());
    if (!settings.questionDue())
        return;
    const auto answer = services.showMessage(parent, QMessageBox::Information,
        QCoreApplication::translate("UpdateReminder",
            "There maybe an update to this software available\rDo you want to check for an update?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // This runs for Yes and No alike, so declining still counts as having been asked.
    settings.recordQuestion();
    if (answer == QMessageBox::Yes)
        services.openWebPage(WebPage::DownloadPage);
}
