/*
 * Queues work by due time and runs it on the thread that calls RunDue. Post uses due time 0, so
 * its work precedes anything with a later time, and equal times keep posting order.
 */
#include "platform/Dispatcher.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include <vector>

namespace Platform {

void Dispatcher::Post(Work work) {
    Add(0, std::move(work));
}

void Dispatcher::PostAfter(double seconds, Work work) {
    Add(m_Clock.RealSeconds() + seconds, std::move(work));
}

void Dispatcher::Add(double dueTime, Work work) {
    const std::scoped_lock lock(m_Mutex);
    m_Waiting.emplace(dueTime, std::move(work));
}

void Dispatcher::RunDue() {
    std::vector<Work> due;
    {
        // The lock ends before the work runs, because that work may post again.
        const std::scoped_lock lock(m_Mutex);
        while (!m_Waiting.empty() && m_Waiting.begin()->first <= m_Clock.RealSeconds())
            due.push_back(std::move(m_Waiting.extract(m_Waiting.begin()).mapped()));
    }
    for (const Work& work : due) {
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error("An answer from the platform failed: {}", error.what());
        }
    }
}

} // namespace Platform
