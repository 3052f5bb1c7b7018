#pragma once

#include <QString>

// The CUPS client library, which Qt's print plugin uses, loaded once for the
// whole program. Every function is null when there is no CUPS to load. CUPS
// keeps its settings and the outcome of its last request per thread: call
// these on the thread that prints.
struct Cups
{
    const char* (*server)() = nullptr;
    int (*port)() = nullptr;
    void (*setServer)(const char*) = nullptr;
    int (*lastError)() = nullptr;
    const char* (*lastErrorString)() = nullptr;

    bool loaded() const { return server && port && setServer && lastError && lastErrorString; }

    static const Cups& library();
};
