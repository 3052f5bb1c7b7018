/*
 * Gives chart shapes a screen-reader interface. The first ChartShape built installs a factory, and
 * the factory wraps each ChartShape widget. A bar reads as a progress bar with a 0-100 value,
 * while decoration is marked invisible. Whether a shape is a bar is read from its percent on every
 * query, except for the role, which is fixed when the interface is created.
 */
#include "ChartShape.h"

#include "Look.h"

#include <QAccessibleWidget>

namespace {

class AccessibleChartShape : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    // The role is chosen from percent at the moment the interface is made, while state() and
    // interface_cast() ask again on each call. A percent set after creation therefore changes
    // those two but not the role.
    explicit AccessibleChartShape(ChartShape* shape)
        : QAccessibleWidget(shape, shape->percent() >= 0 ? QAccessible::ProgressBar : QAccessible::Graphic)
    { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (!isBar())
            state.invisible = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only a bar exposes the value interface; decoration offers just the plain widget
        // interfaces.
        if (type == QAccessible::ValueInterface && isBar())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return shape()->percent(); }
    // Read-only: a screen reader cannot change the score, so the value is ignored.
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    ChartShape* shape() const { return static_cast<ChartShape*>(widget()); }
    bool isBar() const { return shape()->percent() >= 0; }
};

QAccessibleInterface* chartShapeAccessible(const QString& className, QObject* object)
{
    // Answers only for ChartShape widgets and returns nullptr for everything else, leaving other
    // objects to the other factories and the default interfaces.
    if (className == QLatin1String("ChartShape") && object && object->isWidgetType())
        return new AccessibleChartShape(static_cast<ChartShape*>(object));
    return nullptr;
}

} // namespace

ChartShape::ChartShape(const QString& objectName, const QColor& colour, QWidget* parent)
    : QFrame(parent)
{
    // A function-local static runs the lambda only on the first construction, so the factory is
    // installed once however many shapes are made.
    static const bool installed = [] {
        QAccessible::installFactory(chartShapeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(objectName);
    setBackgroundColor(this, colour);
}
