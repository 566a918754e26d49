#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/data/TimeSpan.h"
#include "game/sdk/core/IManager.h"

namespace Tovak {

class CountDownUI;
class TovakPool;

class ICountDownUser {
public:
    virtual ~ICountDownUser() = default;

    virtual void OnCountDownTimeUpdate(const std::string& /*key*/, TimeSpan /*remaining*/) {}

    // The key still counts as active here. A countdown that is started under it from here runs on.
    virtual void OnCountDownEnd(const std::string& key) = 0;
};

// Keyed countdowns in game time that go with the town, with or without a widget in the world. They tick twice a second,
// so one ends up to half a second late.
class CountDownManager : public Component, public IManager {
public:
    struct CountDownSettingWithoutUI {
        float CountDownForSeconds = 0;
        Ref<ICountDownUser> CountDownUser;
    };
    struct CountDownSettingWithUI {
        Vec3 Position;
        Vec3 Scale{1};
        float CountDownForSeconds = 0;
        Ref<ICountDownUser> CountDownUser;
        Ref<Sprite> IconSprite;
    };

    void Describe(Fields& fields) override;
    void OnAwake() override;

    // These replace a countdown that runs under the key.
    Ref<CountDownUI> PlayCountDownWithUI(std::string_view uniqueKey, const CountDownSettingWithUI& settings);
    void PlayCountDownWithoutUI(std::string_view uniqueKey, const CountDownSettingWithoutUI& settings);

    // A running key counts again from now, and keeps its user and its widget.
    void PlayCountDownByCreateOrUpdate(std::string_view uniqueKey, const CountDownSettingWithoutUI& settings);

    bool IsCountDownActive(std::string_view uniqueKey) const { return m_CountDownSettingsDict.Contains(uniqueKey); }

    // A paused countdown stays until it is terminated, which its user is not told. Other keys are ignored.
    void PauseCountDown(std::string_view uniqueKey);
    void TerminateCountdown(std::string_view uniqueKey);

private:
    struct InternalCountDownSettings : CountDownSettingWithoutUI {
        double StartTime = 0;
        Ref<Tovak::CountDownUI> CountDownUI;
        bool IsPaused = false;
        bool HasEnded = false;
    };

    Routine TickForEver();
    void Tick(const std::string& key, InternalCountDownSettings& countDown);

    Ref<Camera> m_MainCam;
    Ref<CountDownUI> m_CountDownUIPrefab;
    Ref<TovakPool> m_Pool;

    OrderedMap<std::string, InternalCountDownSettings> m_CountDownSettingsDict;
};

} // namespace Tovak
