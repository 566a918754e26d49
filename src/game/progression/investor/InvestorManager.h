#pragma once

#include "game/sdk/core/IManager.h"
#include "game/sdk/core/StateMachine.h"
#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

class InvestorActorHandler;
class InvestorManagerIngressUI;
class InvestorManagerUIPanel;

// The investor's visits. After each cooldown he offers coins for a video, for a short while, through a button of the
// HUD and his figure over the town. Nothing is saved: every scene begins with a cooldown.
class InvestorManager : public IStateBehaviour<InvestorManager>, public IManager, public IEventsListener {
public:
    // Seconds until the next offer: after one that lapsed or was declined, and after one that was taken.
    float InvestorOfferCooldownTimeDefault = 60;
    float InvestorOfferCooldownTimeAfterRV = 150;

    Ref<InvestorManagerIngressUI> IngressUI;
    Ref<InvestorManagerUIPanel> PanelUI;
    Ref<InvestorActorHandler> ActorHandler;

    // The coins and gems of the present offer.
    double LastRewardValue = 0;
    int PendingBackerGems = 0;

    void Describe(Fields& fields) override;
    void OnAwake() override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

    // Brings the first visit soon. It does nothing once he is unlocked.
    void UnlockInvestor();

    // The offer does not lapse while its panel is open.
    void ShowPanel(double value) const;
    bool IsPanelOpen() const { return m_IsPanelOpen; }

    // Sends him away, unless the panel is open.
    void OnOfferTimedOut();

    float OfferTime() const { return m_InvestorOfferTime; }
    float TimeInCoolDown() const { return m_TimeInCoolDown; }

    // What an offer is measured in, and the gems that a vault card may add to it.
    static double GetMaxZoneProductionValue();
    int RollBackerGems() const;

protected:
    StateMap CreateStates() override;

private:
    void OnPanelClosed(bool wasRewarded);
    void StartCooldown(float seconds);

    float m_InvestorOfferTime = 20;
    int m_BackerGemMin = 5;
    int m_BackerGemMax = 20;

    bool m_IsPanelOpen = false;
    float m_TimeInCoolDown = 0;
};

class InvestorLockedState : public IState {};

class InvestorInCooldownState : public IState {
public:
    void OnEnter() override;
    void OnLateUpdate() override;
};

class InvestorOffering : public IState {
public:
    void OnEnter() override;
};

} // namespace Tovak
