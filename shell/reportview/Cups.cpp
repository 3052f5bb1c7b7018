#include "Cups.h"

#include <QLibrary>

namespace {

template<typename Function> void resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
}

Cups load()
{
    // Kept loaded for the life of the program: workers may still hold its
    // functions while the program ends.
    static auto* const library = new QLibrary(QStringLiteral("cups"), 2);
    Cups cups;
    resolve(*library, "cupsServer", cups.server);
    resolve(*library, "ippPort", cups.port);
    resolve(*library, "cupsSetServer", cups.setServer);
    resolve(*library, "cupsLastError", cups.lastError);
    resolve(*library, "cupsLastErrorString", cups.lastErrorString);
    return cups;
}

} // namespace

const Cups& Cups::library()
{
    static const Cups cups = load();
    return cups;
}
