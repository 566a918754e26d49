/*
 * Carries a rating prompt from a mission claim to the store's review dialog. OnEvent checks the
 * mission count, RequestRating spends the one saved attempt and starts a delay, and then two store
 * calls follow, each answered by a callback: OnFlowRequested receives the review info and launches
 * the dialog with it, and OnFlowLaunched drops it. Failures are logged and not retried.
 */
#include "game/services/ads/RatingManager.h"

#include "engine/core/World.h"
#include "game/progression/missions/MissionManager.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "platform/Host.h"
#include "platform/services/OnlineServices.h"

namespace Tovak {

REGISTER_CLASS(RatingManager);

namespace {

Platform::StoreReview& Review() {
    return World::Current().Host().Services().Review;
}

} // namespace

void RatingManager::Payload::Describe(Fields& fields) {
    fields("IsRatingRequested", IsRatingRequested);
}

void RatingManager::Init() {
    // The flag comes from the saved payload, so an attempt spent in an earlier session still
    // blocks RequestRating.
    m_Payload = TovakSDK::DB->GetPayload<Payload>(PayloadKey);
}

void RatingManager::OnEnable() {
    TovakSDK::Events->AddListener(this, {TovakEvent::Mission::Claimed});
}

void RatingManager::OnDisable() {
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

void RatingManager::OnEvent(TovakEvent event, const IEventData&) {
    if (event != TovakEvent::Mission::Claimed)
        return;
    // Asking is never worth a fault in the claim that led to it.
    try {
        // With the limit at 4, a claim at three completed missions does nothing and one at four
        // asks. Later claims get here too and are stopped by the flag in RequestRating.
        if (TovakSDK::Missions->GetCompletedMissionsCount() >= k_CompletedMissionsToAsk)
            RequestRating();
    } catch (const std::exception& error) {
        Log::Warning("[RatingManager] The rating was not requested: {}", error.what());
    }
}

void RatingManager::RequestRating() {
    if (m_Payload.IsRatingRequested)
        return;
    // Saved before the store is asked, so that a store that refuses is not asked again.
    m_Payload.IsRatingRequested = true;
    TovakSDK::DB->SetPayload(PayloadKey, m_Payload);
    After(k_RequestDelaySeconds, [this] { RequestRatingInternal(); });
}

void RatingManager::RequestRatingInternal() {
    LaunchReviewFlow();
}

void RatingManager::LaunchReviewFlow() {
    m_ReviewInfo.reset();
    Review().RequestFlow(
        Callback<const Platform::Result<Platform::ReviewInfo>&>(this, &RatingManager::OnFlowRequested));
}

void RatingManager::OnFlowRequested(const Platform::Result<Platform::ReviewInfo>& answer) {
    if (!answer.Value) {
        Log::Warning("Review flow request failed.");
        return;
    }
    m_ReviewInfo = *answer.Value;
    Review().LaunchFlow(*m_ReviewInfo, Callback<const Platform::Result<>&>(this, &RatingManager::OnFlowLaunched));
}

void RatingManager::OnFlowLaunched(const Platform::Result<>& answer) {
    // Dropped on success and failure alike; a new attempt would have to request its own info.
    m_ReviewInfo.reset();
    if (!answer)
        Log::Warning("Launching review flow failed.");
}

} // namespace Tovak
