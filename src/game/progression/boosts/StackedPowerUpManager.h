#pragma once

#include "engine/data/DateTime.h"
#include "engine/data/OrderedSet.h"
#include "game/progression/boosts/PowerUp.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/sdk/time/CountDownManager.h"

namespace Tovak {

class RVButton;
class StackedPowerUpDataSO;
class StackedPowerUpPanelUI;

struct StackedPowerUpConfig {
    Ref<StackedPowerUpDataSO> DataSO;

    void Describe(Fields& fields);
};

using StackedPowerUpConfigDict = SerializedDictionary<PowerUp, StackedPowerUpConfig>;

class IPowerUpCountdownListener {
public:
    virtual ~IPowerUpCountdownListener() = default;

    virtual void OnCountDownTimeUpdate(TimeSpan remainingTimeSpan) = 0;
    virtual void OnCountDownEnd() = 0;
};

struct StatckedRVAppliedEventData : IEventData {
    explicit StatckedRVAppliedEventData(Tovak::PowerUp powerUp) : PowerUp(powerUp) {}

    Tovak::PowerUp PowerUp;
};

struct StackedRVPopuEventData : IEventData {};

// The boosts that videos pay for, each video adding to the time that is left. A boost's end is saved by the wall clock
// and kept across eras; while a town is open, a countdown in game time ends it.
//
//     if (TovakSDK::StackedPowerUp->IsPowerUpActive(PowerUp::Train_Speed_2x)) ...
class StackedPowerUpManager : public Component, public IManager, public ICountDownUser {
public:
    static constexpr std::string_view Key_StackedPowerUpManager = "Key_StackedPowerUpManager";

    // Active comes with every activation, also of a running boost, and for each boost that a new scene takes up.
    Signal<PowerUp, PowerUpState> OnPowerUpStateChange;

    void Describe(Fields& fields) override;
    void OnAwake() override;

    // Claimed is activated at least once in this install.
    bool IsPowerUpActive(PowerUp powerUp) const { return m_Payload.ActivePowerUps.Contains(powerUp); }
    bool IsPowerUpClaimed(PowerUp powerUp) const { return m_Payload.ClaimedPowerUps.Contains(powerUp); }

    // These throw for a boost that is not configured, and for one that is not active.
    Ref<StackedPowerUpDataSO> GetPowerUpDataSO(PowerUp powerUp) const;
    DateTime GetPowerUpEndTime(PowerUp powerUp) const { return m_Payload.ActivePowerUps.At(powerUp).EndTime; }

    // What the next activation adds, with its vault card's seconds, and whether it takes no video.
    float GetActivationSeconds(PowerUp powerUp) const;
    bool IsFreeOfferOpen(PowerUp powerUp) const;

    // The time left at the last tick. Listeners go by the boost's enumeration name.
    bool TryGetCountDownTime(PowerUp powerUp, TimeSpan& remaining) const;
    void AddPowerUpCountDownListener(std::string_view name, Ref<IPowerUpCountdownListener> listener);
    void RemovePowerUpCountDownListener(std::string_view name, Ref<IPowerUpCountdownListener> listener);

    // The popup that offers a boost, and its way to the shop.
    void ShowPanelFor(PowerUp powerUp);
    void HidePanel();
    void OpenIAP();
    Ref<Canvas> GetCanvas() const;

    // What onboarding points at.
    Ref<GameObject> GetOnboardingTarget(PowerUp powerUp, StackedRVUIType type) const;

    // Boosts have no way to draw the eye, so a mission's "go to" ends here.
    void HightlightIngressFor(PowerUp) {}

    // The press of the popup's video button, and its end. A reward activates the boost that was last offered.
    void OnRVStarted();
    void OnRVClosed(bool isRewarded);

    void OnCountDownTimeUpdate(const std::string& name, TimeSpan remaining) override;
    void OnCountDownEnd(const std::string& name) override;

protected:
    void OnDestroy() override;

private:
    struct RuntimeData {
        DateTime EndTime;

        void Describe(Fields& fields);
    };
    struct Payload {
        OrderedMap<PowerUp, RuntimeData> ActivePowerUps;
        OrderedSet<PowerUp> ClaimedPowerUps;

        void Describe(Fields& fields);
    };

    void RestoreSavedPowerUps();
    void ShowUpsellFor(PowerUp powerUp);
    void ActivateLast();
    void StartCountDown(PowerUp powerUp);
    void SavePayload() const;

    StackedPowerUpConfigDict m_StackedPowerUpConfigDict;
    Ref<StackedPowerUpPanelUI> m_PanelUI;
    Ref<RVButton> m_ActivatePowerUpButton;
    Ref<GameObject> m_ProfitIAPUpsell;
    Ref<GameObject> m_SpeedIAPUpsell;

    Payload m_Payload;
    PowerUp m_LastPickedPowerup = PowerUp::NONE;
    DateTime m_RVStartTime;
    OrderedMap<std::string, TimeSpan> m_CountDownTimeDict;
    OrderedMap<std::string, OrderedSet<Ref<IPowerUpCountdownListener>>> m_PowerUpCountDownListenerDict;
};

} // namespace Tovak
