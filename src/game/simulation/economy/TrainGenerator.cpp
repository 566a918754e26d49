/*
 * Queues customers and starts at most one waiting request per tick, then completes finished ones.
 * The duration falls as speed rises: 1200 at speed 1, 600 at speed 2.
 */
#include "game/simulation/economy/TrainGenerator.h"

#include "engine/content/Fields.h"

namespace Tovak::Simulation {

REGISTER_CLASS(TrainGenerator);

void TrainGenerator::Service(std::shared_ptr<Customer> customer, std::function<void()> onDone) {
    RequestQueue.push_back(
        std::make_shared<Request>(Request{.Customer = std::move(customer), .OnDone = std::move(onDone)}));
}

void TrainGenerator::TickUpdate(double tick) {
    IGenerator::TickUpdate(tick);
    if (std::shared_ptr<Request> request = TakeQueuedWithStation())
        StartNow(request, 1200.0f / Speed());
    CompleteRequests(true, false);
}

} // namespace Tovak::Simulation
