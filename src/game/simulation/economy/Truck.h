#pragma once

#include "game/simulation/economy/Producer.h"

#include <deque>

namespace Tovak::Simulation {

class GeneratorStock;

// Carries its resource from the producer to one stock pile: half a round trip out, loading when the producer has a
// full load, half a trip back, and dropping when the pile has room for all of it. It sets out only for an order.
class Truck : public Component {
public:
    NESTED_NAMED_ENUM(State, MovingToLoad, Loading, MoveingToDrop, Dropping);

    void Describe(Fields& fields) override;

    void Initiaize(double tick);
    void RequestOrder(std::vector<Resource> resources);
    void TickUpdate(double tick);

    State CurrentState() const { return m_State; }
    double NextStateTickTime() const { return m_NextStateTickTime; }
    std::size_t Orders() const { return m_RequestQueue.size(); }

private:
    Ref<Producer> m_Producer;
    Ref<GeneratorStock> m_GeneratorStock;
    Simulation::Resource m_Resource = Resource::G1;
    int m_TruckCapacity = 6;
    double m_TruckMoveTick = 30;
    State m_State = State::MovingToLoad;
    double m_Tick = 0;
    double m_NextStateTickTime = 0;
    std::deque<std::vector<Resource>> m_RequestQueue;
};

// A pile of one resource beside a stock generator's station.
class GeneratorStock : public Component {
public:
    void Describe(Fields& fields) override;

    bool TryAddToStock(int amount);
    bool TryConsumeFromStock() { return TryConsumeFromStock(1); }
    bool TryConsumeFromStock(int capacity);

    int MaxCapacity() const { return m_MaxCapacity; }
    int CurrentCapacity() const { return m_CurrentCapacity; }

private:
    int m_MaxCapacity = 6;
    int m_CurrentCapacity = 0;
};

} // namespace Tovak::Simulation
