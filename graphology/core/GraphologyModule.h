#pragma once

#include "ChoiceStore.h"
#include "InterpretationCatalogue.h"
#include "Runs.h"

// The graphology test's tables that outlive its windows: the interpretation
// catalogue and the store of recorded choices. The program keeps one for its
// whole run and hands it to the windows; a test makes its own.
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

    // Records a wizard step from the selection state of its options.
    bool recordChoice(int feature, const QList<bool>& selected);

    Runs buildReport() const;

    const InterpretationCatalogue& catalogue() const { return m_catalogue; }
    const ChoiceStore& choices() const { return m_choices; }

private:
    QByteArray m_interpretations;
    InterpretationCatalogue m_catalogue;
    ChoiceStore m_choices;
};
