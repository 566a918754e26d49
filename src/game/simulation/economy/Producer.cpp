/*
 * Keeps a quantity per configured resource and gives it out on demand. Initialize turns the
 * configured list into lookup tables, so it has to run before StartProduction and TickUpdate,
 * which read them.
 */
#include "game/simulation/economy/Producer.h"

#include "engine/content/Fields.h"

#include <cmath>

namespace Tovak::Simulation {

REGISTER_CLASS(Producer);

void Producer::ResourceConfig::Describe(Fields& fields) {
    fields("Resource", Resource);
    fields("ProductionTicks", ProductionTicks);
    fields("ProductionQuantity", ProductionQuantity);
}

void Producer::Describe(Fields& fields) {
    fields("m_ResourceConfigs", m_ResourceConfigs);
}

void Producer::Initialize() {
    for (const ResourceConfig& config : m_ResourceConfigs) {
        m_ResourceConfigDict.Add(config.Resource, config);
        m_ResourceQuantityDict.Set(config.Resource, 0);
    }
}

void Producer::StartProduction(Resource resource) {
    // A repeated start stops here, so quantity already built up is not reset to one batch.
    if (!m_ActiveResources.Add(resource))
        return;
    m_ResourceQuantityDict[resource] = m_ResourceConfigDict.At(resource).ProductionQuantity;
}

void Producer::TickUpdate(double tick) {
    m_Tick = tick;
    // With 30 production ticks and a batch of 5, a start at tick 10 gives 5 at once, 10 at tick 30
    // and 15 at tick 60 if nothing is consumed.
    for (const Resource resource : m_ActiveResources) {
        const ResourceConfig& config = m_ResourceConfigDict.At(resource);
        // A remainder of exactly zero: production ticks of 0 never give one.
        if (std::fmod(tick, static_cast<double>(config.ProductionTicks)) == 0)
            m_ResourceQuantityDict[resource] += config.ProductionQuantity;
    }
}

bool Producer::TryConsumeResource(Resource resource, float requiredQuantity) {
    // A resource without a configuration has no entry and is refused, and a short quantity is left
    // untouched.
    float* quantity = m_ResourceQuantityDict.Find(resource);
    if (!quantity || *quantity < requiredQuantity)
        return false;
    *quantity -= requiredQuantity;
    return true;
}

} // namespace Tovak::Simulation
