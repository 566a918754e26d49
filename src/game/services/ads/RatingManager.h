#pragma once

#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/events/TovakEvent.h"
#include "platform/services/StoreReview.h"

namespace Tovak {

// Asks the store, once, to let the player rate the game: at the first mission claim while more than three of the era's
// missions are done. Whether the player rated is never known.
class RatingManager : public Component, public ITovakManager, public IEventsListener {
public:
    static constexpr std::string_view PayloadKey = "RatingManager_DB_Key";
    static constexpr int k_CompletedMissionsToAsk = 4;
    static constexpr double k_RequestDelaySeconds = 1;

    void Init() override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

    bool IsRatingRequested() const { return m_Payload.IsRatingRequested; }

    // Marks the prompt as asked for, saves that, and asks the store a second later. Only the first call does anything.
    void RequestRating();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Payload {
        bool IsRatingRequested = false;

        void Describe(Fields& fields);
    };

    void RequestRatingInternal();
    void LaunchReviewFlow();
    void OnFlowRequested(const Platform::Result<Platform::ReviewInfo>& answer);
    void OnFlowLaunched(const Platform::Result<>& answer);

    Payload m_Payload;
    std::optional<Platform::ReviewInfo> m_ReviewInfo;
};

} // namespace Tovak
