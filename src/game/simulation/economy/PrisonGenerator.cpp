/*
 * Queues customers and at each tick starts at most one waiting request, once the base tick has run
 * and before finished requests are completed; Speed() itself is passed as the duration, not
 * divided into anything.
 */
#include "game/simulation/economy/PrisonGenerator.h"

#include "engine/content/Fields.h"

namespace Tovak::Simulation {

REGISTER_CLASS(PrisonGenerator);

void PrisonGenerator::Service(std::shared_ptr<Customer> customer, std::function<void()> onDone) {
    RequestQueue.push_back(
        std::make_shared<Request>(Request{.Customer = std::move(customer), .OnDone = std::move(onDone)}));
}

void PrisonGenerator::TickUpdate(double tick) {
    IGenerator::TickUpdate(tick);
    if (std::shared_ptr<Request> request = TakeQueuedWithStation())
        StartNow(request, Speed());
    CompleteRequests(false, false);
}

} // namespace Tovak::Simulation
