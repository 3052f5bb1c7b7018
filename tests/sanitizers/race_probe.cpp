// Two threads of this program's own code change one counter, in one of three
// ways; the ThreadSanitizer build must report the first two and stay quiet
// on the third. This shows that the runtime options the suite runs with
// (Qt's own code left unchecked) still catch a race in our code, whether
// our threads are started directly or through Qt.

#include <QThread>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

long counter = 0;
std::mutex counterMutex;

// Not inlined, so that the report names it.
[[gnu::noinline]] void addUnguarded()
{
    for (int i = 0; i < 1000; ++i)
        ++counter;
}

[[gnu::noinline]] void addGuarded()
{
    for (int i = 0; i < 1000; ++i) {
        const std::lock_guard lock(counterMutex);
        ++counter;
    }
}

// A thread of Qt's that runs a function, as the print worker does.
class Worker : public QThread
{
public:
    explicit Worker(void (*function)())
        : m_function(function)
    { }

protected:
    void run() override { m_function(); }

private:
    void (*const m_function)();
};

} // namespace

int main(int argc, char** argv)
{
    const char* way = argc > 1 ? argv[1] : "";
    if (std::strcmp(way, "threads") == 0) {
        std::thread first(addUnguarded);
        std::thread second(addUnguarded);
        first.join();
        second.join();
    } else if (std::strcmp(way, "qthreads") == 0) {
        Worker first(addUnguarded);
        Worker second(addUnguarded);
        first.start();
        second.start();
        first.wait();
        second.wait();
    } else if (std::strcmp(way, "guarded") == 0) {
        Worker first(addGuarded);
        std::thread second(addGuarded);
        first.start();
        first.wait();
        second.join();
    } else {
        std::fprintf(stderr, "usage: race_probe threads|qthreads|guarded\n");
        return 2;
    }
    // Under the mutex even after the threads have ended: the checker does
    // not see QThread::wait as an ordering, since Qt waits without it.
    const std::lock_guard lock(counterMutex);
    std::printf("%ld\n", counter);
    return 0;
}
