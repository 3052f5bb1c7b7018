#include "EnneagramComparisonView.h"

#include "ComparisonBar.h"
#include "EnneagramComparison.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QLabel* wrappedLabel(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

QString typeAndWing(const QString& date, const EnneagramResult& result)
{
    return EnneagramComparisonView::tr("%1: type %2 (%3), wing %4")
        .arg(date)
        .arg(result.typeNumber)
        .arg(result.typeName, result.wingName);
}

} // namespace

EnneagramComparisonView::EnneagramComparisonView(
    const ComparedResult& a, const ComparedResult& b, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EnneagramComparison"));
    const auto [earlier, later] = inTimeOrder(a, b);
    const EnneagramComparison comparison = compareEnneagramResults(earlier, later);
    const QString earlierDate = resultLabel(earlier, later);
    const QString laterDate = resultLabel(later, earlier);
    // The later bar in the selection colour, the earlier one in a paler
    // shade of it; both stand out from the window in either theme.
    const QColor laterFill = palette().color(QPalette::Highlight);
    QColor earlierFill = laterFill;
    earlierFill.setAlphaF(0.45);

    auto* chart = new QWidget(this);
    chart->setObjectName(QStringLiteral("chart"));
    chart->setAccessibleName(tr("Scores of both results, type by type"));
    auto* bars = new QHBoxLayout(chart);
    const int dateRoom
        = std::max(fontMetrics().horizontalAdvance(earlierDate), fontMetrics().horizontalAdvance(laterDate));
    for (int type = 1; type <= 9; ++type) {
        auto* group = new QVBoxLayout;
        auto* pair = new QHBoxLayout;
        pair->setSpacing(1);
        const auto index = static_cast<std::size_t>(type - 1);
        auto* before = new ComparisonBar(
            type, comparison.earlier.percent[index], earlierDate, dateRoom, earlierFill, chart);
        before->setObjectName(QStringLiteral("bar(%1)").arg(2 * (type - 1)));
        auto* after
            = new ComparisonBar(type, comparison.later.percent[index], laterDate, dateRoom, laterFill, chart);
        after->setObjectName(QStringLiteral("bar(%1)").arg(2 * (type - 1) + 1));
        pair->addWidget(before);
        pair->addWidget(after);
        group->addLayout(pair);
        auto* number = new QLabel(QString::number(type), chart);
        number->setAlignment(Qt::AlignCenter);
        group->addWidget(number);
        bars->addLayout(group);
    }
    bars->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chart);
    layout->addWidget(
        wrappedLabel(QStringLiteral("earlier"), typeAndWing(earlierDate, comparison.earlier), this));
    layout->addWidget(wrappedLabel(QStringLiteral("later"), typeAndWing(laterDate, comparison.later), this));
    layout->addWidget(wrappedLabel(QStringLiteral("change"), comparison.change, this));
    layout->addStretch();
}
