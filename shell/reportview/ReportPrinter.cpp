#include "ReportPrinter.h"

#include "PrintServer.h"
#include "ReportView.h"
#include "Services.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QTextCursor>

namespace {

// How long the print server may take to answer before printing is given up.
constexpr std::chrono::milliseconds ServerWait { 4000 };

QString tr(const char* text)
{
    return QCoreApplication::translate("ReportView", text);
}

// Qt's print plugin hands the finished job to CUPS and drops the answer, so
// a queue that refuses the job would go unnoticed. CUPS keeps the answer of
// its last request per thread: ask the library that the plugin has loaded.
// Returns the reason of a refusal, or an empty text when the job went in (or
// when there is no CUPS to ask).
QString cupsRefusal()
{
    using LastError = int (*)();
    using LastErrorString = const char* (*)();
    QLibrary cups(QStringLiteral("cups"), 2);
    const auto lastError = reinterpret_cast<LastError>(cups.resolve("cupsLastError"));
    const auto lastErrorString = reinterpret_cast<LastErrorString>(cups.resolve("cupsLastErrorString"));
    if (!lastError || !lastErrorString)
        return {};
    // IPP status codes below 0x0400 are successes and informations.
    constexpr int firstClientError = 0x0400;
    if (lastError() < firstClientError)
        return {};
    const char* reason = lastErrorString();
    return reason ? QString::fromLocal8Bit(reason) : tr("The print server refused the job.");
}

// Clears the selection where the caret stands, without moving the view: a
// reader who scrolled away from the caret stays where he was.
void clearSelection(QTextEdit& box)
{
    QTextCursor cursor = box.textCursor();
    if (!cursor.hasSelection())
        return;
    const int across = box.horizontalScrollBar()->value();
    const int down = box.verticalScrollBar()->value();
    cursor.clearSelection();
    box.setTextCursor(cursor);
    box.horizontalScrollBar()->setValue(across);
    box.verticalScrollBar()->setValue(down);
}

} // namespace

void printWholeReport(QTextEdit& box, QPrinter& printer)
{
    clearSelection(box);
    printer.setPrintRange(QPrinter::AllPages);
    box.document()->print(&printer);
}

bool printReport(QTextEdit& box, const Services& services, QWidget* parent)
{
    clearSelection(box);
    QWidget* owner = parent ? parent : box.window();
    // A server that takes the connection and never answers would hold Qt's
    // printer lookup below for minutes.
    if (const QString server = silentPrintServer(ServerWait); !server.isEmpty()) {
        services.showMessage(owner, QMessageBox::Critical,
            tr("The report could not be printed, because the print server %1 does not answer.").arg(server));
        return false;
    }
    // Without a default printer Qt still hands out a valid printer, one that
    // silently prints nothing; so ask first.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        services.showMessage(owner, QMessageBox::Critical,
            tr("The report could not be printed, because no default printer is set up."));
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(box.window()->windowTitle());
    printWholeReport(box, printer);
    QString reason = cupsRefusal();
    if (reason.isEmpty() && printer.printerState() == QPrinter::Error)
        reason = tr("The printer reported an error.");
    if (reason.isEmpty())
        return true;
    services.showMessage(owner, QMessageBox::Critical,
        tr("The report could not be printed on %1.\n\n%2").arg(info.printerName(), reason));
    return false;
}
