#pragma once

#include "game/services/ads/AdUnit.h"
#include "game/services/ads/PlacementId.h"

namespace Tovak {

// Supplies the ads that interrupt play. It is started only for players in that experiment.
class MaxInterstitialAdsProvider : public AdUnit {
public:
    MaxInterstitialAdsProvider() : AdUnit(Platform::AdKind::Interstitial) {}

    void Describe(Fields& fields) override;

    // The ad service must be ready.
    void Init(Ref<AdsManager> adsManager);

    bool IsInterstitialReady() const { return IsAdReady(); }
    void ShowInterstitialIfAvailable(PlacementId placementId);

private:
    void OnAdDisplayed() override;
    void OnAdHidden() override;
    const std::string& CurrentPlacement() const override { return m_LastPlacementId; }
    void PublishShown(const std::string& placement) const override;

    std::string m_LastPlacementId;
};

} // namespace Tovak
