#pragma once

#include "engine/core/Routine.h"

#include <vector>

namespace Engine {

class Component;

// One started routine, with the routines that it is awaiting.
struct RoutineTask {
    enum class Ends { WithDeactivation, WithDestruction };

    RoutineTask(Routine routine, Component& host, Ends ends);

    bool IsAlive() const;
    bool IsDue();
    void Suspend(Wait wait);
    void Resume();

    Routine Outermost;
    Routine::Handle Innermost;
    Wait Waiting;
    std::int64_t WaitingSinceFrame = 0;
    double DueTime = 0;
    bool IsStopped = false;

private:
    std::uint32_t HostEpoch() const;

    Ref<Component> m_Host;
    Ends m_Ends;
    std::uint32_t m_Epoch;
};

// Resumes waiting routines, in the order in which they were started.
class Scheduler {
public:
    enum class Pass { FixedStep, Frame, EndOfFrame };

    RoutineHandle Start(Routine routine, Component& host, RoutineTask::Ends ends);
    void Run(Pass pass);

private:
    std::vector<std::shared_ptr<RoutineTask>> m_Tasks;
};

} // namespace Engine
