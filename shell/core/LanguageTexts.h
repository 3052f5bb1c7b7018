#pragma once

#include <QString>

class QTranslator;

// The suite's own short texts (headings, labels: what the code marks with
// tr()) in one language, whatever language the suite speaks at the moment,
// for a report shown or saved in a language of its own. The translation of
// each language is read from :/i18n/vell_<code>.qm when first asked for and
// kept for the program's run; reports are written off the user-interface
// thread too, so any thread may ask.
//
// Report builders take one of these and call translate() with the same
// context and source text as tr() would, so that the texts are collected
// for the translators as any other.
class LanguageTexts
{
public:
    // The texts of that language; an empty or unknown code gives English.
    explicit LanguageTexts(const QString& code);

    QString code() const { return m_code; }

    // The text in this language; the source text where the language has no
    // translation for it. "%n" is replaced by n written in the language.
    QString translate(
        const char* context, const char* source, const char* disambiguation = nullptr, int n = -1) const;

private:
    QString m_code;
    const QTranslator* m_translator = nullptr; // owned by the cache; none for English without plurals
};
