#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace Platform {

class Clock;

// Work that waits for the main thread. Everything asynchronous in the platform answers through here, so an answer
// never arrives inside the call that asked for it.
class Dispatcher {
public:
    using Work = std::function<void()>;

    explicit Dispatcher(const Clock& clock) : m_Clock(clock) {}

    // For the next run; safe on any thread.
    void Post(Work work);

    // For the first run after that much real time; main thread only.
    void PostAfter(double seconds, Work work);

    // Runs what is due, earliest first. What that work posts waits for the next run. An exception is logged.
    void RunDue();

private:
    void Add(double dueTime, Work work);

    const Clock& m_Clock;
    std::mutex m_Mutex;
    std::multimap<double, Work> m_Waiting;
};

} // namespace Platform
