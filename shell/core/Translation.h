#pragma once

#include <QString>

// The language the suite speaks now. Only that language is loaded: the
// suite's own texts (vell_<code>.qm, carried under :/i18n; English carries its
// plural forms only) and Qt's own (qtbase_<code>.qm from Qt's translations
// folder, for the standard buttons and dialogs). Changing the language
// replaces both translators and makes it the default locale, so that every
// widget is told (QEvent::LanguageChange) and every number or date written
// afterwards follows.
class Translation
{
public:
    // Speaks the language of that code from now on; an unknown code speaks
    // English. False when the suite's own texts for it cannot be loaded.
    static bool use(const QString& code);

    // The code of the language in use: English until another is used.
    static QString current();
};
