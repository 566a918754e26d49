#pragma once

#include "engine/data/OrderedSet.h"
#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/services/ads/PlacementId.h"

namespace Tovak {

class IAdsProvider;
class InterstitialFrequencyManager;
class TovakProgressBar;

NAMED_ENUM(AdType, Rewarded, Interstitial);

// Of Ads::AdWatchStarted.
struct AdEventData : IEventData {
    explicit AdEventData(AdType type) : Type(type) {}

    AdType Type;
};

// Of Ads::AdWatchMilestoneReached.
struct AdWatchMilestoneEventData : IEventData {
    explicit AdWatchMilestoneEventData(int adCount) : AdCount(adCount) {}

    int AdCount;
};

// The one way to show an ad. It also counts the videos that were watched to their reward.
class AdsManager : public Component, public ITovakManager {
public:
    static constexpr std::string_view PayloadKey = "AdsManager_DBKey_V1";

    void Describe(Fields& fields) override;
    void Init() override;
    bool IsInitialized() const override;

    // Whether an ad is loaded. Only the provider sets it.
    bool IsRVAvailable() const { return IsInitialized() && m_IsRVAvailable; }
    void SetIsRVAvailable(bool isAvailable);
    Signal<bool> OnRVAvailabilityChanged;
    bool IsInterstitialAvailable() const;

    // Without a loaded ad nothing happens and no callback runs. Reward and close may come in either order, or alone.
    void ShowRVIfAvailable(PlacementId placementId, Action onAdClosed, Action onAdRewarded, Action onAdOpened = {});
    void ShowInterstitialIfAvailable(PlacementId placementId, Action onAdClosed, Action onAdOpened = {});

    // When interstitials come.
    Ref<Tovak::InterstitialFrequencyManager> InterstitialFrequencyManager() const {
        return m_InterstitialFrequencyManager;
    }

    const std::string& LastPlacementId() const { return m_LastPlacementId; }
    int GetLifetimeAdWatches() const { return m_Payload.LifetimeAdWatches; }

    // Closes the mock ad panel that content may set up, as if an ad had ended.
    void HandleDummyAdBtnClose();

    // The callbacks of the latest request, for the provider to call.
    Action OnAdClosedCallback;
    Action OnRVRewardedCallback;
    Action OnAdOpenedCallback;
    Action OnInterstitialClosedCallback;
    Action OnInterstitialOpenedCallback;

private:
    struct Payload {
        int LifetimeAdWatches = 0;
        OrderedSet<int> ReachedMilestones;

        void Describe(Fields& fields);
    };

    void BeginRequest(PlacementId placementId);
    void IncrementAdWatchCount();
    void CheckAndTriggerMilestones();

    Ref<IAdsProvider> m_MaxAdsProvider;
    Ref<Tovak::InterstitialFrequencyManager> m_InterstitialFrequencyManager;
    Ref<GameObject> m_DummAdPanel;
    Ref<TovakProgressBar> m_DummAdProgressBar;

    Payload m_Payload;
    Ref<IAdsProvider> m_CurrentAdsProvider;
    bool m_IsRVAvailable = false;
    std::string m_LastPlacementId;
};

} // namespace Tovak
