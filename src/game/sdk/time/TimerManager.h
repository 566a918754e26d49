#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/data/TimeSpan.h"
#include "game/sdk/core/ITovakManager.h"

namespace Tovak {

class ITimerUser {
public:
    virtual ~ITimerUser() = default;

    virtual void OnTimerUpdate(const std::string& /*key*/, TimeSpan /*remaining*/) {}

    // The key is free again by now, so a new timer can be started under it.
    virtual void OnTimerEnd(const std::string& key) = 0;
    virtual void OnTimerForceStopped(const std::string& /*key*/) {}
};

// Keyed timers in game time that outlast scenes. They tick twice a second, so one ends up to half a second late.
// Nothing is saved: a user that spans restarts keeps a wall-clock time and starts a new timer for the rest.
class TimerManager : public Component, public ITovakManager {
public:
    struct TimerSettings {
        float TimerSeconds = 0;
        Ref<ITimerUser> TimerUser;
    };

    void Init() override;

    // Starting a running key again counts from now and keeps its first user, for as long as that one exists.
    void StartTimer(std::string_view uniqueKey, const TimerSettings& settings);
    bool IsTimerActive(std::string_view uniqueKey) const;

    // A paused timer stays until it is stopped. Keys that are not running are ignored.
    void PauseTimer(std::string_view uniqueKey);
    void StopTimer(std::string_view uniqueKey);

private:
    struct InternalTimerSettings : TimerSettings {
        double StartTime = 0;
        bool IsPaused = false;

        TimeSpan Remaining() const { return TimeSpan::FromSeconds(TimerSeconds - (Time::Now() - StartTime)); }
    };

    Routine TickForEver();
    void Tick();

    OrderedMap<std::string, InternalTimerSettings> m_TimerSettingsDict;
};

} // namespace Tovak
