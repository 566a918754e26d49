#pragma once

#include "engine/data/OrderedSet.h"
#include "game/production/trucks/ResourceOrder.h"
#include "game/town/TownManager.h"
#include "game/town/stations/IAvailabilityComponent.h"

#include <deque>

namespace Tovak {

class AvailabilityHandler;
class ITransportVehicle;
class ResourceTransportVehicle;
class TransportVehicleUnlocker;

// The town's trucks and the orders that wait for them. Twice a second, one order of each kind of goods goes to a free
// truck. Only which trucks are available is saved.
class TransportVehicleZone : public Component, public IAvailabilityManager {
public:
    static constexpr int k_MaxMergedQuantity = 6;

    // All of the scene, unless content lists some.
    std::vector<Ref<ITransportVehicle>> TransportVehicles;

    // Adds up the orders of each kind, as far as they fit on one truck. An order is never split.
    static std::vector<ResourceOrder> Merge(const std::vector<ResourceOrder>& orders);

    void Describe(Fields& fields) override;
    void Initialize(Ref<TownManager> townManager);
    void Execute();

    // Orders wait without limit, also for a kind that no truck carries.
    void RequestOrders(const std::vector<ResourceOrder>& orders);
    void AddOrderToQueue(const ResourceOrder& order) { m_ResourceOrders[order.Item].push_back(order); }

    std::string ComponentAvailabilityDBKey() const override { return "TransportVehicleZone_Key"; }
    std::vector<Ref<IAvailabilityComponent>> AvailabilityComponents() const override;

private:
    void HandleVehicleState(Ref<ResourceTransportVehicle> vehicle);
    Routine OrderFullfilRoutine();

    Ref<AvailabilityHandler> m_AvailabilityHandler;
    Ref<TransportVehicleUnlocker> m_TransportVehicleUnlocker;

    Ref<TownManager> m_TownManager;
    OrderedMap<Item::Type, std::deque<ResourceOrder>> m_ResourceOrders;
    OrderedMap<Item::Type, OrderedSet<Ref<ResourceTransportVehicle>>> m_AvailableTransportVehicleDict;
};

// Takes the truck zone through the town's phases.
class TransportVehicleSystem : public Component, public ITownSystem {
public:
    void Describe(Fields& fields) override;
    void Build(Ref<TownManager> townManager) override { m_TownManager = townManager; }
    void Initialize() override { m_TransportVehicleZone->Initialize(m_TownManager); }
    void Execute() override { m_TransportVehicleZone->Execute(); }

    Ref<Tovak::TransportVehicleZone> TransportVehicleZone() const { return m_TransportVehicleZone; }

private:
    Ref<Tovak::TransportVehicleZone> m_TransportVehicleZone;
    Ref<TownManager> m_TownManager;
};

} // namespace Tovak
