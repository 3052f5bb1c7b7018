#pragma once

#include <QLabel>

// A label that acts as a link or a command: pointing-hand pointer, and a
// click (press and release on the label) signals clicked(). It takes the
// focus by Tab, and Enter or Space presses it as they press a button; a
// label made unfocusable (setFocusPolicy(Qt::NoFocus)) reads as plain text
// to a screen reader.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    // Presses the label, as a click does.
    void activate();

    // A link to a web page, out of the program: last in its window's Tab
    // order, and never where the program itself puts the focus.
    void setLeadsAway(bool leadsAway) { m_leadsAway = leadsAway; }
    bool leadsAway() const { return m_leadsAway; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
    bool m_leadsAway = false;
};
