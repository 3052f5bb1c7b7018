#include "GraphologyModule.h"

#include "GraphologyReport.h"

bool GraphologyModule::LoadInterpretations(QString* error)
{
    return m_catalogue.load(interpretationsResource(), error);
}

bool GraphologyModule::RecordChoice(int feature, const QList<bool>& selected)
{
    return m_choices.record(feature, selected, m_catalogue);
}

Runs GraphologyModule::BuildReport() const
{
    return ::BuildReport(m_choices);
}

GraphologyModule& GraphologyModule::program()
{
    static GraphologyModule tables;
    return tables;
}
