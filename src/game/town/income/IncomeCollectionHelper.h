#pragma once

namespace Tovak {

class IBUpgradeManager;
class IStationZone;

// The figures of a zone that rewards and income totals start from.
namespace IncomeCollectionHelper {

// Its income value times its service's profit multiplier, without card or boost.
double GetIncomeForZone(const IStationZone& stationZone, IBUpgradeManager& iBUpgradeManager);

// The price of its next income upgrade.
double GetCostForZone(const IStationZone& stationZone);

} // namespace IncomeCollectionHelper

} // namespace Tovak
