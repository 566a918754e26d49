/*
 * Connects the fleets of three goods services to the events that open their trucks. Initialise
 * calls Watch once for each service: the first truck opens at once or when the service is added,
 * and the rest on warehouse upgrades. Trucks are opened here, not closed, and opening one again
 * changes nothing, so the handlers may fire repeatedly.
 */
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
        // The copy keeps the zone's order, which decides which truck opens first, and the filter
        // works on the copy and not on the zone's list.
        fleet = town.GetTownSystem<TransportVehicleSystem>()->TransportVehicleZone()->TransportVehicles;
        std::erase_if(fleet, [service](const auto& truck) { return truck->AssociatedServiceType() != service; });
    }

    TownTrainSystem& railway = *town.GetTownSystem<TownTrainSystem>();
    // Every goods line that is open has its first truck, so that a lost record cannot leave one without.
    if (railway.ActiveServices().Contains(service))
        OpenFirst(fleet);
    // The handler holds its own copy of the fleet, so later changes to the member list do not
    // reach it.
    railway.OnActiveServicesUpdated.Connect(this, [service, fleet](ServiceType addedService) {
        if (addedService == service)
            OpenFirst(fleet);
    });

    if (const Ref<IWarehouseZone> warehouse = town.GetTownSystem<WarehouseSystem>()->WarehouseZoneFor(service))
        warehouse->ZoneUpgradeHandler->OnUpgrade.Connect(this, [warehouse, fleet](const ZoneUpgradeInfo&) {
            OpenMore(fleet, warehouse->GetIncome(UpgradeProperty::Capacity));
        });
}

void TransportVehicleUnlocker::OpenFirst(const Fleet& fleet) {
    if (!fleet.empty())
        fleet.front()->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
}

// The first truck comes with the line, not with the warehouse. Part of a truck counts as one.
void TransportVehicleUnlocker::OpenMore(const Fleet& fleet, double count) {
    // A count of 2.5 opens indexes 1 and 2, so three trucks are open with the first; a count of 1
    // or less opens none here.
    for (std::size_t index = 1; index < fleet.size() && static_cast<double>(index) < count; ++index)
        fleet[index]->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
}

} // namespace Tovak
