/*
 * Runs the load cycle that the kinds of ad share, and leaves their differences to virtual hooks.
 * StartLoading registers the callbacks before it asks for the first ad, so that no answer is
 * missed.
 */
#include "game/services/ads/AdUnit.h"

#include "engine/core/World.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/attribution/MMPManager.h"
#include "platform/Host.h"

namespace Tovak {

namespace {

constexpr int k_MostDoublings = 6;

} // namespace

Platform::AdService& AdUnit::Service() {
    return World::Current().Host().Services().Ads;
}

void AdUnit::StartLoading() {
    const auto on = [this](auto handler) { return [action = Action(this, handler)](const auto&) { action(); }; };

    Platform::AdCallbacks callbacks;
    callbacks.Loaded = on([this] {
        m_RetryAttempt = 0;
        OnAdLoaded();
    });
    callbacks.LoadFailed = on(&AdUnit::RetryLater);
    callbacks.Displayed = on(&AdUnit::OnAdDisplayed);
    callbacks.DisplayFailed = on([this] {
        LoadAd();
        OnAdDisplayFailed();
    });
    callbacks.ReceivedReward = on(&AdUnit::OnAdReceivedReward);
    callbacks.Hidden = on([this] {
        LoadAd();
        OnAdHidden();
    });
    // The placement is read now, because another request may have changed it by LateUpdate.
    callbacks.RevenuePaid = Callback<const AdInfoSnapshot&>(
        this, [this](const AdInfoSnapshot& ad) { m_MainThreadQueue.push_back({ad, CurrentPlacement()}); });
    Service().SetCallbacks(m_Kind, std::move(callbacks));

    m_HasStarted = true;
    LoadAd();
}

void AdUnit::RetryLater() {
    // The first failure waits 1 << 1 = 2 seconds; from the sixth on it is 1 << 6 = 64. A
    // successful load starts the count again.
    After(1 << std::min(++m_RetryAttempt, k_MostDoublings), [this] { LoadAd(); });
}

void AdUnit::LateUpdate() {
    // The queue is emptied first, so an impression added while these are published waits for the
    // next frame.
    for (const Impression& impression : std::exchange(m_MainThreadQueue, {})) {
        TovakSDK::MMP->LogAdImpression(impression.Snapshot, impression.Placement);
        PublishShown(impression.Placement);
    }
}

} // namespace Tovak
