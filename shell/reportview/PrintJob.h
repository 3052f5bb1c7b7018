#pragma once

#include "PrintRelay.h"

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QObject;
class QTextDocument;

// What became of a print job.
struct PrintOutcome
{
    enum class Kind { Printed, NoPrinter, Refused, Stalled, Busy };
    Kind kind = Kind::Printed;
    // The printer for Printed and Refused, the print server for Stalled.
    QString name;
    QString reason;
};

// Print jobs run one at a time in a worker thread of their own, which gets a
// copy of the document and no widget. Everything that may wait on the print
// system runs there: reading the print settings, the name lookup of the
// server, Qt's printer lookup, the painting and the hand-over of the job. The
// print library talks to the server through a PrintRelay, so that the window
// can tell a slow server from one that stopped answering.
class PrintJob
{
public:
    using Finished = std::function<void(const PrintOutcome&)>;

    // Starts the job unless another is under way (or still stuck in a call
    // that cannot be cut short): then null, and busy tells which of the two.
    // finished is called on the receiver's thread, unless the receiver is
    // gone or the job was given up by then.
    // A job that shows no sign of life for stallWait is given up.
    static std::shared_ptr<PrintJob> start(std::unique_ptr<QTextDocument> document, const QString& title,
        std::chrono::milliseconds stallWait, QObject* receiver, Finished finished);
    static PrintOutcome busy();
    // Whether a worker runs, including one whose job was given up.
    static bool underWay();

    bool stalled() const;
    // Gives the job up: no outcome is delivered any more, the relay drops
    // its connections, and a worker waiting in a system call is woken.
    void abandon();
    // Lets the job run on, but delivers its outcome to nobody.
    void release();
    // The print server as far as the job has found it.
    QString serverName() const;

    // Ends what is still running when the program ends, waiting at most the
    // given time; a worker that stays stuck in the system is left to end
    // with the process and touches nothing of the program afterwards.
    static void finishAll(std::chrono::milliseconds wait);

    struct State;

private:
    explicit PrintJob(std::shared_ptr<State> state)
        : m_state(std::move(state))
    { }

    std::shared_ptr<State> m_state;
};
