// A second process for the language tests: Qt reads the system's languages
// once, from the environment it starts with, so each environment needs a
// process of its own. Prints the language the suite would speak there.
#include "Languages.h"

#include <QLocale>
#include <cstdio>

int main()
{
    const QString code = Languages::fromSystem(QLocale::system().uiLanguages());
    std::fputs(qPrintable(code), stdout);
    return 0;
}
