/*
 * Paces interstitials with a state machine: a cooldown runs to a deadline, then comes a one-time
 * offer of no-ads or the ad itself, and the closed ad starts the next cooldown. The states only
 * decide when to move on; the delivery is a routine of the manager that waits for an ad, counts
 * down and shows it. Events can break in at any point, so each delivery has a number that its
 * callbacks check before they act. Owning no-ads ends the cycle, and is checked again at each step
 * because it can change during a wait.
 */
#include "game/services/ads/InterstitialFrequencyManager.h"

#include "engine/content/Fields.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/InterstitialRewardUI.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPUI.h"

namespace Tovak {

REGISTER_CLASS(InterstitialFrequencyManager);

void InterstitialFrequencyManager::Payload::Describe(Fields& fields) {
    fields("IsNoAdsLiteOfferedOnce", IsNoAdsLiteOfferedOnce);
}

void InterstitialFrequencyManager::Describe(Fields& fields) {
    StateMachine::Describe(fields);
    fields.Required("m_InterstitialRewardUI", m_InterstitialRewardUI);
}

StateMap InterstitialFrequencyManager::CreateStates() {
    return MakeStates<InterstitialFrequencyManagerIdle, InterstitialFrequencyManagerInCooldown,
                      InterstitialFrequencyManagerDeliverAd, InterstitialFrequencyManagerOfferingNoAdsChoice,
                      InterstitialFrequencyManagerPaused>();
}

void InterstitialFrequencyManager::Init() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(PayloadKey);
    // The other events are added in Initialize, so until the cycle is on, only the lock of the
    // test values gets through to OnEvent.
    TovakSDK::Events->AddListener(this, {TovakEvent::ABTest::ABTestValuesLocked});
    InitializeStateBehaviour();
    ChangeState<InterstitialFrequencyManagerIdle>();
}

void InterstitialFrequencyManager::EnableFeature() {
    Initialize();
}

void InterstitialFrequencyManager::Initialize() {
    // Both the lock of the test values and EnableFeature lead here, in either order. A call that
    // comes too early changes nothing, so a later one can still succeed; after a success, further
    // calls return here and don't add the listeners twice.
    if (!ABTestManager::IS_INTERSTITIALS_AB_T1 || IsNoAdsOwned() ||
        !TovakSDK::Features->IsUnlocked(FeatureID::Interstitials) || m_IsInitialized)
        return;
    m_CooldownTime = TovakSDK::ABTest->GetTunableValue<double>(ABTunables::Interstitial_CoolDown);
    m_IsInitialized = true;
    TovakSDK::Events->AddListener(this, {TovakEvent::Ads::AdWatched, TovakEvent::Ads::AdWatchStarted,
                                         TovakEvent::IAP::ProductPurchased, TovakEvent::IAP::NoAdsOfferPanelClosed,
                                         TovakEvent::IAP::NoAdsUpsellChoiceSelected});
    StartAdDelivery();
}

void InterstitialFrequencyManager::StartAdDelivery() {
    // The deadline is set before the state changes, since the cooldown state compares against it
    // in its late update.
    NextAdDeliveryTime = DateTime::Now().AddSeconds(m_CooldownTime);
    ChangeState<InterstitialFrequencyManagerInCooldown>();
}

void InterstitialFrequencyManager::DeliverAd() {
    StopAdDelivery();
    m_DeliverAdRoutine = StartRoutine(AdDeliveryRoutine());
}

void InterstitialFrequencyManager::StopAdDelivery() {
    m_DeliverAdRoutine.Stop();
    // A callback of the delivery that was stopped must not count for the next.
    ++m_Delivery;
}

bool InterstitialFrequencyManager::IsNoAdsOwned() {
    // Without a store nothing counts as owned.
    return TovakSDK::IAP && TovakSDK::IAP->IS_NO_ADS_ACQUIRED;
}

Routine InterstitialFrequencyManager::AdDeliveryRoutine() {
    // A copy of the number, because m_Delivery moves on as soon as this delivery is stopped. The
    // callbacks below compare the two.
    const int delivery = m_Delivery;
    // Waiting comes before the countdown, so the player sees no countdown while there is no ad to
    // follow it.
    while (!TovakSDK::Ads->IsInterstitialAvailable())
        co_await Seconds(k_AvailabilityPollSeconds);

    // Cleared before the countdown starts, or the end of an earlier one would let this delivery
    // through at once.
    m_IsCountdownComplete = false;
    m_InterstitialRewardUI->StartCountdown({this, [this, delivery] {
                                                if (delivery == m_Delivery)
                                                    m_IsCountdownComplete = true;
                                            }});
    co_await Until([this] { return m_IsCountdownComplete; });

    // No-ads may have been bought while the routine waited, and the ad may have gone since it was reported.
    if (IsNoAdsOwned()) {
        ChangeState<InterstitialFrequencyManagerIdle>();
        co_return;
    }
    // The player waits out a whole new cooldown here, rather than seeing a second countdown right
    // after the first.
    if (!TovakSDK::Ads->IsInterstitialAvailable()) {
        StartAdDelivery();
        co_return;
    }
    // Reset before the request, because the ad may report that it opened while the call is still
    // running.
    m_IsAdOpened = false;
    const auto isThisDelivery = [this, delivery] { return delivery == m_Delivery; };
    TovakSDK::Ads->ShowInterstitialIfAvailable(PlacementId::ISDefault,
                                               {this,
                                                [this, isThisDelivery] {
                                                    if (isThisDelivery())
                                                        OnInterstitialClosed();
                                                }},
                                               {this, [this, isThisDelivery] {
                                                    if (isThisDelivery())
                                                        m_IsAdOpened = true;
                                                }});
    // An ad that failed to show, or of which nothing is heard, would otherwise hold the cycle for the rest of the run.
    co_await RealSeconds(k_ShowPatienceSeconds);
    // An ad that opened and is still on screen passes this test: the routine ends, but the number
    // stays valid, so its close callback still counts. For one that did not open, StopAdDelivery
    // retires the number, and a late open or close is ignored.
    if (!m_IsAdOpened) {
        Log::Warning("[InterstitialFrequencyManager] The interstitial did not show; the next comes after a cooldown.");
        StopAdDelivery();
        StartAdDelivery();
    }
}

