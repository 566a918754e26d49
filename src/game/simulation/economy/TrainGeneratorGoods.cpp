/*
 * Runs trains that need both a waiting request with a station and six goods in the warehouse. Each
 * tick sets the capacity, harvests, fills the warehouse, starts at most one run and completes
 * finished ones, so goods harvested in a tick can leave in that same tick.
 */
#include "game/simulation/economy/TrainGeneratorGoods.h"

#include "engine/content/Fields.h"

#include <cmath>

namespace Tovak::Simulation {

REGISTER_CLASS(TrainGeneratorGoods);

void TrainGeneratorGoods::Describe(Fields& fields) {
    IGenerator::Describe(fields);
    fields("m_HarvestGoodsEvery", m_HarvestGoodsEvery);
    fields("m_HarvestQuantity", m_HarvestQuantity);
}

void TrainGeneratorGoods::Service(std::shared_ptr<Customer> customer, std::function<void()> onDone) {
    RequestQueue.push_back(
        std::make_shared<Request>(Request{.Customer = std::move(customer), .OnDone = std::move(onDone)}));
}

void TrainGeneratorGoods::TickUpdate(double tick) {
    IGenerator::TickUpdate(tick);
    WarehouseCapacity = 6 * (MilestonesAchieved() + 1);
    if (std::fmod(tick, static_cast<double>(m_HarvestGoodsEvery)) == 0)
        HarvestedGoods = m_HarvestQuantity;
    if (HarvestedGoods > 0 && CurrentWarehouseCapacity < WarehouseCapacity) {
        // Only what fits is moved. With capacity 6, an empty warehouse and 12 harvested, 6 go in
        // and 6 wait until a run makes room.
        const int room = WarehouseCapacity - CurrentWarehouseCapacity;
        if (room < HarvestedGoods) {
            CurrentWarehouseCapacity = WarehouseCapacity;
            HarvestedGoods -= room;
        } else {
            CurrentWarehouseCapacity += HarvestedGoods;
            HarvestedGoods = 0;
        }
    }
    // The goods are checked before a request is taken, so no request leaves the queue for a run
    // that can't be loaded.
    if (CurrentWarehouseCapacity > 5)
        if (std::shared_ptr<Request> request = TakeQueuedWithStation()) {
            StartNow(request, 1200.0f / Speed());
            CurrentWarehouseCapacity -= 6;
        }
    CompleteRequests(true, false);
}

} // namespace Tovak::Simulation
