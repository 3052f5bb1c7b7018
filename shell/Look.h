#pragma once

#include <QColor>

class QWidget;

// The colours of a control as its form was designed: the text colour, and a
// background that the control paints itself.
void setTextColor(QWidget* widget, const QColor& color);
void setBackgroundColor(QWidget* widget, const QColor& color);
