/*
 * Makes the waits that a routine can `co_await` and links nested routines into a chain. Awaiting a
 * routine makes it the task's Innermost and enters it at once; when it ends, control passes back
 * to its Caller. RoutineTask::Resume continues whatever Innermost names, so both hand-overs must
 * update it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Scheduler.h"

namespace Engine {

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}

Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}

Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

Wait Until(std::function<bool()> test) {
    return {Wait::Kind::Until, 0, std::move(test)};
}

Wait While(std::function<bool()> test) {
    return Until([test = std::move(test)] { return !test(); });
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}

void Routine::Promise::Suspend(Wait wait) const {
    Task->Suspend(std::move(wait));
}

// Without a Caller this is the outermost routine: the no-op handle returns control to
// RoutineTask::Resume, which then finds it done.
std::coroutine_handle<> Routine::Promise::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    const Promise& promise = finished.promise();
    if (!promise.Caller)
        return std::noop_coroutine();
    return promise.Task->Innermost = promise.Caller;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The coroutine held before moves into `other` and is destroyed along with it.
    std::swap(m_Handle, other.m_Handle);
    return *this;
}

Routine::~Routine() {
    if (m_Handle)
        m_Handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) const {
    Promise& promise = m_Handle.promise();
    promise.Caller = caller;
    // A nested routine learns its task here, before it first runs, because its own waits go
    // through Task.
    promise.Task = caller.promise().Task;
    return promise.Task->Innermost = m_Handle;
}

void Routine::await_resume() const {
    if (m_Handle.promise().Failure)
        std::rethrow_exception(m_Handle.promise().Failure);
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineTask> task = m_Task.lock();
    return task && task->IsAlive();
}

void RoutineHandle::Stop() {
    if (const std::shared_ptr<RoutineTask> task = m_Task.lock())
        task->IsStopped = true;
}

Wait RoutineHandle::operator co_await() const {
    // The test holds a copy of the handle, so the awaited handle itself may go. Its weak pointer
    // does not keep the task alive.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

} // namespace Engine