void InterstitialFrequencyManager::OnInterstitialClosed() {
    // Stopping first ends the patience wait and retires the number, so a second close report of
    // the same ad gives no second reward. The new cooldown is counted from the close, not from the
    // opening.
    StopAdDelivery();
    m_InterstitialRewardUI->StartRewardRolling();
    StartAdDelivery();
    TovakSDK::IAP->UI()->ShowIngress_NoAdsOffer();
}

void InterstitialFrequencyManager::OnEvent(TovakEvent event, const IEventData& data) {
    if (event == TovakEvent::ABTest::ABTestValuesLocked) {
        Initialize();
    } else if (event == TovakEvent::Ads::AdWatched || event == TovakEvent::Ads::AdWatchStarted) {
        // The wait starts over in full: with a cooldown of 60 seconds, an interstitial that was 5
        // seconds away is now 60 away.
        StopAdDelivery();
        m_InterstitialRewardUI->HideCountdown();
        m_InterstitialRewardUI->HideRewardPanel();
        // An owner of no-ads stays out of the cycle, where the next deadline would offer no-ads once more.
        if (!IsNoAdsOwned())
            StartAdDelivery();
    } else if (event == TovakEvent::IAP::ProductPurchased) {
        // Whatever brought no-ads with it ends the pacing, and a countdown already under way with it.
        if (IsNoAdsOwned()) {
            StopAdDelivery();
            m_InterstitialRewardUI->HideCountdown();
            ChangeState<InterstitialFrequencyManagerIdle>();
        }
    } else if (CurrentState().Is<InterstitialFrequencyManagerOfferingNoAdsChoice>()) {
        // The cast gives null for the other event's data, so the choice is read only where there
        // is one. A purchase that already moved the machine to idle doesn't get here, so closing
        // the panel afterwards brings no ad.
        const auto* choice = dynamic_cast<const NoAdsUpsellChoiceSelectedEventData*>(&data);
        if (event == TovakEvent::IAP::NoAdsOfferPanelClosed || (choice && choice->IsWatchAdsSelected))
            ChangeState<InterstitialFrequencyManagerDeliverAd>();
    }
}

void InterstitialFrequencyManager::OnApplicationPause(bool isPaused) {
    if (!m_IsInitialized || !CurrentState())
        return;
    // Only a cooldown is paused. A delivery under way or an open offer keeps its state.
    if (isPaused && CurrentState().Is<InterstitialFrequencyManagerInCooldown>()) {
        m_PauseStartTime = DateTime::Now();
        ChangeState<InterstitialFrequencyManagerPaused>();
    } else if (!isPaused && CurrentState().Is<InterstitialFrequencyManagerPaused>() && m_PauseStartTime) {
        // The deadline moves by the time spent away: with 20 seconds left and a pause of 300, 20
        // are still left. It must move before the state changes, or the cooldown would find it
        // already past.
        NextAdDeliveryTime += DateTime::Now() - *m_PauseStartTime;
        m_PauseStartTime.reset();
        ChangeState<InterstitialFrequencyManagerInCooldown>();
    }
}

void InterstitialFrequencyManager::OnDestroy() {
    // The event hub may already be gone when the game shuts down.
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

void InterstitialFrequencyManager::SavePayload() const {
    TovakSDK::DB->SetPayload(PayloadKey, m_Payload);
}

void InterstitialFrequencyManagerInCooldown::OnLateUpdate() {
    const Ref<InterstitialFrequencyManager> manager = SO<InterstitialFrequencyManager>();
    if (DateTime::Now() < manager->NextAdDeliveryTime)
        return;
    // Ownership comes first, so an owner gets neither the offer nor an ad. The offer comes at the
    // first deadline only; once it is recorded in the payload, each later deadline goes straight
    // to the ad.
    if (InterstitialFrequencyManager::IsNoAdsOwned())
        manager->ChangeState<InterstitialFrequencyManagerIdle>();
    else if (manager->GetPayload().IsNoAdsLiteOfferedOnce)
        manager->ChangeState<InterstitialFrequencyManagerDeliverAd>();
    else
        manager->ChangeState<InterstitialFrequencyManagerOfferingNoAdsChoice>();
}

void InterstitialFrequencyManagerDeliverAd::OnEnter() {
    // No-ads may have been bought in the offer that led here, so it is checked once more before a
    // routine starts.
    if (!InterstitialFrequencyManager::IsNoAdsOwned())
        SO<InterstitialFrequencyManager>()->DeliverAd();
}

void InterstitialFrequencyManagerOfferingNoAdsChoice::OnEnter() {
    const Ref<InterstitialFrequencyManager> manager = SO<InterstitialFrequencyManager>();
    // Recorded and saved before the panel opens, so the offer counts as made even if the game is
    // closed while it is showing.
    manager->m_Payload.IsNoAdsLiteOfferedOnce = true;
    manager->SavePayload();
    TovakSDK::IAP->UI()->ShowPanel_UpsellNoAds();
}

} // namespace Tovak
