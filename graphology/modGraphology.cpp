/*
 * Bundles one catalogue and one ChoiceStore in a single object for the whole program. The
 * interpretations come from the carried resource, choices are recorded against that catalogue, and
 * the report is built from the stored choices.
 */
#include "modGraphology.h"

#include "GraphologyReport.h"

bool modGraphology::LoadInterpretations(QString* error)
{
    return m_catalogue.load(interpretationsResource(), error);
}

bool modGraphology::RecordChoice(int feature, const QList<bool>& selected)
{
    return m_choices.record(feature, selected, m_catalogue);
}

Runs modGraphology::BuildReport() const
{
    return ::BuildReport(m_choices);
}

modGraphology& modGraphology::program()
{
    // A function-local static, made on the first call and shared for the rest of the run.
    static modGraphology tables;
    return tables;
}
