#pragma once

#include "game/simulation/economy/IGenerator.h"
#include "game/simulation/economy/Producer.h"

namespace Tovak::Simulation {

class GeneratorStock;
class Truck;

// A goods station fed by trucks. Its three lists are read by station number: entry i is the resource, truck and pile
// of the i-th station, so they must be at least as long as the stations it can reach. A request orders a load from
// the next truck in turn, and starts once the pile at its head holds six; a head that waits blocks those behind it.
class GeneratorWithStock : public IGenerator {
public:
    void Describe(Fields& fields) override;
    void TickUpdate(double tick) override;
    void Service(std::shared_ptr<Customer> customer, std::function<void()> onDone) override;

    std::size_t WaitingForResources() const { return WaitingForResourcesRequestQueue.size(); }

protected:
    void OnUnlocked() override;
    void OnMilestoneAchieved() override;

private:
    Ref<Producer> m_Producer;
    std::vector<Resource> m_Resources;
    std::vector<Ref<Truck>> m_Trucks;
    std::vector<Ref<GeneratorStock>> m_GeneratorStocks;
    int lastLndex = 0;
};

} // namespace Tovak::Simulation
