/*
 * Reads a zone's income and upgrade price through its upgrade handler, which must be initialised
 * beforehand.
 */
#include "game/town/income/IncomeCollectionHelper.h"

#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/town/zones/IStationZone.h"

namespace Tovak::IncomeCollectionHelper {

// An income value of 50 and a profit multiplier of 3 give 150. Milestones are already part of the
// 50, as GetValue applies them.
double GetIncomeForZone(const IStationZone& stationZone, IBUpgradeManager& iBUpgradeManager) {
    return stationZone.ZoneUpgradeHandler->CurrentValueForProperty(UpgradeProperty::Income) *
           iBUpgradeManager.GetUpgradeValueForServiceCategory(stationZone.ServiceType,
                                                              UpgradeCategegory::PROFIT_MULTIPLIER);
}

double GetCostForZone(const IStationZone& stationZone) {
    return stationZone.ZoneUpgradeHandler->CostForNextUpgrade(UpgradeProperty::Income);
}

} // namespace Tovak::IncomeCollectionHelper
