/*
 * Probes the print server named by the CUPS library, within a deadline, to tell a server that
 * never answers from one that answers or cannot be reached. silentPrintServer loads the library at
 * version 2, resolves cupsServer and ippPort, and runs the name lookup and probe on a detached
 * thread that shares two promises with the caller through a shared_ptr. A name beginning with '/'
 * is probed as a Unix socket, anything else through getaddrinfo. Each probe connects without
 * blocking, sends an HTTP OPTIONS request and waits for the socket to become readable. Only a
 * Silent result, or none in time, returns the server's name.
 */
#include "PrintServer.h"

#include <QLibrary>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <netdb.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Answered: a reply or a close arrived. Silent: the deadline passed first. Unreachable: the
// attempt failed at once, as on a refused connection or a failed lookup.
enum class Probe { Answered, Silent, Unreachable };

struct Cups
{
    using Server = const char* (*)();
    using Port = int (*)();
    Server server = nullptr;
    Port port = nullptr;
};

// Clamped at zero, because poll treats a negative timeout as waiting forever.
int millisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? int(left.count()) : 0;
}

class Socket
{
public:
    explicit Socket(int fd)
        : m_fd(fd)
    { }
    // Owns the descriptor and closes it on every return path of the probes.
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Waits for the socket to become ready for the events; false on timeout.
bool waitFor(int fd, short events, Clock::time_point deadline)
{
    pollfd entry { fd, events, 0 };
    for (;;) {
        const int ready = ::poll(&entry, 1, millisecondsLeft(deadline));
        // poll returning 0 is the timeout, hence false; EINTR retries with the time left worked
        // out again.
        if (ready >= 0)
            return ready > 0;
        if (errno != EINTR)
            return false;
    }
}

// Connects without blocking beyond the deadline: Answered here means only
// that the connection stands.
Probe connectTo(const Socket& socket, const sockaddr* address, socklen_t length, Clock::time_point deadline)
{
    if (::connect(socket.fd(), address, length) == 0)
        return Probe::Answered;
    // EAGAIN is what a nonblocking Unix socket reports when the server's backlog is full, so it
    // waits like a connection under way.
    if (errno != EINPROGRESS && errno != EAGAIN)
        return Probe::Unreachable;
    if (!waitFor(socket.fd(), POLLOUT, deadline))
        return Probe::Silent;
    int error = 0;
    socklen_t size = sizeof(error);
    // Once the socket is writable, SO_ERROR holds the connection's outcome; ECONNREFUSED, for
    // example, gives Unreachable.
    if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
        return Probe::Unreachable;
    return Probe::Answered;
}

// Sends a short HTTP request, which every CUPS server answers at once, and
// waits for the first byte of any answer (or the close of the connection).
Probe askServer(const Socket& socket, const std::string& host, Clock::time_point deadline)
{
    // With Connection: close the server hangs up after its reply, and that close also wakes poll,
    // so it still counts as Answered.
    const std::string request = "OPTIONS * HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n";
    if (::send(socket.fd(), request.data(), request.size(), MSG_NOSIGNAL) < 0)
        return Probe::Unreachable;
    // Only readiness is checked; the reply itself is never read.
    return waitFor(socket.fd(), POLLIN, deadline) ? Probe::Answered : Probe::Silent;
}

Probe probeLocal(const std::string& path, Clock::time_point deadline)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The path and its terminating zero must fit in sun_path; a path as long as sun_path or longer
    // has no room for the zero.
    if (path.size() >= sizeof(address.sun_path))
        return Probe::Unreachable;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0)
        return Probe::Unreachable;
    const Probe connected
        = connectTo(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address), deadline);
    return connected == Probe::Answered ? askServer(socket, "localhost", deadline) : connected;
}

Probe probeNetwork(std::string host, int port, Clock::time_point deadline)
{
    // An IPv6 literal such as "[::1]" becomes "::1" for getaddrinfo and the Host header; "[]" is
    // left as it is.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    addrinfo hints {};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
        return Probe::Unreachable;
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);
    // Only the first resolved address is tried.
    const Socket socket(::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0)
        return Probe::Unreachable;
    const Probe connected = connectTo(socket, found->ai_addr, found->ai_addrlen, deadline);
    return connected == Probe::Answered ? askServer(socket, host, deadline) : connected;
}

} // namespace

QString silentPrintServer(std::chrono::milliseconds wait)
{
    QLibrary library(QStringLiteral("cups"), 2);
    Cups cups;
    cups.server = reinterpret_cast<Cups::Server>(library.resolve("cupsServer"));
    cups.port = reinterpret_cast<Cups::Port>(library.resolve("ippPort"));
    // Without these functions there is no CUPS to ask, and the empty text lets Qt's lookup go
    // ahead at once.
    if (!cups.server || !cups.port)
        return {};

    // CUPS keeps its settings per thread: the worker reads them afresh, as
    // Qt's lookup on this thread first did.
    struct Outcome
    {
        std::promise<Probe> probe;
        std::promise<std::string> server;
    };
    // Shared so that the promises outlive this function when the thread finishes after the caller
    // gave up.
    const auto outcome = std::make_shared<Outcome>();
    std::future<Probe> probe = outcome->probe.get_future();
    std::future<std::string> server = outcome->server.get_future();
    const Clock::time_point deadline = Clock::now() + wait;
    // Detached: a name lookup that hangs past the deadline must not hold
    // the window either; the thread ends with its own time-outs.
    std::thread([outcome, cups, deadline] {
        const char* name = cups.server();
        const std::string host = name ? name : "";
        // The name is set before probing, so the caller can report it even when the probe runs out
        // of time.
        outcome->server.set_value(host);
        if (host.empty())
            outcome->probe.set_value(Probe::Unreachable);
        else if (host.front() == '/')
            outcome->probe.set_value(probeLocal(host, deadline));
        else
            outcome->probe.set_value(probeNetwork(host, cups.port(), deadline));
    }).detach();

    // The 200 ms grace covers the probe's own poll, which ends at the deadline.
    const bool done
        = probe.wait_until(deadline + std::chrono::milliseconds(200)) == std::future_status::ready;
    // A zero wait only checks; if the name lookup is still hanging, the text falls back to "CUPS".
    const bool named = server.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    const QString serverName = named ? QString::fromLocal8Bit(server.get()) : QStringLiteral("CUPS");
    // Answered or Unreachable give an empty text; Silent, or no result by the grace limit, gives
    // the name.
    if (done && probe.get() != Probe::Silent)
        return {};
    return serverName;
}
