#include "PictureBox.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

PictureBox::PictureBox(const QString& path, QWidget* parent)
    : QFrame(parent)
    , m_path(path)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

PictureBox::~PictureBox() = default;

bool PictureBox::hasPicture() const
{
    return m_renderer && m_renderer->isValid();
}

void PictureBox::load()
{
    m_loaded = true;
    if (m_path.isEmpty() || !QFile::exists(m_path))
        return;
    m_renderer = std::make_unique<QSvgRenderer>(m_path);
    m_renderer->setAspectRatioMode(Qt::KeepAspectRatio);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!m_loaded)
        load();
    if (!hasPicture())
        return;

    const QRect area = contentsRect();
    const qreal ratio = devicePixelRatioF();
    if (m_cache.isNull() || m_cache.size() != area.size() * ratio) {
        m_cache = QPixmap(area.size() * ratio);
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(Qt::transparent);
        QPainter cachePainter(&m_cache);
        m_renderer->render(&cachePainter, QRectF(QPointF(0, 0), area.size()));
    }
    QPainter painter(this);
    painter.drawPixmap(area.topLeft(), m_cache);
}
