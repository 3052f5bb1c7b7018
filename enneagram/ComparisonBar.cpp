/*
 * Draws one horizontal score bar with its percent written after it. It shows to screen readers as
 * a read-only progress bar through an accessibility factory installed by the first bar built. The
 * width left over after the value text is the full-scale length, and the filled length is the
 * score's share of it. Bars of equal width are therefore drawn to the same scale.
 */
#include "ComparisonBar.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>

namespace {

// Full-scale bar length for the size hint; the minimum hint allows half of it.
constexpr int LongestBar = 240;
// Space on each side of the value text.
constexpr int Gap = 4;

// A bar reads as the result window's bars read: a progress bar whose value
// is the score.
class AccessibleComparisonBar : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit AccessibleComparisonBar(ComparisonBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar)
    { }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return bar()->percent(); }
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    ComparisonBar* bar() const { return static_cast<ComparisonBar*>(widget()); }
};

QAccessibleInterface* comparisonBarAccessible(const QString& className, QObject* object)
{
    // Answers for the ComparisonBar class name and returns nullptr for every other class.
    if (className == QLatin1String("ComparisonBar"))
        return new AccessibleComparisonBar(static_cast<ComparisonBar*>(object));
    return nullptr;
}

} // namespace

ComparisonBar::ComparisonBar(
    const QString& typeName, int percent, const QString& date, const QColor& fill, QWidget* parent)
    : QWidget(parent)
    , m_percent(percent)
    , m_date(date)
    , m_fill(fill)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(comparisonBarAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // The name joins the type name, the result's date and the score; the tooltip repeats it for
    // sighted users.
    setAccessibleName(tr("%1, %2: %3 percent").arg(typeName, date).arg(percent));
    setToolTip(accessibleName());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int ComparisonBar::valueWidth() const
{
    // Reserves the width of the widest possible value, "100%", plus a gap on each side, so a
    // full-length bar still leaves room for its value.
    return fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 2 * Gap;
}

QSize ComparisonBar::sizeHint() const
{
    return { LongestBar + valueWidth(), fontMetrics().height() };
}

QSize ComparisonBar::minimumSizeHint() const
{
    return { LongestBar / 2 + valueWidth(), fontMetrics().height() };
}

void ComparisonBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int longest = width() - valueWidth();
    // Rounds to the nearest pixel by adding 50 before dividing. A full length of 300 at 83 gives
    // (24900 + 50) / 100 = 249.
    const int length = (longest * m_percent + 50) / 100;
    // One pixel is left free at the top and bottom, so bars in adjacent grid rows stay apart.
    const QRect bar(0, 1, length, height() - 2);
    painter.fillRect(bar, m_fill);
    painter.setPen(palette().color(QPalette::WindowText));
    // Outlined in the text colour, so that the bar shows on any window.
    if (bar.width() > 0)
        painter.drawRect(bar.adjusted(0, 0, -1, -1));
    // The value starts one gap after the bar's end, so it follows the bar instead of sitting in a
    // fixed column.
    painter.drawText(QRect(length + Gap, 0, valueWidth(), height()), Qt::AlignLeft | Qt::AlignVCenter,
        tr("%1%").arg(m_percent));
}
