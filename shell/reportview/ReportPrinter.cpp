/*
 * Runs the Print button of a report window. print() clones the box's document into a PrintJob,
 * disables the button, shows a busy cursor and starts a 100 ms timer. watch() abandons a job that
 * reports a stall. finish() is reached from the job's callback, from watch(), or when no job could
 * start; it restores the window, emits a one-line status and shows any failure in a message box.
 * m_job is set from a successful start until finish(), so it marks a job under way.
 * printWholeReport prints a box directly on a printer it is given.
 */
#include "ReportPrinter.h"

#include "PrintJob.h"
#include "Services.h"

#include <QAbstractButton>
#include <QPointer>
#include <QPrinter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Clears the selection where the caret stands, without moving the view: a
// reader who scrolled away from the caret stays where he was.
void clearSelection(QTextEdit& box)
{
    QTextCursor cursor = box.textCursor();
    if (!cursor.hasSelection())
        return;
    // setTextCursor may scroll to the caret, so both scroll positions are saved here and put back
    // after it.
    const int across = box.horizontalScrollBar()->value();
    const int down = box.verticalScrollBar()->value();
    cursor.clearSelection();
    box.setTextCursor(cursor);
    box.horizontalScrollBar()->setValue(across);
    box.verticalScrollBar()->setValue(down);
}

// Printed yields an empty text, and finish() reads an empty message as success.
QString messageFor(const PrintOutcome& outcome)
{
    switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
        return {};
    case PrintOutcome::Kind::NoPrinter:
        return ReportPrinter::tr("The report could not be printed, because no default printer is set up.");
    case PrintOutcome::Kind::Refused:
        return ReportPrinter::tr("The report could not be printed on %1.\n\n%2")
            .arg(outcome.name, outcome.reason);
    case PrintOutcome::Kind::Stalled:
        return ReportPrinter::tr(
            "The report could not be printed, because the print server %1 stopped answering.")
            .arg(outcome.name.isEmpty() ? QStringLiteral("CUPS") : outcome.name);
    case PrintOutcome::Kind::Busy:
        return ReportPrinter::tr(
            "The report could not be printed now, because another report is still being printed.");
    }
    // Reached only for a kind outside the listed values.
    return {};
}

} // namespace

void printWholeReport(QTextEdit& box, QPrinter& printer)
{
    clearSelection(box);
    // Overrides any page range or selection range left on the printer, so the whole document
    // prints.
    printer.setPrintRange(QPrinter::AllPages);
    box.document()->print(&printer);
}

ReportPrinter::ReportPrinter(QTextEdit& box, QAbstractButton* button, const Services& services,
    QWidget* owner, std::chrono::milliseconds stallWait)
    : QObject(owner)
    , m_box(box)
    , m_button(button)
    , m_services(services)
    , m_owner(owner)
    , m_stallWait(stallWait)
{
    // Polls for a stall every 100 ms while a job runs; print() starts the timer and finish() stops
    // it.
    m_guard.setInterval(std::chrono::milliseconds(100));
    connect(&m_guard, &QTimer::timeout, this, &ReportPrinter::watch);
    if (m_button)
        connect(m_button, &QAbstractButton::clicked, this, &ReportPrinter::print);
}

ReportPrinter::~ReportPrinter()
{
    // A job still under way is released rather than waited for.
    if (m_job)
        m_job->release();
}

void ReportPrinter::print()
{
    // A second click while a job runs does nothing.
    if (m_job)
        return;
    clearSelection(m_box);
    // The worker gets its own copy, so the box can change while the copy prints; ownership passes
    // to the job.
    std::unique_ptr<QTextDocument> copy(m_box.document()->clone());
    m_job = PrintJob::start(std::move(copy), m_owner ? m_owner->window()->windowTitle() : QString(),
        m_stallWait, this, [this](const PrintOutcome& outcome) { finish(outcome); });
    // start() gives no job when it cannot start one, and that is reported as Busy.
    if (!m_job) {
        finish(PrintJob::busy());
        return;
    }
    if (m_button)
        m_button->setEnabled(false);
    if (m_owner)
        m_owner->setCursor(Qt::BusyCursor);
    m_guard.start();
}

void ReportPrinter::watch()
{
    if (!m_job || !m_job->stalled())
        return;
    // Given up here, so that a wait the relay cannot see (the print
    // settings, the server's name) ends in a message all the same.
    const QString server = m_job->serverName();
    // The server name is read before abandoning the job, so the message can still name it.
    m_job->abandon();
    finish({ PrintOutcome::Kind::Stalled, server, {} });
}

void ReportPrinter::finish(const PrintOutcome& outcome)
{
    m_guard.stop();
    // Resetting the job first makes isPrinting() false and lets print() start again, even from a
    // handler of the signals below.
    m_job.reset();
    if (m_button)
        m_button->setEnabled(true);
    if (m_owner)
        m_owner->unsetCursor();
    const QString message = messageFor(outcome);
    // The status line has a single line, so "\n\n" becomes a space: Refused on "Office" for "Out
    // of paper" reads "The report could not be printed on Office. Out of paper".
    emit statusChanged(message.isEmpty()
            ? tr("Sent to printer %1").arg(outcome.name)
            : QString(message).replace(QLatin1String("\n\n"), QLatin1String(" ")));
    // The window, and this printer with it, may be closed under the message.
    const QPointer<ReportPrinter> self(this);
    if (!message.isEmpty())
        m_services.showMessage(m_owner ? m_owner : m_box.window(), QMessageBox::Critical, message);
    if (self)
        emit finished(outcome.kind == PrintOutcome::Kind::Printed);
}
