/*
 * Reads a station zone's income and next upgrade cost straight from its upgrade handler, without
 * keeping anything, so both calls need a zone that has one.
 */
#include "game/town/zones/IncomeCollectionHelper.h"

#include "game/town/zones/IStationZone.h"

namespace Tovak::IncomeCollectionHelper {

double GetIncomeForZone(const IStationZone& stationZone, IBUpgradeManager&) {
    // TODO(IBUpgradeManager): times the service's PROFIT_MULTIPLIER
    return stationZone.ZoneUpgradeHandler->CurrentValueForProperty(UpgradeProperty::Income);
}

double GetCostForZone(const IStationZone& stationZone) {
    return stationZone.ZoneUpgradeHandler->CostForNextUpgrade(UpgradeProperty::Income);
}

} // namespace Tovak::IncomeCollectionHelper
