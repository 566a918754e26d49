/*
 * Moves goods from a producer to a stock pile through a four-state cycle that changes state at
 * most once per tick. Orders wait in a queue, and the oldest is removed only when its load has
 * been taken from the producer. Loads and drops are all or nothing, so a truck waits in place
 * until the whole amount can move.
 */
#include "game/simulation/economy/Truck.h"

#include "engine/content/Fields.h"

namespace Tovak::Simulation {

REGISTER_CLASS(Truck);
REGISTER_CLASS(GeneratorStock);

void Truck::Describe(Fields& fields) {
    fields.Required("m_Producer", m_Producer);
    fields.Required("m_GeneratorStock", m_GeneratorStock);
    fields("m_Resource", m_Resource);
    fields("m_TruckCapacity", m_TruckCapacity);
    fields("m_TruckMoveTick", m_TruckMoveTick);
}

void Truck::Initiaize(double tick) {
    m_State = State::MovingToLoad;
    // Each leg takes half the round trip: with 30 move ticks, a start at tick 100 arrives at 115.
    m_NextStateTickTime = tick + m_TruckMoveTick * 0.5;
}

void Truck::RequestOrder(std::vector<Resource> resources) {
    m_RequestQueue.push_back(std::move(resources));
}

void Truck::TickUpdate(double tick) {
    m_Tick = tick;
    switch (m_State) {
    case State::MovingToLoad:
        // Without an order the truck stays in this state past its arrival time, then moves on at
        // the first tick that finds one.
        if (tick >= m_NextStateTickTime && !m_RequestQueue.empty())
            m_State = State::Loading;
        break;
    case State::Loading:
        // The order says nothing that counts: the truck always carries its own resource.
        if (m_Producer->TryConsumeResource(m_Resource, static_cast<float>(m_TruckCapacity))) {
            m_RequestQueue.pop_front();
            m_NextStateTickTime = tick + m_TruckMoveTick * 0.5;
            m_State = State::MoveingToDrop;
        }
        break;
    case State::MoveingToDrop:
        if (tick >= m_NextStateTickTime)
            m_State = State::Dropping;
        break;
    case State::Dropping:
        // The leg back is timed from the successful drop, so waiting for room delays the next load
        // too.
        if (m_GeneratorStock->TryAddToStock(m_TruckCapacity)) {
            m_NextStateTickTime = tick + m_TruckMoveTick * 0.5;
            m_State = State::MovingToLoad;
        }
        break;
    }
}

void GeneratorStock::Describe(Fields& fields) {
    fields("m_MaxCapacity", m_MaxCapacity);
}

bool GeneratorStock::TryAddToStock(int amount) {
    // At the default limit of 6, a load of 6 fits only an empty pile: with 1 left, 7 exceeds the
    // limit and nothing is added.
    if (m_CurrentCapacity + amount > m_MaxCapacity)
        return false;
    m_CurrentCapacity += amount;
    return true;
}

bool GeneratorStock::TryConsumeFromStock(int capacity) {
    if (m_CurrentCapacity < capacity)
        return false;
    m_CurrentCapacity -= capacity;
    return true;
}

} // namespace Tovak::Simulation
