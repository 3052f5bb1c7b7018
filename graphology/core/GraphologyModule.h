#pragma once

#include "InterpretationCatalogue.h"

#include <QMutex>
#include <map>

// The graphology test's table that outlives its windows: the interpretation
// catalogue, which every run reads its readings from. The program keeps one
// for its whole run and hands it to the windows; a test makes its own. What
// one run of the test holds is a GraphologyRun.
class GraphologyModule
{
public:
    // With the interpretations the program carries, or with those given.
    GraphologyModule();
    explicit GraphologyModule(const QByteArray& interpretations);

    // Fills the catalogue anew from the module's texts, checked for one text
    // per option of every feature. Loading again gives the same texts. On
    // failure the catalogue is empty and error says why.
    [[nodiscard]] bool loadInterpretations(QString* error = nullptr);

    // The catalogue in the language in use (Translation::current()), or in
    // the one given. Another language than English is read when first asked
    // for, from :/i18n/<code>/graphology/interpretations.json, and kept;
    // where that file is missing or incomplete the English texts stand in,
    // with a warning. Empty while the English ones are not loaded; a module
    // made with texts of its own has no other language.
    const InterpretationCatalogue& catalogue() const;
    const InterpretationCatalogue& catalogue(const QString& language) const;

private:
    QByteArray m_interpretations;
    bool m_carried = false; // the interpretations are those the program carries
    InterpretationCatalogue m_catalogue;
    // Reports are also written off the user-interface thread.
    mutable QMutex m_mutex;
    // A map, so that a catalogue handed out stays where it is when another
    // language is added.
    mutable std::map<QString, InterpretationCatalogue> m_translated;
};
