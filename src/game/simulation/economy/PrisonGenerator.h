#pragma once

#include "game/simulation/economy/IGenerator.h"

namespace Tovak::Simulation {

// Needs only a free station; takes the speed.
class PrisonGenerator : public IGenerator {
public:
    void TickUpdate(double tick) override;
    void Service(std::shared_ptr<Customer> customer, std::function<void()> onDone) override;
};

} // namespace Tovak::Simulation
