#pragma once

#include "game/Game.h"

namespace Tovak {

// Where an ad is shown. Reports carry the member's name.
NAMED_ENUM(PlacementId, Profitx2, WelcomeBackReward, SpeedBoost, FreeCash, SkipTime_Wheat, SkipTime_Fish,
           SkipTime_Mining, Auto_Stocking, MissionRewards, LimitedEditionTrain, FreeChest, Skip_Coal, Skip_Iron,
           Investor, ISDefault, FreeRVGems);

} // namespace Tovak
