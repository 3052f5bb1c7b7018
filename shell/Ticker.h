#pragma once

#include <QObject>

class QTimer;

// A repeating tick, such as a countdown's once a second. The program uses a
// real timer; a test hands in one that ticks when the test says so, and does
// not wait.
class Ticker : public QObject
{
    Q_OBJECT

public:
    explicit Ticker(QObject* parent = nullptr);

    virtual void start(int intervalMs);
    virtual void stop();
    virtual bool isActive() const;
    int interval() const { return m_interval; }

signals:
    void tick();

protected:
    int m_interval = 0;

private:
    QTimer* m_timer = nullptr;
};
