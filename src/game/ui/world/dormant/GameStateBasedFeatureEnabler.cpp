/*
 * Looks up the milestone for the current level, then follows it through the game data. Initialize
 * sets the starting availability, and a later update for that same milestone turns it on and
 * raises the signal.
 */
#include "game/ui/world/dormant/GameStateBasedFeatureEnabler.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"

namespace Tovak {

REGISTER_CLASS(GameStateBasedFeatureEnabler);

void GameStateBasedFeatureEnabler::Describe(Fields& fields) {
    fields.Required("m_AvailabilityDict", m_AvailabilityDict);
    fields("m_DrivesVisibility", m_DrivesVisibility);
    fields.Method("Initialize", [this] { Initialize(); });
}

void GameStateBasedFeatureEnabler::Initialize() {
    m_GameStateForAvailability = m_AvailabilityDict.At(TovakSDK::GameLevel->CurrentLevelNumber());
    TovakSDK::GameData->AddGameStateUpdateListener(m_GameStateForAvailability, this);
    SetAvailable(TovakSDK::GameData->IsGameStateActive(m_GameStateForAvailability));
}

void GameStateBasedFeatureEnabler::OnGameStateUpdate(GameStates state) {
    // Updates for other milestones must not unlock this feature.
    if (state != m_GameStateForAvailability)
        return;
    // Set before the signal, so that its handlers already see IsAvailable() as true.
    SetAvailable(true);
    OnFeatureUnlocked();
}

void GameStateBasedFeatureEnabler::SetAvailable(bool isAvailable) {
    m_IsAvailable = isAvailable;
    // Without this flag the object stays as it is, and only IsAvailable() and the signal tell of
    // the change.
    if (m_DrivesVisibility)
        Object().SetActive(isAvailable);
}

} // namespace Tovak
