/*
 * Switches components on and off and starts their routines and delayed calls. The work itself is
 * handed to Lifecycle and to the current world's scheduler. Routines end with deactivation and
 * need an active object, whereas delayed and repeating calls end only with destruction and may
 * start on an inactive one.
 */
#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TreeVersion.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

Routine CallAfter(double seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

// Counts from the planned times, so that frame lengths do not add up to a drift.
Routine CallEvery(double firstSeconds, double intervalSeconds, std::function<void()> call) {
    // Started at 10 with a first wait of 1 and an interval of 2, the calls are due at 11, 13 and
    // 15; waking at 11.3 shortens the next wait to 1.7. After a long stall the next call is due at
    // once, and the missed ones are not made up.
    for (double due = Time::Now() + firstSeconds;; due = std::max(due + intervalSeconds, Time::Now())) {
        co_await Seconds(due - Time::Now());
        // The guard lets the repetition go on after a call that throws.
        Guarded("a repeating call", call);
    }
}

RoutineHandle StartDelayed(Routine routine, Component& host) {
    return World::Current().GetScheduler().Start(std::move(routine), host, RoutineTask::Ends::WithDestruction);
}

} // namespace

void Component::SetEnabled(bool isEnabled) {
    if (std::exchange(m_IsEnabled, isEnabled) != isEnabled)
        TreeVersion::Raise();
    if (m_IsAwake)
        Lifecycle::Get().Refresh(*this);
}

void Component::DestroyComponent() {
    Lifecycle::Get().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Life().IsAlive())
        return {};
    if (!m_Object->IsActiveInHierarchy()) {
        Log::Error("{} on {} cannot start a routine while its object is inactive", TypeName(typeid(*this)),
                   m_Object->Path());
        return {};
    }
    return World::Current().GetScheduler().Start(std::move(routine), *this, RoutineTask::Ends::WithDeactivation);
}

RoutineHandle Component::After(double seconds, std::function<void()> call) {
    return Life().IsAlive() ? StartDelayed(CallAfter(seconds, std::move(call)), *this) : RoutineHandle();
}

RoutineHandle Component::Every(double firstSeconds, double intervalSeconds, std::function<void()> call) {
    return Life().IsAlive() ? StartDelayed(CallEvery(firstSeconds, intervalSeconds, std::move(call)), *this)
                            : RoutineHandle();
}

} // namespace Engine
