#pragma once

#include "game/services/ads/AdUnit.h"
#include "game/services/ads/IAdsProvider.h"

namespace Tovak {

class MaxInterstitialAdsProvider;

// Starts the ad service and supplies its rewarded videos. Attribution and the store wait for it: they are started
// here, when the service is ready.
class MaxAdsProvider : public AdUnit, public IAdsProvider {
public:
    MaxAdsProvider() : AdUnit(Platform::AdKind::Rewarded) {}

    void Describe(Fields& fields) override;
    void Init(Ref<AdsManager> adsManager) override;
    bool IsInitiailized() const override { return HasStarted(); }

    // It calls the callbacks that the facade keeps, not these.
    void ShowRVIfAvailable(PlacementId placementId, Action onAdClosed, Action onAdRewarded, Action onAdOpened) override;

    bool IsInterstitialReady() const override;
    void ShowInterstitialIfAvailable(PlacementId placementId) override;

private:
    void OnServiceAnswered(const Platform::Result<>& ready);

    void OnAdLoaded() override;
    void OnAdDisplayed() override;
    void OnAdDisplayFailed() override;
    void OnAdReceivedReward() override;
    void OnAdHidden() override;
    const std::string& CurrentPlacement() const override;
    void PublishShown(const std::string& placement) const override;

    std::string m_SdkKey;
    Ref<MaxInterstitialAdsProvider> m_InterstitialProvider;
};

} // namespace Tovak
