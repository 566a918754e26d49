/*
 * Decides whether a town may be left, and which hint tells the player what is lacking. The cases
 * are tried in order: the early eras ask for one zone's level, the last era is never met, and the
 * rest need all zones at their maximum.
 */
#include "game/progression/eras/TravelRule.h"

#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/zones/IStationZone.h"

namespace Tovak {

namespace {

// Reaching the level is enough: 65 meets a rule of 65, and 64 does not. The service is returned as
// well, so that the caller can lead the player to that zone.
TravelRule ZoneLevel(const TownTrainSystem& town, ServiceType service, int level, std::string_view hintKey) {
    const bool isMet =
        town.GetStationZoneFor(service)->ZoneUpgradeHandler->CurrentLevel(UpgradeProperty::Income) >= level;
    return {isMet, hintKey, service};
}

} // namespace

TravelRule TravelRule::For(int eraIndex, const TownTrainSystem& town) {
    const int era = eraIndex + 1;
    // With the test flag set this case is skipped, and era 1 falls through to the rule of all
    // zones at the end.
    if (era == 1 && !ABTestManager::IS_FUNNEL_FIX_AB_T1)
        return ZoneLevel(town, ServiceType::Service_Passenger_3, 65,
                         "Upgrade Luxury Line to Lvl 65 to unlock next era");
    if (era == 2 && !ABTestManager::IS_FUNNEL_FIX_AB_T1)
        return ZoneLevel(town, ServiceType::Service_Passenger_3, 75,
                         "Upgrade Luxury Line to Lvl 75 to unlock next era");
    if (era == 3 && !ABTestManager::IS_ECONOMY_ITERATION_AB_T1)
        return ZoneLevel(town, ServiceType::Service_Goods_3, 100,
                         "Upgrade Cotton Farming Line to Lvl 100 to unlock next era");
    // The last era leads nowhere: its hint speaks of finishing the town, and of nothing beyond it.
    if (era >= GameLevelManagerV2::k_LastEra)
        return {false,
                town.AreAllZonesMaxed() ? "Every zone is maxed: the city is complete!"
                                        : "Max all zones to complete the last era",
                std::nullopt};
    return {town.AreAllZonesMaxed(), "Max all zones to unlock next era", std::nullopt};
}

} // namespace Tovak
