#pragma once

#include <functional>

namespace Tovak::Simulation {

// A one-shot timer of the economy simulator: its action runs in the first tick at or after its action tick.
struct Cron {
    double m_Tick = 0;
    double m_ActionTick = 0;
    std::function<void()> m_ActionCallback;
    bool IsDone = false;

    Cron(double actionTick, std::function<void()> callback)
        : m_ActionTick(actionTick), m_ActionCallback(std::move(callback)) {}

    void TickUpdate(double tick) {
        m_Tick = tick;
        if (tick < m_ActionTick)
            return;
        const std::function<void()> action = m_ActionCallback;
        IsDone = true;
        action();
    }
};

} // namespace Tovak::Simulation
