/*
 * A background thread posts a timed call to this object's thread whenever none is pending, and the
 * served call keeps the largest delay between posting and serving.
 */
#include "StallWatch.h"

#include <algorithm>

StallWatch::StallWatch()
    : m_thread([this] {
        while (!m_stop) {
            // exchange lets only one call be pending at a time; served() clears the flag.
            if (!m_waiting.exchange(true)) {
                const long long posted = nowUs();
                m_postedUs = posted;
                QMetaObject::invokeMethod(
                    this, [this, posted] { served(posted); }, Qt::QueuedConnection);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    })
{ }

StallWatch::~StallWatch()
{
    m_stop = true;
    m_thread.join();
}

long long StallWatch::nowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

void StallWatch::served(long long postedUs)
{
    const long long waited = nowUs() - postedUs;
    long long longest = m_longestUs;
    // Retries until the stored maximum is at least waited; on failure compare_exchange_weak
    // reloads longest.
    while (waited > longest && !m_longestUs.compare_exchange_weak(longest, waited)) { }
    m_waiting = false;
}

void StallWatch::reset()
{
    m_longestUs = 0;
}

std::chrono::milliseconds StallWatch::longest() const
{
    long long longest = m_longestUs;
    if (m_waiting)
        longest = std::max(longest, nowUs() - m_postedUs);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::microseconds(longest));
}
