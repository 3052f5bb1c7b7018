/*
 * Relays TCP connections from an ephemeral loopback port to the print server, copying bytes both
 * ways on one background thread that the constructor starts and the destructor joins. Each turn
 * polls the listener plus a client and a server descriptor per pair, with a 50 ms tick so that a
 * stop request or a cut is noticed even when nothing arrives. Bytes read from the server, or
 * client bytes the server takes in, mark the shared PrintActivity. Once it reports stalled, the
 * loop cuts it and closes every connection.
 */
#include "PrintRelay.h"

#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// How often the relay looks whether it is to stop or was cut.
constexpr int TickMs = 50;

// One client connection and its connection to the server.
struct Pair
{
    // -1 marks a closed descriptor; run() drops a pair as soon as its client is below zero.
    int client = -1;
    int server = -1;
    std::string toServer;
    std::string toClient;
    // Set once the server closed or failed; the pair then lives only until toClient has reached
    // the client.
    bool serverEnded = false;

    void close()
    {
        for (int* fd : { &client, &server }) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
    }
};

// Reads what is there; false when the peer closed or failed.
bool readInto(int fd, std::string& buffer, bool& gotSome)
{
    char chunk[16384];
    const ssize_t got = ::recv(fd, chunk, sizeof(chunk), 0);
    if (got > 0) {
        buffer.append(chunk, std::size_t(got));
        gotSome = true;
        return true;
    }
    // A return of 0 is an orderly close and yields false; EAGAIN and EINTR keep the connection
    // with nothing read.
    return got < 0 && (errno == EAGAIN || errno == EINTR);
}

bool writeFrom(int fd, std::string& buffer)
{
    // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of SIGPIPE. A
    // partial send erases only what went out, so the rest waits for the next POLLOUT.
    const ssize_t sent = ::send(fd, buffer.data(), buffer.size(), MSG_NOSIGNAL);
    if (sent >= 0) {
        buffer.erase(0, std::size_t(sent));
        return true;
    }
    return errno == EAGAIN || errno == EINTR;
}

} // namespace

void PrintActivity::mark()
{
    // Milliseconds of the steady clock kept in an atomic, so the relay thread and the waiting
    // window need no lock.
    m_lastMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

std::chrono::milliseconds PrintActivity::idle() const
{
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch());
    // For example, marked at 10000 ms and read at 10350 ms gives 350 ms idle.
    return now - std::chrono::milliseconds(m_lastMs.load());
}

std::unique_ptr<PrintRelay> PrintRelay::start(const ServerAddress& server, PrintActivity& activity)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return nullptr;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    // The port stays zero, so the kernel picks a free one, which getsockname reads back for
    // port().
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(listener, 8) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(listener);
        return nullptr;
    }
    return std::unique_ptr<PrintRelay>(new PrintRelay(listener, ntohs(address.sin_port), server, activity));
}

// m_thread is declared last, so every member run() uses is set before the thread starts.
PrintRelay::PrintRelay(int listener, int port, const ServerAddress& server, PrintActivity& activity)
    : m_listener(listener)
    , m_port(port)
    , m_server(server)
    , m_activity(activity)
    , m_thread([this] { run(); })
{ }

PrintRelay::~PrintRelay()
{
    // run() checks m_stop on every turn, so the join waits at most about one tick plus the turn in
    // progress.
    m_stop = true;
    m_thread.join();
}

void PrintRelay::run()
{
    std::vector<Pair> pairs;
    std::vector<pollfd> polled;
    while (!m_stop && !m_activity.isCut()) {
        if (m_activity.stalled()) {
            m_activity.cut();
            break;
        }
        // Slot 0 is the listener, and pair i takes slots 1+2i (client) and 2+2i (server). POLLOUT
        // is asked for only while bytes wait, or poll would return at once on every turn.
        polled.assign(1, pollfd { m_listener, POLLIN, 0 });
        for (const Pair& pair : pairs) {
            polled.push_back({ pair.client, short(POLLIN | (pair.toClient.empty() ? 0 : POLLOUT)), 0 });
            polled.push_back({ pair.server, short(POLLIN | (pair.toServer.empty() ? 0 : POLLOUT)), 0 });
        }
        // A timeout or poll error goes straight back to the stop, cut and stall checks.
        if (::poll(polled.data(), polled.size(), TickMs) <= 0)
            continue;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            Pair& pair = pairs[i];
            const short clientEvents = polled[1 + 2 * i].revents;
            const short serverEvents = polled[2 + 2 * i].revents;
            bool spoke = false;
            bool heard = false;
            bool open = true;
            // POLLHUP and POLLERR also go through recv, which then returns 0 or an error and so
            // ends the pair.
            if (clientEvents & (POLLIN | POLLHUP | POLLERR))
                open = readInto(pair.client, pair.toServer, spoke);
            if (open && !pair.serverEnded && (serverEvents & (POLLIN | POLLHUP | POLLERR)))
                pair.serverEnded = !readInto(pair.server, pair.toClient, heard);
            // A server that takes a long job in, bit by bit, is alive too.
            if (open && (serverEvents & POLLOUT) && !pair.toServer.empty()) {
                const std::size_t waiting = pair.toServer.size();
                open = writeFrom(pair.server, pair.toServer);
                heard = heard || pair.toServer.size() < waiting;
            }
            if (open && (clientEvents & POLLOUT) && !pair.toClient.empty())
                open = writeFrom(pair.client, pair.toClient);
            if (heard)
                m_activity.mark();
            if (!open || (pair.serverEnded && pair.toClient.empty()))
                pair.close();
        }
        // Pairs closed this turn are removed here; polled is rebuilt next turn, so indexes stay
        // matched.
        std::erase_if(pairs, [](const Pair& pair) { return pair.client < 0; });
        // A new pair joins after this turn's events, so its descriptors are first polled next
        // turn.
        if (polled[0].revents & POLLIN) {
            Pair pair;
            pair.client = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            pair.server = ::socket(m_server.address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            // A connection still under way shows as writable once it stands,
            // and what the client sent meanwhile waits in its buffer.
            const bool connecting = pair.server >= 0
                && (::connect(
                        pair.server, reinterpret_cast<const sockaddr*>(&m_server.address), m_server.length)
                        == 0
                    || errno == EINPROGRESS);
            // If accept, socket or connect failed, close() releases whichever descriptor did open.
            if (pair.client >= 0 && connecting)
                pairs.push_back(pair);
            else
                pair.close();
        }
    }
    // Reached on stop, cut or stall; the listener closes too, so no further connection is taken.
    for (Pair& pair : pairs)
        pair.close();
    ::close(m_listener);
}
