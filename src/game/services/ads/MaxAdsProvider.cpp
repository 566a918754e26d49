/*
 * Starts the ad service and translates what happens to a rewarded video into calls on the ads
 * manager. Init only sends the request; loading, the interstitial provider and the other dependent
 * services begin in OnServiceAnswered. From then on the AdUnit hooks report availability, opening,
 * reward and closing to the manager, whose callbacks must be set before an ad is shown.
 */
#include "game/services/ads/MaxAdsProvider.h"

#include "engine/content/Fields.h"
#include "engine/core/World.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/MaxInterstitialAdsProvider.h"
#include "game/services/attribution/MMPManager.h"
#include "game/services/online/Stats.h"
#include "game/services/store/IAPManager.h"
#include "platform/Host.h"
#include "platform/services/Analytics.h"

namespace Tovak {

REGISTER_CLASS(MaxAdsProvider);

void MaxAdsProvider::Describe(Fields& fields) {
    fields("m_SdkKey", m_SdkKey);
    fields.Required("adUnitId", m_UnitId);
    fields("m_InterstitialProvider", m_InterstitialProvider);
}

void MaxAdsProvider::Init(Ref<AdsManager> adsManager) {
    // Stored before the request, since the answer and the ad hooks use it.
    m_AdsManager = adsManager;
    Service().Initialize(m_SdkKey, TovakSDK::UserID(),
                         Callback<const Platform::Result<>&>(this, &MaxAdsProvider::OnServiceAnswered));
}

void MaxAdsProvider::OnServiceAnswered(const Platform::Result<>& ready) {
    // After a failed start nothing below runs, so this provider loads no ads and does not start
    // attribution or the store.
    if (!ready) {
        Log::Warning("[MaxAdsProvider] The ad service did not start: {}", ready.Error);
        return;
    }
    TovakSDK::MMP->ManualInit();
    TovakSDK::IAP->ManualInit();
    StartLoading();
    // The experiment is read at this moment, once the service has answered. Outside it the
    // interstitial provider is never initialized from here.
    if (m_InterstitialProvider && ABTestManager::IS_INTERSTITIALS_AB_T1)
        m_InterstitialProvider->Init(m_AdsManager);
    World::Current().Host().Services().Gameplay.TrackAdImpressions();
}

void MaxAdsProvider::ShowRVIfAvailable(PlacementId, Action, Action, Action) {
    // When no ad is ready, nothing is reported and no callback runs.
    if (!IsAdReady())
        return;
    TovakSDK::Events->TriggerEvent(TovakEvent::Ads::AdWatchStarted, AdEventData(AdType::Rewarded));
    ShowAd();
}

bool MaxAdsProvider::IsInterstitialReady() const {
    return m_InterstitialProvider && m_InterstitialProvider->IsInterstitialReady();
}

void MaxAdsProvider::ShowInterstitialIfAvailable(PlacementId placementId) {
    if (m_InterstitialProvider)
        m_InterstitialProvider->ShowInterstitialIfAvailable(placementId);
}

void MaxAdsProvider::OnAdLoaded() {
    m_AdsManager->SetIsRVAvailable(true);
}

void MaxAdsProvider::OnAdDisplayed() {
    m_AdsManager->OnAdOpenedCallback();
}

void MaxAdsProvider::OnAdDisplayFailed() {
    // The button that asked hears of no close. This change of availability is what brings it back to life.
    m_AdsManager->SetIsRVAvailable(false);
}

void MaxAdsProvider::OnAdReceivedReward() {
    m_AdsManager->OnRVRewardedCallback();
}

void MaxAdsProvider::OnAdHidden() {
    // Availability is updated before the close callback, so code run by that callback already sees
    // whether another video is ready.
    m_AdsManager->SetIsRVAvailable(IsAdReady());
    // The callback is taken out before it is called, so it runs once, and one that it sets for a
    // following ad is not wiped.
    std::exchange(m_AdsManager->OnAdClosedCallback, nullptr)();
}

const std::string& MaxAdsProvider::CurrentPlacement() const {
    return m_AdsManager->LastPlacementId();
}

void MaxAdsProvider::PublishShown(const std::string& placement) const {
    TovakSDK::Stats->PublishRVShown(placement);
}

} // namespace Tovak
