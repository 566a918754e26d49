#pragma once

#include "engine/data/DateTime.h"
#include "game/sdk/core/StateMachine.h"
#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

class InterstitialRewardUI;

// When an ad interrupts play. After each cooldown of wall-clock time in the foreground it counts down on screen, shows
// an interstitial and pays a small reward; the first cooldown of an install ends instead with the choice between ads
// and the no-ads product. Any rewarded video restarts the cooldown, and owning no-ads ends it all. It runs only in its
// experiment, once the feature is unlocked.
class InterstitialFrequencyManager : public IStateBehaviour<InterstitialFrequencyManager>, public IEventsListener {
public:
    static constexpr std::string_view PayloadKey = "InterstitialFrequencyManager_DBKey_V1";
    static constexpr double k_AvailabilityPollSeconds = 5;
    // How long a requested ad may take to appear before the cycle gives up on it and starts the next cooldown.
    static constexpr double k_ShowPatienceSeconds = 10;

    struct Payload {
        bool IsNoAdsLiteOfferedOnce = false;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    // Reads the record and waits, in Idle, for the experiments to be locked.
    void Init();

    // By the feature's handler, at the unlock and at every game scene after it.
    void EnableFeature();

    // Starts the pacing if its experiment, the player and the feature allow it, once in a run.
    void Initialize();
    bool IsInitialized() const { return m_IsInitialized; }

    // The cycle's steps. StartAdDelivery begins a full cooldown from now.
    void StartAdDelivery();
    void DeliverAd();
    void StopAdDelivery();

    // Also when no-ads comes with another product.
    static bool IsNoAdsOwned();

    DateTime NextAdDeliveryTime;
    double CooldownTime() const { return m_CooldownTime; }
    const Payload& GetPayload() const { return m_Payload; }
    Ref<InterstitialRewardUI> RewardUI() const { return m_InterstitialRewardUI; }

    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    StateMap CreateStates() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;

private:
    friend class InterstitialFrequencyManagerInCooldown;
    friend class InterstitialFrequencyManagerOfferingNoAdsChoice;

    Routine AdDeliveryRoutine();
    void OnInterstitialClosed();
    void SavePayload() const;

    Ref<InterstitialRewardUI> m_InterstitialRewardUI;
    bool m_IsInitialized = false;
    double m_CooldownTime = 300;
    std::optional<DateTime> m_PauseStartTime;
    Payload m_Payload;
    RoutineHandle m_DeliverAdRoutine;

    // Set by the countdown and by the ad's opening; they belong to the delivery that is under way.
    bool m_IsCountdownComplete = false;
    bool m_IsAdOpened = false;
    int m_Delivery = 0;
};

class InterstitialFrequencyManagerIdle : public IState {};

class InterstitialFrequencyManagerInCooldown : public IState {
public:
    void OnLateUpdate() override;
};

class InterstitialFrequencyManagerDeliverAd : public IState {
public:
    void OnEnter() override;
};

class InterstitialFrequencyManagerOfferingNoAdsChoice : public IState {
public:
    void OnEnter() override;
};

class InterstitialFrequencyManagerPaused : public IState {};

} // namespace Tovak
