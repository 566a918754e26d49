/*
 * Start lists a task and runs it at once up to its first wait; Run later resumes those tasks whose
 * wait belongs to the given pass and is over. While a routine runs, its next wait reaches the task
 * through Suspend, replacing the old one. Dead tasks stay listed until the end of the EndOfFrame
 * pass, so indexes hold while a pass walks the list.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Component.h"

namespace Engine {

namespace {

// Lets a wait of 0.1 s end on the third 1/30 s frame in spite of rounding.
constexpr double k_TimeTolerance = 1e-6;

Scheduler::Pass PassOf(Wait::Kind kind) {
    switch (kind) {
    case Wait::Kind::FixedStep: return Scheduler::Pass::FixedStep;
    case Wait::Kind::EndOfFrame: return Scheduler::Pass::EndOfFrame;
    default: return Scheduler::Pass::Frame;
    }
}

} // namespace

// HostEpoch reads m_Host and m_Ends, so both must stay declared before m_Epoch.
RoutineTask::RoutineTask(Routine routine, Component& host, Ends ends)
    : Outermost(std::move(routine)), Innermost(Outermost.m_Handle), m_Host(host), m_Ends(ends), m_Epoch(HostEpoch()) {
    Innermost.promise().Task = this;
}

// The task lives while this counter equals the value copied at its start: begun at 4, it is dead
// once the host says 5.
std::uint32_t RoutineTask::HostEpoch() const {
    return m_Ends == Ends::WithDeactivation ? m_Host->m_RoutineEpoch : m_Host->m_DelayedCallEpoch;
}

bool RoutineTask::IsAlive() const {
    if (IsStopped || !m_Host || HostEpoch() != m_Epoch)
        return false;
    // One dead object anywhere in the chain of callers ends the whole task. Routines without an
    // object are passed over.
    for (Routine::Handle routine = Innermost; routine; routine = routine.promise().Caller) {
        const LifeId object = routine.promise().Object;
        if (object.IsSet() && !object.IsAlive())
            return false;
    }
    return true;
}

bool RoutineTask::IsDue() {
    // Frames(3) begun in frame 10 is due in frame 13. Frames(0) is due in frame 11, because the
    // wait must have lasted more than 0 frames.
    const std::int64_t framesWaited = Time::Frame() - WaitingSinceFrame;
    switch (Waiting.What) {
    case Wait::Kind::Frames: return framesWaited > 0 && static_cast<double>(framesWaited) >= Waiting.Amount;
    case Wait::Kind::Seconds: return framesWaited > 0 && Time::Now() + k_TimeTolerance >= DueTime;
    case Wait::Kind::RealSeconds: return framesWaited > 0 && Time::Real() + k_TimeTolerance >= DueTime;
    case Wait::Kind::Until: return framesWaited > 0 && Waiting.Test();
    case Wait::Kind::EndOfFrame:
    case Wait::Kind::FixedStep: return true;
    }
    return false;
}

void RoutineTask::Suspend(Wait wait) {
    Waiting = std::move(wait);
    WaitingSinceFrame = Time::Frame();
    // Computed for every kind of wait, but IsDue reads it just for Seconds and RealSeconds.
    DueTime = (Waiting.What == Wait::Kind::RealSeconds ? Time::Real() : Time::Now()) + Waiting.Amount;
}

void RoutineTask::Resume() {
    const Component& host = *m_Host;
    Innermost.resume();
    if (!Outermost.m_Handle.done())
        return;
    IsStopped = true;
    // An exception was stored in the promise when it left the routine; await_resume throws it
    // again inside Guarded.
    if (Outermost.m_Handle.promise().Failure)
        Guarded(fmt::format("a routine of {} on {}", TypeName(typeid(host)), host.Object().Path()),
                [this] { Outermost.await_resume(); });
}

RoutineHandle Scheduler::Start(Routine routine, Component& host, RoutineTask::Ends ends) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine), host, ends);
    // Listed before it first runs, so routines that it starts meanwhile come after it in the
    // order.
    m_Tasks.push_back(task);
    if (task->IsAlive())
        task->Resume();
    return RoutineHandle(task);
}

void Scheduler::Run(Pass pass) {
    // By index, because a resumed routine may start others. Those wait for the next pass.
    for (std::size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
        // Refers to the task, not to its place in the vector, so it stays valid when a resumed
        // routine makes the vector grow.
        RoutineTask& task = *m_Tasks[i];
        if (PassOf(task.Waiting.What) != pass || !task.IsAlive())
            continue;
        try {
            // Asked again because the test in IsDue may itself have stopped the task or ended its
            // host.
            if (task.IsDue() && task.IsAlive())
                task.Resume();
        } catch (...) {
            task.IsStopped = true;
            LogCurrentException("the test that a routine waits for");
        }
    }
    if (pass == Pass::EndOfFrame)
        std::erase_if(m_Tasks, [](const auto& task) { return !task->IsAlive(); });
}

} // namespace Engine
