#pragma once

#include <QAbstractButton>

// One coloured panel of the colour page. It shows no text; a click picks its
// colour. It takes the keyboard focus (Space or Enter picks) and carries the
// colour's name as its accessible name, so that the panels can be ranked
// without seeing them.
class ColorPanel : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ColorPanel(QWidget* parent = nullptr);

    // Paints the panel in the colour of a stored value and names it.
    void setStoredColor(int storedValue);
    QColor color() const { return m_color; }
    // The next panel still shown beside this one, going round in the order
    // they were made (step 1) or backwards (step -1); none when it is the
    // last one shown.
    ColorPanel* neighbour(int step) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor m_color = Qt::white;
};
