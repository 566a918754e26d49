#include "game/production/trucks/TransportVehicleUnlocker.h"

#include "engine/content/Fields.h"
#include "game/production/trucks/ITransportVehicle.h"
#include "game/production/trucks/TransportVehicleZone.h"
#include "game/production/warehouses/IWarehouseZone.h"
#include "game/production/warehouses/WarehouseSystem.h"
#include "game/town/economy/ZoneUpgradeHandler.h"
#include "game/town/service/TownTrainSystem.h"

namespace Tovak {

REGISTER_CLASS(TransportVehicleUnlocker);

void TransportVehicleUnlocker::Describe(Fields& fields) {
    fields("m_CoalTransportVehicles", m_CoalTransportVehicles);
    fields("m_IronTransportVehicles", m_IronTransportVehicles);
    fields("m_ResourceCTransportVehicles", m_ResourceCTransportVehicles);
}

void TransportVehicleUnlocker::Initialise(Ref<TownManager> townManager) {
    Watch(*townManager, ServiceType::Service_Goods_1, m_CoalTransportVehicles);
    Watch(*townManager, ServiceType::Service_Goods_2, m_IronTransportVehicles);
    Watch(*townManager, ServiceType::Service_Goods_3, m_ResourceCTransportVehicles);
}

void TransportVehicleUnlocker::Watch(TownManager& town, ServiceType service, Fleet& fleet) {
    if (fleet.empty()) {
        fleet = town.GetTownSystem<TransportVehicleSystem>()->TransportVehicleZone()->TransportVehicles;
        std::erase_if(fleet, [service](const auto& truck) { return truck->AssociatedServiceType() != service; });
    }

    TownTrainSystem& railway = *town.GetTownSystem<TownTrainSystem>();
    if (railway.ActiveServices().Contains(service))
        Open(fleet, 1);
    railway.OnActiveServicesUpdated.Connect(this, [service, fleet](ServiceType addedService) {
        if (addedService == service)
            Open(fleet, 1);
    });

    if (const Ref<IWarehouseZone> warehouse = town.GetTownSystem<WarehouseSystem>()->WarehouseZoneFor(service))
        warehouse->ZoneUpgradeHandler->OnUpgrade.Connect(this, [warehouse, fleet](const ZoneUpgradeInfo&) {
            Open(fleet, warehouse->GetIncome(UpgradeProperty::Capacity));
        });
}

// Part of a truck counts as one.
void TransportVehicleUnlocker::Open(const Fleet& fleet, double count) {
    for (std::size_t index = 0; index < fleet.size() && static_cast<double>(index) < count; ++index)
        fleet[index]->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
}

} // namespace Tovak
