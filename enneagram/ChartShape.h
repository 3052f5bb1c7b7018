#pragma once

#include <QFrame>

// A filled shape of the result chart. A bar carries its type's score and
// reads to a screen reader as a value ("The Performer, 83 percent", role
// progress bar, value 83); a shape without a score (legend square, baseline)
// is decoration and is left out of what a screen reader shows.
class ChartShape : public QFrame
{
    Q_OBJECT

public:
    ChartShape(const QString& objectName, const QColor& colour, QWidget* parent);

    // A bar's score in percent; -1 for decoration.
    int percent() const { return m_percent; }
    void setPercent(int percent) { m_percent = percent; }

private:
    int m_percent = -1;
};
