#pragma once

#include "game/Game.h"

namespace Tovak {

// An older rule for the pause between interstitials, by the wall clock. The game does not use it.
class InterstitialsHandler : public Component {
public:
    static constexpr std::string_view AdsManagerDBKey = "AdsManagerDBKey";
    static constexpr float DefaultCoolDownTime = 150;
    static constexpr float RVWatchedCoolDownTime = 300;

    void Initialize();

    // Each starts the pause anew; after a rewarded video it is the longer one.
    void OnLevelLoaded();
    void RVWatched() { StartCoolDown(RVWatchedCoolDownTime); }
    void InterstitialWatched() { StartCoolDown(DefaultCoolDownTime); }

    // The first level has no interstitials until they are enabled, which is saved.
    void EnableInterstitials();
    bool IsInterstitialsEnabled() const { return m_CurrentLevelNumber != 1 || m_Payload.IsInterstitialsEnabled; }
    bool CanPlayInterstitials() const;
    float GetCoolDownTime() const { return DefaultCoolDownTime; }

private:
    struct Payload {
        bool IsInterstitialsEnabled = false;

        void Describe(Fields& fields);
    };

    void StartCoolDown(float seconds);

    Payload m_Payload;
    int m_CurrentLevelNumber = 1;
    std::int64_t m_LastAdWatchTimeStamp = 0;
    float m_CoolDownTime = DefaultCoolDownTime;
};

} // namespace Tovak
