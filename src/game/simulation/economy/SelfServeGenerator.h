#pragma once

#include "game/simulation/economy/IGenerator.h"

namespace Tovak::Simulation {

// Customers serve themselves and bring two or three companions, each of whom takes a station and pays. A customer's
// hook travels to the oldest waiting request, so it may run twice.
class SelfServeGenerator : public IGenerator {
public:
    void TickUpdate(double tick) override;
    void Service(std::shared_ptr<Customer> customer, std::function<void()> onDone) override;
};

} // namespace Tovak::Simulation
