/*
 * Runs the investor's visits as a cycle of cooldown and offer, entered from a locked state once
 * the feature is open. An offer fixes its reward, then shows the button and sends in the figure,
 * and both lead to the same panel. It ends when the button's timer runs out with the panel closed,
 * or when the panel closes; either way a new cooldown begins and the figure leaves. The panel
 * reports its opening and closing by events, which OnEvent turns into m_IsPanelOpen and the choice
 * of cooldown.
 */
#include "game/progression/investor/InvestorManager.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "game/cards/vault/VaultManager.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/progression/investor/InvestorActorHandler.h"
#include "game/progression/investor/InvestorManagerIngressUI.h"
#include "game/progression/investor/InvestorManagerUIPanel.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/services/store/IAPManager.h"
#include "game/town/service/TownTrainSystem.h"

namespace Tovak {

REGISTER_CLASS(InvestorManager);

namespace {

constexpr float k_FirstVisitSeconds = 20;
constexpr double k_EmptyTownValue = 1000;

// Royal players take an offer without its video, so theirs are smaller and rarer.
constexpr double k_DefaultMultiplier = 7;
constexpr double k_RoyalAdsMultiplier = 4.5;
constexpr float k_RoyalCooldownFactor = 2;

// Asked anew at each use, so a purchase counts from the next reward or cooldown that is worked
// out, while an offer already on show keeps its amount.
bool IsRoyal() {
    return TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED;
}

} // namespace

void InvestorManager::Describe(Fields& fields) {
    StateMachine::Describe(fields);
    fields("m_InvestorOfferTime", m_InvestorOfferTime);
    fields("InvestorOfferCooldownTimeDefault", InvestorOfferCooldownTimeDefault);
    fields("InvestorOfferCooldownTimeAfterRV", InvestorOfferCooldownTimeAfterRV);
    fields.Required("IngressUI", IngressUI);
    fields.Required("PanelUI", PanelUI);
    fields.Required("ActorHandler", ActorHandler);
    fields("m_BackerGemMin", m_BackerGemMin);
    fields("m_BackerGemMax", m_BackerGemMax);
}

StateMap InvestorManager::CreateStates() {
    return MakeStates<InvestorLockedState, InvestorInCooldownState, InvestorOffering>();
}

// The panel, the figure and the states are set up before the first change of state, which may
// already start a cooldown. A feature that is open from earlier waits the default 60 seconds, not
// the short first visit.
void InvestorManager::OnAwake() {
    PanelUI->Initialise(this);
    ActorHandler->Initialise(this);
    InitializeStateBehaviour();
    if (TovakSDK::Features->IsUnlocked(FeatureID::Investor))
        StartCooldown(InvestorOfferCooldownTimeDefault);
    else
        ChangeState<InvestorLockedState>();

    // Already now, because a feature can unlock as the scene loads, before this component is enabled.
    TovakSDK::Events->AddListener(this, {TovakEvent::Investor::UIPanelActive, TovakEvent::Investor::UIPanelInActive,
                                         TovakEvent::Features::FeatureUnlocked});
}

void InvestorManager::OnEvent(TovakEvent event, const IEventData& data) {
    if (event == TovakEvent::Investor::UIPanelActive) {
        m_IsPanelOpen = true;
    } else if (event == TovakEvent::Investor::UIPanelInActive) {
        const auto* closing = dynamic_cast<const InvestorUIPanelInActiveEventData*>(&data);
        // Closing data of another type counts as not rewarded, which leads to the default
        // cooldown.
        OnPanelClosed(closing && closing->WasRewarded);
    } else if (const auto* unlock = dynamic_cast<const FeatureUnlockedEventData*>(&data)) {
        if (unlock->FeatureID == FeatureID::Investor)
            UnlockInvestor();
    }
}

// The check for the locked state keeps a repeated unlock event from cutting short a running
// cooldown or offer.
void InvestorManager::UnlockInvestor() {
    if (CurrentState().Is<InvestorLockedState>())
        StartCooldown(k_FirstVisitSeconds);
}

void InvestorManager::ShowPanel(double value) const {
    PanelUI->Show(value);
    ActorHandler->Stop();
}

// A tap on the figure opens the panel but leaves the button's timer running, so the time can run
// out while the player is still deciding. The offer then stays, and OnPanelClosed starts the
// cooldown instead.
void InvestorManager::OnOfferTimedOut() {
    if (m_IsPanelOpen)
        return;
    StartCooldown(InvestorOfferCooldownTimeDefault);
    ActorHandler->Exit();
}

void InvestorManager::OnPanelClosed(bool wasRewarded) {
    // Only the wait after a reward is stretched for royal players: 150 * 2 = 300 seconds by
    // default, against 150 for others. A declined offer costs either of them 60.
    const float afterReward = InvestorOfferCooldownTimeAfterRV * (IsRoyal() ? k_RoyalCooldownFactor : 1);
    m_IsPanelOpen = false;
    StartCooldown(wasRewarded ? afterReward : InvestorOfferCooldownTimeDefault);
    ActorHandler->Exit();
}

// The length is set before the state changes, because the cooldown state measures its time against
// it.
void InvestorManager::StartCooldown(float seconds) {
    m_TimeInCoolDown = seconds;
    ChangeState<InvestorInCooldownState>();
}

// A town that earns nothing yet would make an offer of 0. It counts as 1000 instead, so the
// default multiplier of 7 gives 7000 and the royal 4.5 gives 4500, before the vault's multiplier.
double InvestorManager::GetMaxZoneProductionValue() {
    const double value = TownTrainSystem::Current()->GetMaxZoneProductionValue();
    return value > 0 ? value : k_EmptyTownValue;
}

// Returns 0 when the vault's chance fails. The bounds are put in order first, so 5 and 20 lead to
// Range(5, 21) whichever of them is called the minimum.
int InvestorManager::RollBackerGems() const {
    if (!VaultManager::Roll(VaultItem::Rare_InvestorGemChance))
        return 0;
    const auto [least, most] = std::minmax(m_BackerGemMin, m_BackerGemMax);
    return Random::Range(least, most + 1);
}

// Hiding the button also stops its timer, so an offer that has ended cannot time out during the
// cooldown.
void InvestorInCooldownState::OnEnter() {
    SO<InvestorManager>()->IngressUI->Hide();
}

void InvestorInCooldownState::OnLateUpdate() {
    const Ref<InvestorManager> investor = SO<InvestorManager>();
    if (investor->TimeInCurrentState() > investor->TimeInCoolDown())
        investor->ChangeState<InvestorOffering>();
}

// Reward and gems are worked out once per offer and stored before the figure enters, since a tap
// on it reads LastRewardValue. The button's action holds a copy of the same reward, so both show
// one amount even if production grows meanwhile.
void InvestorOffering::OnEnter() {
    const Ref<InvestorManager> investor = SO<InvestorManager>();
    const double multiplier = IsRoyal() ? k_RoyalAdsMultiplier : k_DefaultMultiplier;
    const double reward = InvestorManager::GetMaxZoneProductionValue() * multiplier *
                          VaultManager::MultiplierOf(VaultItem::Rare_InvestorCash);
    investor->LastRewardValue = reward;
    investor->PendingBackerGems = investor->RollBackerGems();
    investor->IngressUI->Show(reward, investor->OfferTime(), {investor, [investor] { investor->OnOfferTimedOut(); }},
                              {investor, [investor, reward] { investor->ShowPanel(reward); }});
    investor->ActorHandler->Enter();
}

} // namespace Tovak
