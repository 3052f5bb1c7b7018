#include "GraphologyModule.h"

#include "GraphologyReport.h"

GraphologyModule::GraphologyModule()
    : GraphologyModule(interpretationsResource())
{ }

GraphologyModule::GraphologyModule(const QByteArray& interpretations)
    : m_interpretations(interpretations)
{ }

bool GraphologyModule::loadInterpretations(QString* error)
{
    return m_catalogue.load(m_interpretations, error);
}

bool GraphologyModule::recordChoice(int feature, const QList<bool>& selected)
{
    return m_choices.record(feature, selected, m_catalogue);
}

Runs GraphologyModule::buildReport() const
{
    return ::buildReport(m_choices);
}
