/*
 * Runs the keyed timers from one endless routine that starts in Init. A timer stores its start and
 * length, and a tick works out what is left from those, so nothing is counted down. Tick first
 * reports to the running timers, then removes the finished ones, and tells their users last.
 */
#include "game/sdk/time/TimerManager.h"

namespace Tovak {

REGISTER_CLASS(TimerManager);

namespace {

constexpr double k_TickSeconds = 0.5;

} // namespace

void TimerManager::Init() {
    StartRoutine(TickForEver());
}

void TimerManager::StartTimer(std::string_view uniqueKey, const TimerSettings& settings) {
    InternalTimerSettings& timer = m_TimerSettingsDict[uniqueKey];
    // For a new key, or one whose user is gone, the entry is made anew, with no pause left over.
    if (!timer.TimerUser)
        timer = {settings};
    timer.TimerSeconds = settings.TimerSeconds;
    timer.StartTime = Time::Now();
}

bool TimerManager::IsTimerActive(std::string_view uniqueKey) const {
    const InternalTimerSettings* timer = m_TimerSettingsDict.Find(uniqueKey);
    return timer && timer->TimerUser;
}

void TimerManager::PauseTimer(std::string_view uniqueKey) {
    if (InternalTimerSettings* timer = m_TimerSettingsDict.Find(uniqueKey))
        timer->IsPaused = true;
}

void TimerManager::StopTimer(std::string_view uniqueKey) {
    // The copies outlive the entry, which is removed before the call so that the user can start
    // the key again.
    const std::string key(uniqueKey);
    const Ref<ITimerUser> user = m_TimerSettingsDict.GetOr(key).TimerUser;
    m_TimerSettingsDict.Remove(key);
    if (user)
        user->OnTimerForceStopped(key);
}

Routine TimerManager::TickForEver() {
    for (;; co_await Seconds(k_TickSeconds))
        Tick();
}

void TimerManager::Tick() {
    for (const std::string& key : m_TimerSettingsDict.Keys()) {
        // A copy, since the user may stop or restart timers from its callback.
        const InternalTimerSettings timer = m_TimerSettingsDict.GetOr(key);
        if (timer.TimerUser && !timer.IsPaused && timer.Remaining() > TimeSpan())
            Guarded(key, [&] { timer.TimerUser->OnTimerUpdate(key, timer.Remaining()); });
    }

    std::vector<std::pair<std::string, Ref<ITimerUser>>> ended;
    m_TimerSettingsDict.RemoveIf([&](const std::string& key, const InternalTimerSettings& timer) {
        // Ten seconds started at 100.2 have 0.2 left at a tick at 110.0 and end at the one at
        // 110.5. A timer without a user goes even while paused.
        const bool isOver = !timer.TimerUser || (!timer.IsPaused && timer.Remaining() <= TimeSpan());
        if (isOver)
            ended.emplace_back(key, timer.TimerUser);
        return isOver;
    });
    for (const auto& [key, user] : ended)
        if (user)
            Guarded(key, [&] { user->OnTimerEnd(key); });
}

} // namespace Tovak
