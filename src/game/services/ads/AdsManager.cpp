/*
 * Passes requests for ads to the provider and keeps the callbacks of the latest one, where the
 * provider and the mock panel can reach them. A rewarded video goes through a wrapper that pays
 * the player, then counts and saves the watch and checks the milestones. Interstitials are not
 * counted here. Init must come before any request, since it chooses the provider.
 */
#include "game/services/ads/AdsManager.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/services/ads/IAdsProvider.h"
#include "game/services/ads/InterstitialFrequencyManager.h"
#include "game/ui/TovakProgressBar.h"

namespace Tovak {

REGISTER_CLASS(AdsManager);

namespace {

constexpr std::array k_WatchMilestones{5, 10, 15, 20, 25};

} // namespace

void AdsManager::Payload::Describe(Fields& fields) {
    fields("LifetimeAdWatches", LifetimeAdWatches, AtLeast(0));
    fields("ReachedMilestones", ReachedMilestones);
}

void AdsManager::Describe(Fields& fields) {
    fields.Required("m_MaxAdsProvider", m_MaxAdsProvider);
    fields.Required("m_InterstitialFrequencyManager", m_InterstitialFrequencyManager);
    fields("m_DummAdPanel", m_DummAdPanel);
    fields("m_DummAdProgressBar", m_DummAdProgressBar);
    fields.Method("HandleDummyAdBtnClose", [this] { HandleDummyAdBtnClose(); });
}

void AdsManager::Init() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(PayloadKey);
    // The provider is set before its Init runs, so calls it makes back into this manager already
    // find it.
    m_CurrentAdsProvider = m_MaxAdsProvider;
    m_CurrentAdsProvider->Init(this);
    m_InterstitialFrequencyManager->Init();
}

bool AdsManager::IsInitialized() const {
    return m_CurrentAdsProvider && m_CurrentAdsProvider->IsInitiailized();
}

void AdsManager::SetIsRVAvailable(bool isAvailable) {
    // Listeners hear of changes only, and the new value is already stored when they do.
    if (std::exchange(m_IsRVAvailable, isAvailable) != isAvailable)
        OnRVAvailabilityChanged(isAvailable);
}

bool AdsManager::IsInterstitialAvailable() const {
    return IsInitialized() && m_CurrentAdsProvider->IsInterstitialReady();
}

void AdsManager::ShowRVIfAvailable(PlacementId placementId, Action onAdClosed, Action onAdRewarded, Action onAdOpened) {
    BeginRequest(placementId);
    // The reward comes first, so listeners to AdWatched find it already granted. The provider gets
    // this wrapper rather than the caller's callback; otherwise the watch would not be counted.
    const auto rewardAndCount = [this, onAdRewarded = std::move(onAdRewarded)] {
        onAdRewarded();
        IncrementAdWatchCount();
    };
    OnRVRewardedCallback = {this, rewardAndCount};
    OnAdClosedCallback = onAdClosed;
    OnAdOpenedCallback = onAdOpened;
    m_CurrentAdsProvider->ShowRVIfAvailable(placementId, std::move(onAdClosed), OnRVRewardedCallback,
                                            std::move(onAdOpened));
}

void AdsManager::ShowInterstitialIfAvailable(PlacementId placementId, Action onAdClosed, Action onAdOpened) {
    BeginRequest(placementId);
    OnInterstitialClosedCallback = std::move(onAdClosed);
    OnInterstitialOpenedCallback = std::move(onAdOpened);
    m_CurrentAdsProvider->ShowInterstitialIfAvailable(placementId);
}

void AdsManager::BeginRequest(PlacementId placementId) {
    // Both kinds are cleared, so a callback of an earlier request can't be called for this one.
    OnAdClosedCallback = OnAdOpenedCallback = OnRVRewardedCallback = nullptr;
    OnInterstitialClosedCallback = OnInterstitialOpenedCallback = nullptr;
    m_LastPlacementId = EnumName(placementId);
}

void AdsManager::IncrementAdWatchCount() {
    ++m_Payload.LifetimeAdWatches;
    // Saved before the event, so a listener that reads the payload sees the new count.
    TovakSDK::DB->SetPayload(PayloadKey, m_Payload);
    TovakSDK::Events->TriggerEvent(TovakEvent::Ads::AdWatched);
    CheckAndTriggerMilestones();
}

void AdsManager::CheckAndTriggerMilestones() {
    for (const int milestone : k_WatchMilestones) {
        // The order of the tests matters: Add records the milestone, so it may run only once the
        // count is reached. It fails for one already recorded, which keeps a milestone from being
        // announced twice. A count of 12 with nothing recorded announces 5 and then 10.
        if (m_Payload.LifetimeAdWatches < milestone || !m_Payload.ReachedMilestones.Add(milestone))
            continue;
        TovakSDK::DB->SetPayload(PayloadKey, m_Payload);
        TovakSDK::Events->TriggerEvent(TovakEvent::Ads::AdWatchMilestoneReached, AdWatchMilestoneEventData(milestone));
        Log::Info("AdsManager: Ad milestone reached - {0} ads watched", milestone);
    }
}

void AdsManager::HandleDummyAdBtnClose() {
    if (m_DummAdProgressBar)
        m_DummAdProgressBar->StopProgress();
    if (m_DummAdPanel)
        m_DummAdPanel->SetActive(false);
    // BeginRequest leaves at most one of these two set, so calling both closes whichever kind was
    // asked for last. This relies on an empty Action being harmless to call.
    OnAdClosedCallback();
    OnInterstitialClosedCallback();
}

} // namespace Tovak
