#pragma once

#include "game/sdk/Bindings.h"
#include "game/sdk/core/ITovakManager.h"

#include <map>

namespace Tovak {

// Owns the speed of game time, and offers named slow motions.
class TimeManager : public Component, public ITovakManager {
public:
    // Scales the fixed step along with time, so that slow motion stays smooth. The step at normal speed is the level
    // manager's.
    static void SetTimeScale(float scale);
    static void ResetTime() { SetTimeScale(1); }

    void Describe(Fields& fields) override;
    void Init() override;

    // The first lasts until ResetTime. The second lasts for the setting's duration in game time, in place of an earlier
    // one, and then calls back.
    void SlowTime(Bindings::TimeConfig timeConfig) const;
    void SlowTimeFor(Bindings::TimeConfig timeConfig, Action callback = {});

protected:
    void Start() override { ResetTime(); }

private:
    struct TimeConfigData {
        Bindings::TimeConfig TimeConfig = Bindings::TimeConfig::DefaultSlowMo;
        float SlowMotionTimeScale = 0.4f;
        float SlowMotionDuration = 0.3f;

        void Describe(Fields& fields);
    };

    std::vector<TimeConfigData> m_TimeConfigDatas;
    std::map<Bindings::TimeConfig, TimeConfigData> m_TimeConfigToDataDict;
    RoutineHandle m_ResetRoutine;
};

} // namespace Tovak
