#include "GraphologyLook.h"

#include <QFontMetrics>
#include <QLabel>

namespace GraphologyLook {

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

QString literalCaption(QString caption)
{
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void shrinkToFit(QLabel* label)
{
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    QFont font = label->font();
    auto fits = [&] {
        const QRect needed = QFontMetrics(font).boundingRect(label->contentsRect(), flags, label->text());
        return needed.width() <= label->contentsRect().width()
            && needed.height() <= label->contentsRect().height();
    };
    while (!fits() && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

} // namespace GraphologyLook
