#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <sys/socket.h>
#include <thread>

// When a print job last showed signs of life: a step of its own work, a page
// painted, or any byte from the print server. The window that waits for the
// job reads it on its own thread; the worker and its relay write it.
class PrintActivity
{
public:
    // A job that shows no sign of life for the stall wait has stalled.
    explicit PrintActivity(std::chrono::milliseconds stallWait)
        : m_stallWait(stallWait)
    {
        mark();
    }

    void mark();
    std::chrono::milliseconds idle() const;
    bool stalled() const { return idle() > m_stallWait; }
    std::chrono::milliseconds stallWait() const { return m_stallWait; }

    // Given up: the relay drops its connections, so that the print library
    // fails at once instead of waiting on the server for minutes.
    void cut() { m_cut = true; }
    bool isCut() const { return m_cut; }

private:
    const std::chrono::milliseconds m_stallWait;
    std::atomic<long long> m_lastMs { 0 };
    std::atomic<bool> m_cut { false };
};

// A print server's address, found by a name lookup or a socket path.
struct ServerAddress
{
    sockaddr_storage address {};
    socklen_t length = 0;
};

// A loopback listener that passes every connection on to the print server and
// back, byte for byte, marking the activity whenever the server sends
// something or takes in more of what the client sends. The print library is
// pointed at it, so that a server that stops answering is seen however deep
// in the library the wait is. Once the job has stalled or was cut, the relay
// drops every connection and takes no more.
class PrintRelay
{
public:
    // Null when no listener could be opened.
    static std::unique_ptr<PrintRelay> start(const ServerAddress& server, PrintActivity& activity);
    ~PrintRelay();
    PrintRelay(const PrintRelay&) = delete;
    PrintRelay& operator=(const PrintRelay&) = delete;

    int port() const { return m_port; }

private:
    PrintRelay(int listener, int port, const ServerAddress& server, PrintActivity& activity);
    void run();

    int m_listener;
    int m_port;
    ServerAddress m_server;
    PrintActivity& m_activity;
    std::atomic<bool> m_stop { false };
    std::thread m_thread;
};
