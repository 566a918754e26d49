/*
 * Sets the game's time scale and fixed step together, directly or from named settings. Init turns
 * the serialized list into the map that SlowTime and SlowTimeFor read, so it has to run before
 * them.
 */
#include "game/sdk/time/TimeManager.h"

#include "engine/content/Fields.h"
#include "game/templates/levels/GameLevelManager.h"

namespace Tovak {

REGISTER_CLASS(TimeManager);

void TimeManager::TimeConfigData::Describe(Fields& fields) {
    fields("TimeConfig", TimeConfig);
    fields("SlowMotionTimeScale", SlowMotionTimeScale);
    fields("SlowMotionDuration", SlowMotionDuration);
}

void TimeManager::Describe(Fields& fields) {
    fields("m_TimeConfigDatas", m_TimeConfigDatas);
}

void TimeManager::Init() {
    // If two entries share a TimeConfig, the later one wins.
    for (const TimeConfigData& data : m_TimeConfigDatas)
        m_TimeConfigToDataDict[data.TimeConfig] = data;
}

void TimeManager::SetTimeScale(float scale) {
    Time::SetScale(scale);
    // Stopped time takes no steps, and a step of no length would never end.
    if (scale > 0)
        Time::SetFixedStep(GameLevelManager::FixedUpdateTimeStep * scale);
}

void TimeManager::SlowTime(Bindings::TimeConfig timeConfig) const {
    SetTimeScale(m_TimeConfigToDataDict.at(timeConfig).SlowMotionTimeScale);
}

void TimeManager::SlowTimeFor(Bindings::TimeConfig timeConfig, Action callback) {
    SlowTime(timeConfig);
    // An earlier reset left running would end this slow motion too soon.
    m_ResetRoutine.Stop();
    // The wait is in game time: 0.3 seconds at a scale of 0.4 take 0.75 real seconds.
    m_ResetRoutine = After(m_TimeConfigToDataDict.at(timeConfig).SlowMotionDuration, [callback = std::move(callback)] {
        ResetTime();
        callback();
    });
}

} // namespace Tovak
