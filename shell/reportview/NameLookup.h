#pragma once

#include "PrintRelay.h"

#include <chrono>
#include <functional>
#include <string>

// What became of a name lookup.
struct NameLookup
{
    enum class Kind {
        Found,
        // The resolver answered that there is no such name (or no address
        // for it).
        NotFound,
        // No answer within the time allowed, or given up by the caller.
        NoAnswer,
    };
    Kind kind = Kind::NotFound;
    ServerAddress address;

    // Looks the host's address up for a stream connection to the port,
    // waiting at most the limit, and less when giveUp (asked every tenth of
    // a second) says so. The C library's lookup has no time limit of its
    // own, so it runs in a thread of its own: one given up is left to end
    // whenever the resolver lets it, touching nothing but its own record,
    // and a later lookup of the same name waits on that one rather than
    // starting another.
    static NameLookup find(const std::string& host, int port, std::chrono::milliseconds limit,
        const std::function<bool()>& giveUp = {});

    // Lookups whose thread still waits on the resolver.
    static int unfinished();
};
