#pragma once

#include "game/town/zones/IStationZone.h"

namespace Tovak {

class TrainStation;

// A zone whose stations are platforms. Each milestone offers one more of them.
class TrainStationZone : public IStationZone {
public:
    void Describe(Fields& fields) override;

    // In the order in which they open.
    std::vector<Ref<IStation>> Stations() const override;

    // Comes once, when the trains of the open stations have been built.
    virtual void Execute() {}

    // Authoring: numbers the stations' ids from the prefix.
    void SetupStations();

protected:
    // Content that lists no stations gets those below the zone, in order.
    void OnLoaded() override;

    void OnBuild() override;
    void OnInitialize() override;
    void HandleZoneUpgrade(const ZoneUpgradeInfo& upgradeInfo) override;

private:
    std::vector<Ref<TrainStation>> m_TrainStations;
    std::string m_PrefixId;
};

} // namespace Tovak
