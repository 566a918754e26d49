/*
 * Passes the first train to the ride's controller and picks the entry point from the saved income
 * states, so a restart between the two collections doesn't repeat the ride.
 */
#include "game/tutorials/first_ride/TownFTUEManager.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameData.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/tutorials/first_ride/ActiveFTUEController.h"

namespace Tovak {

REGISTER_CLASS(TownFTUEManager);

void TownFTUEManager::Describe(Fields& fields) {
    fields("m_ActiveFTUEController", m_ActiveFTUEController);
}

void TownFTUEManager::SetFirstTrain(Ref<TownTrainV2> trainV2) {
    // The controller isn't a required field, so it is tested before use. The level is asked for
    // only when the experiment is on.
    if (!ABTestManager::IS_ACTIVE_FTUE_AB_T1 || !m_ActiveFTUEController ||
        TovakSDK::GameLevel->CurrentLevelNumber() > 1)
        return;
    if (!TovakSDK::GameData->IsGameStateActive(GameStates::FirstIncomeCollected))
        m_ActiveFTUEController->Prepare(trainV2);
    else if (!TovakSDK::GameData->IsGameStateActive(GameStates::SecondIncomeCollected))
        m_ActiveFTUEController->ResumeWaitingForSecondIncome(trainV2);
}

} // namespace Tovak
