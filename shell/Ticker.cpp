/*
 * Wraps a QTimer made on the first start and reused afterwards, so its timeouts are connected to
 * tick only once.
 */
#include "Ticker.h"

#include <QTimer>

Ticker::Ticker(QObject* parent)
    : QObject(parent)
{ }

void Ticker::start(int intervalMs)
{
    m_interval = intervalMs;
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &Ticker::tick);
    }
    m_timer->start(intervalMs);
}

void Ticker::stop()
{
    if (m_timer)
        m_timer->stop();
}

bool Ticker::isActive() const
{
    return m_timer && m_timer->isActive();
}
