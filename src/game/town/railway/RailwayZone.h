#pragma once

#include "game/town/zones/IStationZone.h"

namespace Tovak {

class RailwayLineStation;

// The zone whose stations are the town's railway lines.
class RailwayZone : public IStationZone {
public:
    void Describe(Fields& fields) override;
    std::vector<Ref<IStation>> Stations() const override { return m_IStations; }

protected:
    void OnBuild() override;
    void OnInitialize() override;

    // A milestone offers its line at once, without waiting for the coins to land.
    void OnZoneUpgrade(const ZoneUpgradeInfo& upgradeInfo) override;
    bool AsksCardAtStart() const override { return false; }

private:
    std::vector<Ref<RailwayLineStation>> m_AllRailwayStations;

    std::vector<Ref<IStation>> m_IStations;
};

} // namespace Tovak
