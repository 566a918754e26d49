#pragma once

#include "game/Game.h"

namespace Tovak {

// The scripted tutorials of the features. The values are in save files and never change.
NAMED_ENUM(Tutorial, None, MissionTutorial, FreeProfitTutorial, GachaUpgradeTutorial, GoodsZoneTutorial,
           SpeedBoostTutorial, ProfitBtnHightlightTutorial, SpeedBtnHightlightTutorial,
           AutomateStockingBtnHightlightTutorial, NewEraInvestmentCollectTutorial, SagaMapPassiveIncomeTutorial,
           SagaMapTravelTutorial, StarterBundleUnlockTutorial, ManagerAutomationTutorial, VaultOnboardingTutorial,
           VaultFastLaneUpsellTutorial);

} // namespace Tovak
