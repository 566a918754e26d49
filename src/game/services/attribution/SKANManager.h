#pragma once

#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

class TenjinManager;

NAMED_ENUM(CoarseValue, Not_Sent, LOW, MEDIUM, HIGH);

// Keeps the install's conversion value: six bits that pack how many videos the player watched, what they paid and how
// far they came, and a coarse grade beside them. The pair is only stored; nothing leaves the device.
class SKANManager : public Component, public ITovakManager, public IEventsListener {
public:
    static constexpr std::string_view DB_KEY = "SKANManager_DBKey_V1";

    struct Payload {
        bool IsTutorialComplete = false;
        bool HasReachedMidGameMilestone = false;
        bool HasReachedStrongDepth = false;
        int LastSentConversionValue = -1;
        CoarseValue LastSentCoarseValue = CoarseValue::Not_Sent;

        void Describe(Fields& fields);
    };

    void Init() override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

    // No value is stored before attribution has started and said so here.
    void ManualInit(Ref<TenjinManager> tenjinManager);

    // The three steps of depth. A later one counts only together with those before it.
    void SetTutorialComplete(bool isReached) { SetDepthFlag(m_Payload.IsTutorialComplete, isReached); }
    void SetMidGameMilestone(bool isReached) { SetDepthFlag(m_Payload.HasReachedMidGameMilestone, isReached); }
    void SetStrongDepth(bool isReached) { SetDepthFlag(m_Payload.HasReachedStrongDepth, isReached); }

    // The fine value is 0 to 31 without a purchase and 32 to 63 with one.
    int CalculateFineConversionValue() const;
    CoarseValue CalculateCoarseValue() const;

    // From 0 to 7, 0 to 3 and 0 to 3.
    int GetAdEngagementBucket() const;
    int GetDepthBucket() const;
    int GetPurchaseTier() const;

    void DebugCurrentState() const;

private:
    void SetDepthFlag(bool& flag, bool isReached);
    void HandleLevelUnlocked();
    void SendConversionValue();
    void Save() const;

    Ref<TenjinManager> m_TenjinManager;
    Payload m_Payload;
};

} // namespace Tovak
