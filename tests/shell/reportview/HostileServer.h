/*
 * Sets up a loopback TCP listener on a port the kernel picks, then runs one background thread that
 * polls the listener and every accepted connection. Each accepted client gets a link that holds
 * its socket, a socket to the real server's local socket (none when Silent), and a queue of answer
 * chunks, each with the time it may go out. Requests pass through to the real server and answers
 * are queued back, while the chosen Manner drops, delays, cuts or stops them. The destructor stops
 * and joins the thread before it closes the listener.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A print server on this machine's loopback that misbehaves on purpose. It
// passes what it is willing to pass on to the real CUPS server (its local
// socket), so that whatever it does answer is a true answer.
class HostileServer
{
public:
    enum class Manner {
        // Takes the connection, reads, never says a word.
        Silent,
        // Answers the first request it gets, then nothing more.
        AnswersOnceThenStalls,
        // Sends the first byte of its first answer, then nothing more.
        OneByteThenStalls,
        // Answers everything, each answer held back by the delay.
        Late,
    };

    explicit HostileServer(
        Manner manner, std::chrono::milliseconds delay = {}, const char* realServer = "/run/cups/cups.sock")
        : m_manner(manner)
        , m_delay(delay)
        , m_realServer(realServer)
    {
        // Non-blocking, so the accept4 in the server loop cannot hold the loop up.
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // Zeroed, so the port is 0 and bind lets the kernel choose a free one, which getsockname
        // then reads back; if any of the three calls fails, m_port stays 0.
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
            && ::listen(m_listener, 16) == 0
            && ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            m_port = ntohs(address.sin_port);
        // Started last, once m_listener and m_port are set.
        m_thread = std::thread([this] { run(); });
    }

    ~HostileServer()
    {
        // Seen by run at its next wake-up, at most about 20 ms later; the listener is closed only
        // after join, so the thread never polls a closed descriptor.
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }

    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    // What CUPS_SERVER is set to, to send the print library here.
    QByteArray address() const { return QByteArray("127.0.0.1:") + QByteArray::number(m_port); }
    // The number of connections accepted so far, read from the test's thread while the server
    // thread counts them.
    int connections() const { return m_connections; }

private:
    using Clock = std::chrono::steady_clock;

    // An answer chunk from the real server, due at its arrival time plus m_delay.
    struct Held
    {
        Clock::time_point due;
        std::string bytes;
    };

    // One accepted client: client is -1 once it has closed, and server is -1 when there is no
    // connection to the real server or it has closed.
    struct Link
    {
        int client = -1;
        int server = -1;
        std::vector<Held> toClient;
    };

    int connectReal() const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // Copies at most one byte short of sun_path, so the zeroed address keeps its terminating
        // null.
        std::strncpy(address.sun_path, m_realServer, sizeof(address.sun_path) - 1);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(fd);
            // A link then has no server: the client's requests go nowhere and it is never
            // answered.
            return -1;
        }
        return fd;
    }

    static void sendAll(int fd, const std::string& bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            // MSG_NOSIGNAL turns a write to a gone peer into an error instead of SIGPIPE; an error
            // or a zero write drops the rest of the bytes.
            const ssize_t sent = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (sent <= 0)
                return;
            done += std::size_t(sent);
        }
    }

    void run()
    {
        std::vector<Link> links;
        while (!m_stop) {
            // Rebuilt each round: entry 0 is the listener, then link i has its client at 1 + 2i
            // and its server at 2 + 2i; a link without a server asks for no events.
            std::vector<pollfd> polled { { m_listener, POLLIN, 0 } };
            for (const Link& link : links) {
                polled.push_back({ link.client, POLLIN, 0 });
                polled.push_back({ link.server, short(link.server >= 0 ? POLLIN : 0), 0 });
            }
            ::poll(polled.data(), polled.size(), 20);
            // Taken after poll's timeout of at most 20 ms, so held chunks whose time has come go
            // out even when no socket is ready.
            const auto now = Clock::now();
            for (std::size_t i = 0; i < links.size(); ++i) {
                Link& link = links[i];
                char chunk[65536];
                if (polled[1 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR)) {
                    const ssize_t got = ::recv(link.client, chunk, sizeof(chunk), MSG_DONTWAIT);
                    // A closed or failed client is marked -1 here and removed, with its server
                    // socket, after this loop.
                    if (got <= 0) {
                        ::close(link.client);
                        link.client = -1;
                    } else if (m_answered && m_manner == Manner::AnswersOnceThenStalls) {
                        // Under AnswersOnceThenStalls, the first request to arrive after any
                        // answer has gone out is dropped and stops all sending.
                        m_stalled = true;
                    } else if (m_manner != Manner::Silent && link.server >= 0 && !m_stalled) {
                        // Silent links, links without a real server and every link once stalled
                        // drop what the client sends.
                        sendAll(link.server, std::string(chunk, std::size_t(got)));
                    }
                }
                if (link.server >= 0 && (polled[2 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR))) {
                    const ssize_t got = ::recv(link.server, chunk, sizeof(chunk), MSG_DONTWAIT);
                    // With a 500 ms delay, a chunk read at t is due at t + 500 ms and later chunks
                    // are due later still, so the queue stays in order.
                    if (got > 0)
                        link.toClient.push_back({ now + m_delay, std::string(chunk, std::size_t(got)) });
                    else if (got == 0) {
                        ::close(link.server);
                        link.server = -1;
                    }
                }
                // Sends each chunk that is due, oldest first.
                while (!m_stalled && link.client >= 0 && !link.toClient.empty()
                    && link.toClient.front().due <= now) {
                    std::string bytes = std::move(link.toClient.front().bytes);
                    link.toClient.erase(link.toClient.begin());
                    // Only one byte of the first chunk sent goes out; the stall then keeps back
                    // everything after it.
                    if (m_manner == Manner::OneByteThenStalls) {
                        bytes.resize(1);
                        m_stalled = true;
                    }
                    sendAll(link.client, bytes);
                    // A first answer in several chunks still goes out whole, unless the client
                    // sends again before it is done.
                    m_answered = true;
                }
            }
            // Done after the loop above, since removing links earlier would shift the poll indices
            // it reads.
            std::erase_if(links, [](Link& link) {
                if (link.client >= 0)
                    return false;
                if (link.server >= 0)
                    ::close(link.server);
                return true;
            });
            // A new link is appended only after this round's poll results are used, so it is first
            // polled next round.
            if (polled[0].revents & POLLIN) {
                Link link;
                link.client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (link.client >= 0) {
                    ++m_connections;
                    link.server = m_manner == Manner::Silent ? -1 : connectReal();
                    links.push_back(std::move(link));
                }
            }
        }
        // Every remaining link still has its client, as closed ones are removed each round.
        for (Link& link : links) {
            ::close(link.client);
            if (link.server >= 0)
                ::close(link.server);
        }
    }

    const Manner m_manner;
    const std::chrono::milliseconds m_delay;
    const char* m_realServer;
    int m_listener = -1;
    int m_port = 0;
    // Kept by the server's own thread.
    bool m_answered = false;
    // Shared by all links: once set, no link forwards requests or sends answers.
    bool m_stalled = false;
    std::atomic<bool> m_stop { false };
    std::atomic<int> m_connections { 0 };
    std::thread m_thread;
};
