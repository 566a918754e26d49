#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/data/OrderedSet.h"
#include "game/Game.h"

namespace Tovak::Simulation {

// The raw resources of the economy simulator's producer.
NAMED_ENUM(Resource, G1, G2, G3, G4, G5, G6);

// Makes raw resources for the stock generators' trucks. A resource is made only once it has been started: a first
// batch at once, and another at every tick that is a whole multiple of its production ticks.
class Producer : public Component {
public:
    struct ResourceConfig {
        Simulation::Resource Resource = Resource::G1;
        float ProductionTicks = 0;
        float ProductionQuantity = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    void Initialize();
    void StartProduction(Resource resource);
    virtual void TickUpdate(double tick);
    bool TryConsumeResource(Resource resource, float requiredQuantity);

    const std::vector<ResourceConfig>& ResourceConfigs() const { return m_ResourceConfigs; }
    const OrderedMap<Resource, float>& ResourceQuantityDict() const { return m_ResourceQuantityDict; }

private:
    std::vector<ResourceConfig> m_ResourceConfigs;
    double m_Tick = 0;
    OrderedMap<Resource, ResourceConfig> m_ResourceConfigDict;
    OrderedMap<Resource, float> m_ResourceQuantityDict;
    OrderedSet<Resource> m_ActiveResources;
};

} // namespace Tovak::Simulation
