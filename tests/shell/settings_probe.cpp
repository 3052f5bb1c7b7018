// A second process for the settings tests: runs the update reminder with the
// program's real services, under whatever HOME it was started with, so that
// it writes its first date into the per-user settings file.
#include "ReminderPrompt.h"
#include "Services.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const Services services = makeRealServices();
    runUpdateReminder(services);
    return 0;
}
