#pragma once

#include "ChoiceStore.h"
#include "InterpretationCatalogue.h"
#include "Runs.h"

// The graphology test's tables that outlive its windows: the interpretation
// catalogue and the store of recorded choices. The program keeps one for its
// whole run (program()); windows are handed theirs, so a test can use its own.
class GraphologyModule
{
public:
    // Fills the catalogue anew from the program's texts, checked for one
    // text per option of every feature. Loading again gives the same texts.
    bool LoadInterpretations(QString* error = nullptr);

    // Records a wizard step from the selection state of its options.
    bool RecordChoice(int feature, const QList<bool>& selected);

    Runs BuildReport() const;

    const InterpretationCatalogue& catalogue() const { return m_catalogue; }
    const ChoiceStore& choices() const { return m_choices; }

    static GraphologyModule& program();

private:
    InterpretationCatalogue m_catalogue;
    ChoiceStore m_choices;
};
