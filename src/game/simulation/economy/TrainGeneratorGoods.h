#pragma once

#include "game/simulation/economy/IGenerator.h"

namespace Tovak::Simulation {

// A goods train: a harvest fills a warehouse of six per station, and every run takes six from it and 1200 / speed
// ticks. A new harvest replaces what was left of the last.
class TrainGeneratorGoods : public IGenerator {
public:
    void Describe(Fields& fields) override;
    void TickUpdate(double tick) override;
    void Service(std::shared_ptr<Customer> customer, std::function<void()> onDone) override;

    int Warehouse() const { return CurrentWarehouseCapacity; }
    int Harvested() const { return HarvestedGoods; }

private:
    int m_HarvestGoodsEvery = 120;
    int m_HarvestQuantity = 12;
    int WarehouseCapacity = 0;
    int CurrentWarehouseCapacity = 0;
    int HarvestedGoods = 0;
};

} // namespace Tovak::Simulation
