#include "ReportView.h"
#include "Services.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextCursor>

bool printReport(QTextEdit& box, const Services& services, QWidget* parent)
{
    QTextCursor cursor = box.textCursor();
    cursor.clearSelection();
    box.setTextCursor(cursor);

    QWidget* owner = parent ? parent : box.window();
    // Without a default printer Qt still hands out a printer object, one that
    // silently prints nothing; so ask first.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        services.showMessage(owner, QMessageBox::Critical,
            QCoreApplication::translate(
                "ReportView", "The report could not be printed: no default printer is set up."));
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(box.window()->windowTitle());
    box.document()->print(&printer);
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        services.showMessage(owner, QMessageBox::Critical,
            QCoreApplication::translate("ReportView", "The printer %1 did not accept the report.")
                .arg(info.printerName()));
        return false;
    }
    return true;
}
