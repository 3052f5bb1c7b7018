#pragma once

#include <QWidget>

class ColorTestModule;
struct ComparedResult;

// Two colour test results side by side: the rankings of each as rows of
// colour swatches, the pair keys that changed and the texts of the sections
// that changed. It only shows what the comparison says.
class ColorComparisonView : public QWidget
{
    Q_OBJECT

public:
    ColorComparisonView(const ColorTestModule& module, const ComparedResult& a, const ComparedResult& b,
        QWidget* parent = nullptr);
};
