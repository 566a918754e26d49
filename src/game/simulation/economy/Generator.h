#pragma once

#include "game/simulation/economy/IGenerator.h"

namespace Tovak::Simulation {

// Needs a free station and a free employee; takes the speed times the service-time multiplier.
class Generator : public IGenerator {
public:
    void TickUpdate(double tick) override;
    void Service(std::shared_ptr<Customer> customer, std::function<void()> onDone) override;
};

} // namespace Tovak::Simulation
