#include "GraphologyModule.h"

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
