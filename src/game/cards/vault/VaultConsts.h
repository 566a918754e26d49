/*
 * Holds the fixed numbers and card pools of the vault as compile-time constants.
 * VaultManager::ArmChanceRig copies ReinforcementForcedRolls into a card's saved windows, so a
 * change there reaches a card when it is next armed and leaves windows already saved as they are.
 */
#pragma once

#include "game/cards/vault/data/VaultItem.h"

#include <array>

namespace Tovak {

// The enum is opened inside the struct, so the pools can name cards without a prefix. The arrays
// take their length from their lists, and adding a card changes the array's type along with its
// size.
struct VaultConsts {
    using enum VaultItem;

    // What a lucky mission or milestone pays before its multiplier card.
    static constexpr int MissionBonusGems = 5;
    // VaultManager::MultiplierOf gives 1 for a card without a value, so 5 times that stays 5; with
    // a multiplier of 3 it comes to 15.
    static constexpr int MilestoneBonusGems = 5;

    // The rolls, counted from 1, that are sure to succeed after a card is unlocked or levelled.
    static constexpr std::array ReinforcementForcedRolls = {1, 3};

    // The cards of the fast-lane offer.
    static constexpr std::array FastLaneLadder3Pool = {Common_MissionRewardChance,
                                                       Common_OfflineIncome,
                                                       Common_GemMilestoneChance,
                                                       Common_ProfitBoostDuration,
                                                       Common_OfflineEarningsTime,
                                                       Rare_InvestorGemChance,
                                                       Rare_InvestorCash,
                                                       Epic_MissionGemMultiplier,
                                                       Epic_ProfitBoostValue,
                                                       Epic_MilestoneGemMultiplier,
                                                       Epic_InstantProductionResourceA,
                                                       Epic_InstantProductionResourceB};
    // Holds the twelve cards of FastLaneLadder3Pool and four more: Common_SpeedBoostDuration,
    // Rare_TruckSpeed, Epic_InstantProductionResourceC and Epic_SpeedBoostValue. The order
    // differs, so an index into one pool does not fit the other.
    static constexpr std::array FastLaneBundleAllPool = {Common_ProfitBoostDuration,
                                                         Common_SpeedBoostDuration,
                                                         Common_OfflineIncome,
                                                         Common_OfflineEarningsTime,
                                                         Common_GemMilestoneChance,
                                                         Common_MissionRewardChance,
                                                         Rare_TruckSpeed,
                                                         Rare_InvestorGemChance,
                                                         Rare_InvestorCash,
                                                         Epic_InstantProductionResourceA,
                                                         Epic_InstantProductionResourceB,
                                                         Epic_InstantProductionResourceC,
                                                         Epic_ProfitBoostValue,
                                                         Epic_SpeedBoostValue,
                                                         Epic_MissionGemMultiplier,
                                                         Epic_MilestoneGemMultiplier};
};

} // namespace Tovak
