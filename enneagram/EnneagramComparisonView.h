#pragma once

#include <QWidget>

struct EnneagramComparison;
struct ComparedResult;

// Two enneagram results side by side: the nine scores of both in one chart,
// two bars a type, the earlier on the left; the type and wing of each; and
// one sentence on what changed. It only shows what the comparison says.
class EnneagramComparisonView : public QWidget
{
    Q_OBJECT

public:
    EnneagramComparisonView(const ComparedResult& a, const ComparedResult& b, QWidget* parent = nullptr);
};
