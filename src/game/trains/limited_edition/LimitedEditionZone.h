#pragma once

#include "engine/data/DateTime.h"
#include "game/sdk/core/StateMachine.h"
#include "game/sdk/time/CountDownManager.h"
#include "game/sdk/time/Features.h"
#include "game/trains/core/TrainStationZone.h"

namespace Tovak {

class IncomeCollector;
class LimitedEditionZoneIngressUI;
class LimitedEditionZoneUI;
class PassengerTrainV2;
class TownTrainSystem;
class TownTrainV2;

// A special run that a video buys. While the offer is ready, entering the zone shows what the run pays; a finished
// video starts the timed feature, the zone's train runs until it ends, and once the train is parked a purple bubble
// holds the reward. Collecting it starts the cooldown, after which the offer is ready again.
class LimitedEditionZone : public TrainStationZone, public ICountDownUser {
public:
    static constexpr std::string_view Payload_Key = "LimitedEditionZone_Key";
    static constexpr std::string_view k_RunCountDownKey = "LimitedEditionZone";

    // The zone uses FeatureReadyToActivate, FeatureActive, RewardYetToBeCollected and FeatureInCoolDown.
    enum class States {
        None = 0,
        FeatureReadyToActivate = 1,
        FeatureActive = 2,
        FeatureInactiveTrainRunning = 3,
        FeatureInActiveTrainParked = 4,
        RewardYetToBeCollected = 5,
        FeatureInCoolDown = 6,
    };

    struct Payload {
        DateTime CooldownStartTime;
        double RunReward = 0;
        bool RewardAvailableButNotCollected = false;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    void Execute() override;

    // Entering a ready zone (a tap, or the menu button) offers the run.
    void ShowUI() { OnEnter(); }
    void Activate();
    void StartCoolDown();
    void OnCoolDownEnd();

    // The largest next Income upgrade among the town's active services; 0 without any.
    double GetMaxZoneProductionValue() const;

    // The world UI's countdown ends the cooldown through these.
    void SetState(States state) { m_CurrentState = state; }
    void HandleUI();

    States CurrentState() const { return m_CurrentState; }
    const Payload& CurrentPayload() const { return m_Payload; }
    float CooldownTimeInSeconds() const { return m_CooldownTimeInSeconds; }
    Ref<PassengerTrainV2> Train() const { return m_LimitedEditionTrain; }

    std::string DBkey() const { return std::string(Payload_Key); }

    void OnCountDownEnd(const std::string& /*key*/) override {}

protected:
    void OnInitialize() override;
    void OnEnter() override;
    void OnExit() override;

    // The start does not ask its card; its first run does, as every run of every zone does.
    bool AsksCardAtStart() const override { return false; }

private:
    Payload DefaultPayload() const;
    void Save() const;
    void SetRightStateAtStart();
    void OnFeatureStateChange(FeatureType type, bool isActive);
    void OnStateChange(TownTrainV2& train, StateType oldState, StateType newState);
    void TryOfferReward();
    void OnRewardCollected();
    double RemainingCooldownSeconds() const;

    Ref<LimitedEditionZoneUI> m_LimitedEditionZoneUI;
    float m_CooldownTimeInSeconds = 600;
    Ref<GameObject> m_CashCollectionTM;
    Ref<GameObject> m_ZoneTouchReceiver;
    Ref<ParticleSystem> m_ProfitVFX;
    Payload m_Payload;
    Ref<Features> m_Features;
    bool m_IsFeatureEnabled = false;
    Ref<TownTrainSystem> m_TownTrainSystem;
    Ref<PassengerTrainV2> m_LimitedEditionTrain;
    Ref<Tovak::IncomeCollector> m_IncomeCollector;
    Ref<LimitedEditionZoneIngressUI> m_IngressMenuBarUI;
    Ref<CountDownManager> m_CountdownManager;
    bool m_IsTrainParked = true;
    States m_CurrentState = States::FeatureReadyToActivate;
};

} // namespace Tovak
