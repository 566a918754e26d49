#pragma once

#include "game/services/ads/PlacementId.h"

namespace Tovak {

class AdsManager;

// A source of ads. It reports through the facade: it sets IsRVAvailable there and calls the callbacks kept there.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    virtual void Init(Ref<AdsManager> adsManager) = 0;
    virtual bool IsInitiailized() const = 0;

    virtual void ShowRVIfAvailable(PlacementId placementId, Action onAdClosed, Action onAdRewarded,
                                   Action onAdOpened) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitialIfAvailable(PlacementId placementId) = 0;
};

} // namespace Tovak
