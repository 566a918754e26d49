#pragma once

#include "game/simulation/economy/IGenerator.h"

namespace Tovak::Simulation {

// A train run: needs a free station and takes 1200 / speed.
class TrainGenerator : public IGenerator {
public:
    void TickUpdate(double tick) override;
    void Service(std::shared_ptr<Customer> customer, std::function<void()> onDone) override;
};

} // namespace Tovak::Simulation
