/*
 * Resolves a host and port with getaddrinfo on a detached thread, one thread per pair still under
 * way. A shared Lookup record carries the answer to every waiter, and the Running list lets a
 * second request for the same pair join the first. A finished thread removes its record, so a
 * later request starts a new lookup. find waits in slices of at most a tenth of a second and
 * checks giveUp and the deadline between them.
 */
#include "NameLookup.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// One lookup, shared by its thread and whoever waits on it.
struct Lookup
{
    Lookup(const std::string& host, int port)
        : host(host)
        , port(port)
    { }

    // Host and port never change after construction, so they are read without the mutex. The mutex
    // guards done, error and address.
    const std::string host;
    const int port;

    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    int error = 0;
    ServerAddress address;
};

// The lookups whose thread has not ended. Never destroyed, so that a thread
// still waiting on the resolver while the program ends finds it in place.
struct Running
{
    std::mutex mutex;
    std::vector<std::shared_ptr<Lookup>> lookups;
};

Running& running()
{
    static auto* const instance = new Running;
    return *instance;
}

void resolve(const std::shared_ptr<Lookup>& lookup)
{
    addrinfo hints {};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int error
        = ::getaddrinfo(lookup->host.c_str(), std::to_string(lookup->port).c_str(), &hints, &found);
    {
        const std::lock_guard lock(lookup->mutex);
        // A zero return with no result list still counts as no such name. Only the first address
        // in the list is kept.
        lookup->error = error != 0 ? error : found ? 0 : EAI_NONAME;
        if (lookup->error == 0) {
            std::memcpy(&lookup->address.address, found->ai_addr, found->ai_addrlen);
            lookup->address.length = found->ai_addrlen;
        }
        lookup->done = true;
    }
    if (found)
        ::freeaddrinfo(found);
    lookup->answered.notify_all();
    Running& all = running();
    const std::lock_guard lock(all.mutex);
    std::erase(all.lookups, lookup);
}

// The lookup of this name still under way, or a new one.
std::shared_ptr<Lookup> lookupOf(const std::string& host, int port)
{
    Running& all = running();
    const std::lock_guard lock(all.mutex);
    const auto same = std::find_if(all.lookups.begin(), all.lookups.end(),
        [&](const std::shared_ptr<Lookup>& lookup) { return lookup->host == host && lookup->port == port; });
    if (same != all.lookups.end())
        return *same;
    auto lookup = std::make_shared<Lookup>(host, port);
    try {
        std::thread([lookup] { resolve(lookup); }).detach();
    } catch (const std::system_error&) {
        return nullptr;
    }
    // resolve needs this mutex before it can erase the record, so the record is always listed
    // before it can be removed.
    all.lookups.push_back(lookup);
    return lookup;
}

} // namespace

NameLookup NameLookup::find(
    const std::string& host, int port, std::chrono::milliseconds limit, const std::function<bool()>& giveUp)
{
    const std::shared_ptr<Lookup> lookup = lookupOf(host, port);
    if (!lookup)
        return { Kind::NoAnswer, {} };
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::unique_lock lock(lookup->mutex);
    for (;;) {
        // Example: with a 250 ms limit, the waits end at about 100, 200 and 250 ms, and giveUp is
        // asked after each one.
        const auto slice
            = std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(100));
        if (lookup->answered.wait_until(lock, slice, [&lookup] { return lookup->done; }))
            break;
        // giveUp runs with the record unlocked so the thread can post its answer in the meantime.
        // If it does, done is set and the next wait returns at once.
        lock.unlock();
        const bool stop = (giveUp && giveUp()) || std::chrono::steady_clock::now() >= deadline;
        lock.lock();
        if (stop && !lookup->done)
            return { Kind::NoAnswer, {} };
    }
    // EAI_AGAIN, a temporary resolver failure, is reported as no answer rather than as a name that
    // does not exist.
    if (lookup->error == EAI_AGAIN)
        return { Kind::NoAnswer, {} };
    if (lookup->error != 0)
        return { Kind::NotFound, {} };
    return { Kind::Found, lookup->address };
}

int NameLookup::unfinished()
{
    Running& all = running();
    const std::lock_guard lock(all.mutex);
    return int(all.lookups.size());
}
