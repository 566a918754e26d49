#pragma once

#include "engine/data/OrderedSet.h"
#include "game/Game.h"

namespace Tovak {

// The boost cards. Durations are in seconds, the offline time in minutes, chances and instant production in percent,
// and the rest are multipliers. Nothing reads cards 50, 100 and 101. The values are in save files and never change.
NAMED_ENUM(VaultItem, Common_ProfitBoostDuration = 1, Common_SpeedBoostDuration = 3, Common_OfflineIncome,
           Common_OfflineEarningsTime, Common_GemMilestoneChance, Common_MissionRewardChance, Rare_TruckSpeed = 50,
           Rare_InvestorGemChance, Rare_InvestorCash, Epic_NewLevelSeedMoney = 100, Epic_ProductionTimeUplift,
           Epic_InstantProductionResourceA, Epic_InstantProductionResourceB, Epic_InstantProductionResourceC,
           Epic_ProfitBoostValue, Epic_SpeedBoostValue, Epic_MissionGemMultiplier, Epic_MilestoneGemMultiplier,
           NONE = 1000);

NAMED_ENUM(VaultRarity, Common, Rare, Epic);
NAMED_ENUM(VaultCategory, Income, Speed, Capacity, Passive, Special);

using VaultItemSet = OrderedSet<VaultItem>;

} // namespace Tovak
