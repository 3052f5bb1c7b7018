#pragma once

#include <QColor>
#include <QWidget>

// One bar of the comparison chart: a score as a filled column, and under it
// the date of its result written upwards, in the window's text colour. The
// accessible name says the type, the date and the score.
class ComparisonBar : public QWidget
{
    Q_OBJECT

public:
    // dateRoom: the width of the longest date of the chart, so that the
    // columns of all bars stand on one line.
    ComparisonBar(int type, int percent, const QString& date, int dateRoom, const QColor& fill,
        QWidget* parent = nullptr);

    int percent() const { return m_percent; }
    QString date() const { return m_date; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Below the column: the room of the date.
    int labelHeight() const;

    int m_percent;
    QString m_date;
    int m_dateRoom;
    QColor m_fill;
};
