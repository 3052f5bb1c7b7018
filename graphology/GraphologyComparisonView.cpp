/*
 * Builds the comparison page of two kept handwriting results: a line naming the earlier and the
 * later result, above a rich text box holding the changes worked out between them with the
 * catalogue.
 */
#include "GraphologyComparisonView.h"

#include "GraphologyComparison.h"
#include "ReportView.h"

#include <QLabel>
#include <QVBoxLayout>

GraphologyComparisonView::GraphologyComparisonView(const ComparedResult& a, const ComparedResult& b,
    const InterpretationCatalogue& catalogue, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GraphologyComparison"));
    // Sorts the results by time first, so the dates read from earlier to later and the changes are
    // computed in that direction whichever order a and b arrive in.
    const auto [earlier, later] = inTimeOrder(a, b);
    auto* dates
        = new QLabel(tr("From %1 to %2").arg(resultLabel(earlier, later), resultLabel(later, earlier)), this);
    dates->setObjectName(QStringLiteral("dates"));

    auto* texts = new RichTextBox(this);
    texts->setObjectName(QStringLiteral("changes"));
    texts->setAccessibleName(tr("What changed"));
    texts->insertRuns(graphologyComparisonRuns(compareGraphologyResults(earlier, later, catalogue)));
    // Putting the cursor back at the start after inserting makes the box open at the first change.
    texts->moveCursor(QTextCursor::Start);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dates);
    layout->addWidget(texts, 1);
}
