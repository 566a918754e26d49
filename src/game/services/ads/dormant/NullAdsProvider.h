#pragma once

#include "game/services/ads/IAdsProvider.h"

namespace Tovak {

// A provider without ads: it is ready at once, and a video that is asked for closes on the spot.
class NullAdsProvider : public Component, public IAdsProvider {
public:
    void Init(Ref<AdsManager>) override {}
    bool IsInitiailized() const override { return true; }

    void ShowRVIfAvailable(PlacementId, Action onAdClosed, Action, Action) override { onAdClosed(); }

    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitialIfAvailable(PlacementId) override {}
};

// The same for a network that was never connected, so it never becomes ready.
class ZumikaAdsProvider : public NullAdsProvider {
public:
    bool IsInitiailized() const override { return false; }
};

} // namespace Tovak
