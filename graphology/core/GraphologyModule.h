#pragma once

#include "InterpretationCatalogue.h"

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

    const InterpretationCatalogue& catalogue() const { return m_catalogue; }

private:
    QByteArray m_interpretations;
    InterpretationCatalogue m_catalogue;
};
