/*
 * Pairs waiting orders with waiting trucks, kind by kind. Initialize collects the vehicles and
 * listens to the state of the resource trucks, so that m_AvailableTransportVehicleDict follows
 * their changes, while RequestOrders and AddOrderToQueue fill m_ResourceOrders. The routine that
 * Execute starts reads both maps. Initialize has to run before Execute, which passes on the town
 * manager stored there.
 */
#include "game/production/trucks/TransportVehicleZone.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "game/production/trucks/ResourceTransportVehicle.h"
#include "game/production/trucks/TransportVehicleUnlocker.h"
#include "game/production/trucks/TruckStates.h"
#include "game/town/stations/AvailabilityHandler.h"

namespace Tovak {

REGISTER_CLASS(TransportVehicleZone);
REGISTER_CLASS(TransportVehicleSystem);

namespace {

constexpr double k_DispatchSeconds = 0.5;

} // namespace

void TransportVehicleZone::Describe(Fields& fields) {
    fields.Required("m_AvailabilityHandler", m_AvailabilityHandler);
    fields.Required("m_TransportVehicleUnlocker", m_TransportVehicleUnlocker);
    fields("TransportVehicles", TransportVehicles);
}

void TransportVehicleZone::Initialize(Ref<TownManager> townManager) {
    m_TownManager = townManager;
    if (TransportVehicles.empty())
        TransportVehicles = Scenes::Get().FindAll<ITransportVehicle>();
    for (const Ref<ITransportVehicle>& vehicle : TransportVehicles)
        vehicle->Build(townManager);
    m_AvailabilityHandler->ManageAvailability();

    for (const Ref<ITransportVehicle>& vehicle : TransportVehicles) {
        vehicle->Initialize(townManager);
        // Other vehicle types are built and initialised as well, but only resource trucks are
        // tracked for orders.
        if (const Ref<ResourceTransportVehicle> truck = vehicle.As<ResourceTransportVehicle>())
            truck->OnStateChange.Connect(this, [this, truck](auto&&...) { HandleVehicleState(truck); });
    }
}

void TransportVehicleZone::Execute() {
    m_TransportVehicleUnlocker->Initialise(m_TownManager);
    StartRoutine(OrderFullfilRoutine());
}

std::vector<Ref<IAvailabilityComponent>> TransportVehicleZone::AvailabilityComponents() const {
    return {TransportVehicles.begin(), TransportVehicles.end()};
}

// Fills loads in the order given and looks only at the last load of a kind. With a limit of 6,
// orders of 2, 3, 2 and 4 become 5 and 6: the second 2 would make 7, so it opens a new load, which
// the 4 then fills.
std::vector<ResourceOrder> TransportVehicleZone::Merge(const std::vector<ResourceOrder>& orders) {
    OrderedMap<Item::Type, std::vector<int>> loadsByKind;
    for (const ResourceOrder& order : orders) {
        std::vector<int>& loads = loadsByKind[order.Item];
        // Subtracting from the limit keeps a large quantity from overflowing the sum. An order of
        // 9 gets a load to itself, and as 6 - 9 is -3, a following order of 1 opens another.
        if (loads.empty() || order.Quantity > k_MaxMergedQuantity - loads.back())
            loads.push_back(0);
        loads.back() += order.Quantity;
    }

    std::vector<ResourceOrder> merged;
    for (const auto& [kind, loads] : loadsByKind)
        for (const int quantity : loads)
            merged.push_back({kind, quantity});
    return merged;
}

void TransportVehicleZone::RequestOrders(const std::vector<ResourceOrder>& orders) {
    for (const ResourceOrder& order : Merge(orders))
        AddOrderToQueue(order);
}

void TransportVehicleZone::HandleVehicleState(Ref<ResourceTransportVehicle> vehicle) {
    // The set is picked by the item the truck reports now, so a truck leaves the set it joined
    // only if that item is unchanged.
    auto& freeTrucks = m_AvailableTransportVehicleDict[vehicle->TransportingItem()];
    if (vehicle->CurrentState().Is<TruckWaitingForOrder>())
        freeTrucks.Add(vehicle);
    else
        freeTrucks.Remove(vehicle);
}

Routine TransportVehicleZone::OrderFullfilRoutine() {
    while (true) {
        for (auto& [kind, queue] : m_ResourceOrders) {
            const auto& freeTrucks = m_AvailableTransportVehicleDict[kind];
            if (queue.empty() || freeTrucks.IsEmpty())
                continue;
            // The truck is not taken out of the set here; HandleVehicleState does that when its
            // state changes.
            freeTrucks.At(0)->DeliveryOrderFor(queue.front().Quantity);
            queue.pop_front();
        }
        co_await Seconds(k_DispatchSeconds);
    }
}

void TransportVehicleSystem::Describe(Fields& fields) {
    fields.Required("m_TransportVehicleZone", m_TransportVehicleZone);
}

} // namespace Tovak
