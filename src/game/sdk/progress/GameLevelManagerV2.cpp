/*
 * Keeps the number of the current era in one database record. Init reads it, CompleteLevel raises
 * it and saves it before the completion event goes out, and the potion amounts are worked out from
 * it on demand.
 */
#include "game/sdk/progress/GameLevelManagerV2.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/services/attribution/MMPManager.h"

namespace Tovak {

REGISTER_CLASS(GameLevelManagerV2);

namespace {

constexpr float POTION_SCALING_FACTOR = 1.2f;

} // namespace

void GameLevelManagerV2::Payload::Describe(Fields& fields) {
    fields("CurrentLevelNumber", CurrentLevelNumber, Between(k_FirstEra, k_LastEra).OrNearest());
}

void GameLevelManagerV2::Init() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(PayloadKey);
}

bool GameLevelManagerV2::CompleteLevel() {
    if (CurrentLevelNumber() >= k_LastEra) {
        Log::Warning("[GameLevelManagerV2] Era {} is the last and cannot be completed.", k_LastEra);
        return false;
    }
    ++m_Payload.CurrentLevelNumber;
    TovakSDK::DB->SetPayload(PayloadKey, m_Payload);
    if (CurrentLevelNumber() == 2 && TovakSDK::MMP)
        TovakSDK::MMP->LogEra2Reached();
    TovakSDK::Events->TriggerEvent(TovakEvent::GameLevel::Complete);
    return true;
}

int GameLevelManagerV2::GetScaledPotionsForEra(int value) const {
    // The exponent is 0 in the first era, so the value stays as it is. In era 3 it is 2 and the
    // factor 1.44, so 100 potions come to about 144.
    const float factor = std::pow(POTION_SCALING_FACTOR, static_cast<float>(CurrentLevelNumber() - k_FirstEra));
    return ToInt(static_cast<float>(value) * factor);
}

} // namespace Tovak
