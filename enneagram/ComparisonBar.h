#pragma once

#include <QColor>
#include <QWidget>

// One bar of the comparison chart: a score as a filled bar lying on its
// side, its value written after it in the window's text colour. Which result
// it belongs to is said by its colour and the chart's legend; to a screen
// reader it is a progress bar named by the type, the result's date and the
// score ("The Performer, 01/12/2026: 83 percent"), with the score as value.
class ComparisonBar : public QWidget
{
    Q_OBJECT

public:
    ComparisonBar(const QString& typeName, int percent, const QString& date, const QColor& fill,
        QWidget* parent = nullptr);

    int percent() const { return m_percent; }
    QString date() const { return m_date; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // After the bar: the room of its value.
    int valueWidth() const;

    int m_percent;
    QString m_date;
    QColor m_fill;
};
