#pragma once

#include "game/Game.h"

namespace Tovak {

// What the player earns in the course of an era. The values are in save files and never change.
NAMED_ENUM(FeatureID, ProfitBoost = 1, Missions, SpeedBoost, SagaMap, SecondaryUpgrade = 6, Gacha, Shop, FreeCash = 10,
           Investor, StarterBundle, Interstitials, Piggy, RoyalAdsFirstTimeIngress, RoyalAdsFirstTimeUpsell,
           TimeTraveller, VaultFastLane, VaultEraStart, Vault, NONE = 1000);

} // namespace Tovak
