#include "ComparisonBar.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr int ColumnHeight = 160;
constexpr int Gap = 4;

} // namespace

ComparisonBar::ComparisonBar(
    int type, int percent, const QString& date, int dateRoom, const QColor& fill, QWidget* parent)
    : QWidget(parent)
    , m_percent(percent)
    , m_date(date)
    , m_dateRoom(dateRoom)
    , m_fill(fill)
{
    setAccessibleName(tr("Type %1, %2: %3%").arg(type).arg(date).arg(percent));
    setToolTip(accessibleName());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int ComparisonBar::labelHeight() const
{
    return std::max(m_dateRoom, fontMetrics().horizontalAdvance(m_date)) + 2 * Gap;
}

QSize ComparisonBar::sizeHint() const
{
    return { fontMetrics().height() + 2 * Gap, ColumnHeight + labelHeight() };
}

void ComparisonBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int bottom = height() - labelHeight();
    const int top = bottom - (bottom * m_percent + 50) / 100;
    const QRect column(Gap / 2, top, width() - Gap, bottom - top);
    painter.fillRect(column, m_fill);
    painter.setPen(palette().color(QPalette::WindowText));
    // Outlined in the text colour, so that the column shows on any window.
    if (column.height() > 0)
        painter.drawRect(column.adjusted(0, 0, -1, -1));
    // The date reads from the foot upwards, under its column.
    painter.translate(0, height());
    painter.rotate(-90);
    painter.drawText(QRect(Gap, 0, labelHeight() - Gap, width()), Qt::AlignRight | Qt::AlignVCenter, m_date);
}
