/*
 * Loads and shows interstitials, and passes their opening and closing to the one-time callbacks
 * kept by the ads manager. Unlike the rewarded provider it does not push availability to the
 * manager; callers ask IsInterstitialReady.
 */
#include "game/services/ads/MaxInterstitialAdsProvider.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/online/Stats.h"

namespace Tovak {

REGISTER_CLASS(MaxInterstitialAdsProvider);

void MaxInterstitialAdsProvider::Describe(Fields& fields) {
    fields.Required("interstitialAdUnitId", m_UnitId);
}

void MaxInterstitialAdsProvider::Init(Ref<AdsManager> adsManager) {
    m_AdsManager = adsManager;
    StartLoading();
}

void MaxInterstitialAdsProvider::ShowInterstitialIfAvailable(PlacementId placementId) {
    if (!IsAdReady())
        return;
    // Set before showing, so that CurrentPlacement already names this ad, for example ISDefault.
    m_LastPlacementId = EnumName(placementId);
    ShowAd();
}

void MaxInterstitialAdsProvider::OnAdDisplayed() {
    // Cleared before the call, so an opening callback serves one ad and must be set again for the
    // next.
    std::exchange(m_AdsManager->OnInterstitialOpenedCallback, nullptr)();
}

void MaxInterstitialAdsProvider::OnAdHidden() {
    std::exchange(m_AdsManager->OnInterstitialClosedCallback, nullptr)();
}

// The placement is dropped: interstitials are reported without it.
void MaxInterstitialAdsProvider::PublishShown(const std::string&) const {
    TovakSDK::Stats->PublishInterstitialShown();
}

} // namespace Tovak
