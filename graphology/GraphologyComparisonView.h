#pragma once

#include <QWidget>

class InterpretationCatalogue;
struct ComparedResult;

// Two handwriting results side by side: per step, the choices that differ
// with the readings that go and come. It only shows what the comparison says.
class GraphologyComparisonView : public QWidget
{
    Q_OBJECT

public:
    GraphologyComparisonView(const ComparedResult& a, const ComparedResult& b,
        const InterpretationCatalogue& catalogue, QWidget* parent = nullptr);
};
