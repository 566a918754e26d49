#pragma once

#include "game/town/ServiceType.h"
#include "game/town/TownManager.h"

namespace Tovak {

class IWarehouseZone;
class TownTrainSystem;

// Knows each service's warehouse, and unlocks it when that service begins to run.
class WarehouseSystem : public Component, public ITownSystem {
public:
    void Describe(Fields& fields) override;
    void Build(Ref<TownManager> townManager) override;
    void Initialize() override {}
    void Execute() override;

    // Empty for a service that has none. Of two, the later counts.
    Ref<IWarehouseZone> WarehouseZoneFor(ServiceType serviceType) const {
        return m_ServiceToWarehouseZoneDict.GetOr(serviceType);
    }

private:
    void OnActiveServicesUpdated(ServiceType serviceType);

    std::vector<Ref<IWarehouseZone>> m_WarehouseZones; // all of the scene, unless content lists some
    Ref<TownTrainSystem> m_TownTrainSystem;

    OrderedMap<ServiceType, Ref<IWarehouseZone>> m_ServiceToWarehouseZoneDict;
};

} // namespace Tovak
