/*
 * A widget that paints its option's sample picture, fetched from SamplePictures on the first paint
 * and kept, with a thin frame drawn over it.
 */
#include "PictureBox.h"

#include "SamplePictures.h"

#include <QPainter>

PictureBox::PictureBox(SamplePictures& pictures, int feature, int option, QWidget* parent)
    : QWidget(parent)
    , m_pictures(pictures)
    , m_feature(feature)
    , m_option(option)
{ }

void PictureBox::paintEvent(QPaintEvent*)
{
    // Asked again only when the box moved to a screen of another scale.
    if (!m_loaded || (hasPicture() && m_picture.size() != size() * devicePixelRatioF())) {
        m_picture = m_pictures.picture(m_feature, m_option, size(), devicePixelRatioF());
        m_loaded = true;
    }
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
    painter.setPen(palette().color(QPalette::Mid));
    // Shrinking the rectangle by one pixel keeps the frame's right and bottom edges inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
