/*
 * Runs one print through ReportPrinter, waits up to 60 seconds for its single finished signal and
 * returns that signal's first argument.
 */
#include "PrintWait.h"

#include "FakeServices.h"
#include "ReportPrinter.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

bool printAndWait(QTextEdit& box, FakeServices& fake)
{
    ReportPrinter printer(box, nullptr, fake.services, box.window());
    QSignalSpy finished(&printer, &ReportPrinter::finished);
    printer.print();
    if (!QTest::qWaitFor([&finished] { return finished.size() == 1; }, 60000))
        return false;
    return finished.first().first().toBool();
}
