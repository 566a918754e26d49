/*
 * Gives each queued request a station and a truck order, then holds it in a first-in-first-out
 * line until the pile it draws from is large enough. At most one request gets a station and one
 * starts in a tick. Unlocking and milestones start production of the resources that the trucks are
 * asked for.
 */
#include "game/simulation/economy/GeneratorWithStock.h"

#include "engine/content/Fields.h"
#include "game/simulation/economy/BrainV2.h"
#include "game/simulation/economy/Truck.h"

namespace Tovak::Simulation {

REGISTER_CLASS(GeneratorWithStock);

void GeneratorWithStock::Describe(Fields& fields) {
    IGenerator::Describe(fields);
    fields.Required("m_Producer", m_Producer);
    fields("m_Resources", m_Resources);
    fields("m_Trucks", m_Trucks);
    fields("m_GeneratorStocks", m_GeneratorStocks);
}

void GeneratorWithStock::Service(std::shared_ptr<Customer> customer, std::function<void()> onDone) {
    // Until a completion has been counted, every arrival moves the mark to now, so idle time
    // before it is left out of the reported interval.
    if (m_TotalCustomerServed == 0)
        LastResourceAvailableTick = m_Tick;
    RequestQueue.push_back(
        std::make_shared<Request>(Request{.Customer = std::move(customer), .OnDone = std::move(onDone)}));
}

void GeneratorWithStock::TickUpdate(double tick) {
    IGenerator::TickUpdate(tick);
    for (const Ref<Truck>& truck : m_Trucks)
        truck->TickUpdate(tick);

    if (std::shared_ptr<Request> request = TakeQueuedWithStation()) {
        int index = 0;
        // With two stations the index runs 0, 1, 0, 1. It is separate from the station number that
        // was drawn at random.
        if (Stations.Count() > 1)
            index = lastLndex++ % Stations.Count();
        request->ResourceIndex = index;
        const auto at = static_cast<std::size_t>(index);
        m_Trucks.at(at)->RequestOrder({m_Resources.at(at)});
        WaitingForResourcesRequestQueue.push_back(request);
    }

    if (!WaitingForResourcesRequestQueue.empty()) {
        const std::shared_ptr<Request> head = WaitingForResourcesRequestQueue.front();
        const auto at = static_cast<std::size_t>(head->ResourceIndex);
        GeneratorStock& pile = *m_GeneratorStocks.at(at);
        if (pile.CurrentCapacity() > 5) {
            pile.TryConsumeFromStock(6);
            WaitingForResourcesRequestQueue.pop_front();
            // A higher speed value shortens the service here: 100 gives 12 ticks, 200 gives 6.
            StartNow(head, 1200.0f / Speed());
            // Reports the previous mark, so this must come before the mark moves to the current
            // tick.
            Brain()->ResourceConsumed(m_Resources.at(at), LastResourceAvailableTick);
            LastResourceAvailableTick = tick;
        }
    }
    CompleteRequests(true, false);
    RebuildDebugText();
}

void GeneratorWithStock::OnUnlocked() {
    for (const Ref<Truck>& truck : m_Trucks)
        truck->Initiaize(m_Tick);
    m_Producer->StartProduction(m_Resources.at(0));
    LastResourceAvailableTick = m_Tick;
}

void GeneratorWithStock::OnMilestoneAchieved() {
    // The base class adds the station before it calls this, so with two stations entry 1 starts.
    m_Producer->StartProduction(m_Resources.at(static_cast<std::size_t>(Stations.Count() - 1)));
}

} // namespace Tovak::Simulation
