#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>

class PrintJob;
class QAbstractButton;
class QPrinter;
class QTextEdit;
class QWidget;
struct PrintOutcome;
struct Services;

// Prints the box's whole document on the printer with its own formatting,
// across as many pages as it takes, after clearing the selection. The same
// path serves the default printer and a PDF file.
void printWholeReport(QTextEdit& box, QPrinter& printer);

// The Print button of a report window: prints the box's whole content on the
// default printer, without a dialog, after clearing the selection; the view
// stays where the reader left it. The job runs in a worker (PrintJob.h) on a
// copy of the document, so the window stays usable; meanwhile the button is
// disabled and the window shows a busy cursor. No printer, a print server
// that stops answering, or a refused job, is said in a message that names the
// reason. A window closed meanwhile lets the job run on and hears nothing of
// it.
class ReportPrinter : public QObject
{
    Q_OBJECT

public:
    // How long a job may go without a sign of life from the print system.
    static constexpr std::chrono::milliseconds DefaultStallWait { 8000 };

    ReportPrinter(QTextEdit& box, QAbstractButton* button, const Services& services, QWidget* owner,
        std::chrono::milliseconds stallWait = DefaultStallWait);
    ~ReportPrinter() override;

    // Starts a job, unless this printer's job is still under way.
    void print();
    bool isPrinting() const { return m_job != nullptr; }

signals:
    void finished(bool printed);
    // What the job came to, in a line: "Sent to printer ..." or the reason
    // it was not printed.
    void statusChanged(const QString& status);

private:
    void watch();
    void finish(const PrintOutcome& outcome);

    QTextEdit& m_box;
    QAbstractButton* m_button;
    const Services& m_services;
    QWidget* m_owner;
    const std::chrono::milliseconds m_stallWait;
    std::shared_ptr<PrintJob> m_job;
    QTimer m_guard;
};
