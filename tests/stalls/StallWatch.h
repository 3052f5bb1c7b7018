#pragma once

#include <QObject>
#include <atomic>
#include <chrono>
#include <thread>

// Measures how long the user-interface thread leaves events waiting. A
// watchdog thread posts a call to the user-interface thread every couple of
// milliseconds, one at a time, and the time from posting to serving is how
// long a user's click would have waited then. longest() is the longest such
// wait since the last reset(), counting one still waiting.
class StallWatch : public QObject
{
    Q_OBJECT

public:
    StallWatch();
    ~StallWatch() override;

    void reset();
    std::chrono::milliseconds longest() const;

private:
    using Clock = std::chrono::steady_clock;
    static long long nowUs();
    void served(long long postedUs);

    std::atomic<bool> m_stop { false };
    std::atomic<bool> m_waiting { false };
    std::atomic<long long> m_postedUs { 0 };
    std::atomic<long long> m_longestUs { 0 };
    std::thread m_thread;
};
