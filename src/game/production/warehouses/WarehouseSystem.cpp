/*
 * Maps each service to its warehouse and unlocks that warehouse once the service is active. Build
 * must run before Execute, which looks services up in the map that Build fills.
 */
#include "game/production/warehouses/WarehouseSystem.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "game/production/warehouses/IWarehouseZone.h"
#include "game/town/service/TownTrainSystem.h"

namespace Tovak {

REGISTER_CLASS(WarehouseSystem);

void WarehouseSystem::Describe(Fields& fields) {
    fields("m_WarehouseZones", m_WarehouseZones);
    fields.Required("m_TownTrainSystem", m_TownTrainSystem);
}

void WarehouseSystem::Build(Ref<TownManager>) {
    if (m_WarehouseZones.empty())
        m_WarehouseZones = Scenes::Get().FindAll<IWarehouseZone>();
    for (const Ref<IWarehouseZone>& warehouse : m_WarehouseZones)
        m_ServiceToWarehouseZoneDict.Set(warehouse->AssociatedServiceType, warehouse);
    m_TownTrainSystem->OnActiveServicesUpdated.Connect(this, &WarehouseSystem::OnActiveServicesUpdated);
}

// Covers the services that are already active; later ones arrive through the signal connected in
// Build.
void WarehouseSystem::Execute() {
    for (const ServiceType service : m_TownTrainSystem->ActiveServices())
        OnActiveServicesUpdated(service);
}

void WarehouseSystem::OnActiveServicesUpdated(ServiceType serviceType) {
    const Ref<IWarehouseZone> warehouse = WarehouseZoneFor(serviceType);
    // A service may have no warehouse, and one already unlocked is skipped so that its displays
    // don't pop in again.
    if (warehouse && !warehouse->IsUnlocked())
        warehouse->Unlock();
}

} // namespace Tovak
