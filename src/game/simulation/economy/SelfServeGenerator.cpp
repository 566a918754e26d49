/*
 * Turns one customer into several queued requests and starts at most one of them per tick, with
 * Speed() as its duration. Finished requests are completed after that start, within the same tick.
 */
#include "game/simulation/economy/SelfServeGenerator.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"

namespace Tovak::Simulation {

REGISTER_CLASS(SelfServeGenerator);

void SelfServeGenerator::Service(std::shared_ptr<Customer> customer, std::function<void()> onDone) {
    // The upper bound is exclusive. With 2 drawn and an empty queue, three requests result, and
    // the first and the last carry the customer.
    const int companions = Random::Range(2, 4);
    for (int i = 0; i < companions; ++i) {
        RequestQueue.push_back(std::make_shared<Request>(Request{.Customer = std::make_shared<Customer>()}));
        if (i + 1 == companions) {
            RequestQueue.front()->Customer = customer;
            RequestQueue.front()->OnDone = onDone;
        }
    }
    RequestQueue.push_back(
        std::make_shared<Request>(Request{.Customer = std::move(customer), .OnDone = std::move(onDone)}));
}

void SelfServeGenerator::TickUpdate(double tick) {
    IGenerator::TickUpdate(tick);
    if (std::shared_ptr<Request> request = TakeQueuedWithStation())
        StartNow(request, Speed());
    CompleteRequests(true, false);
}

} // namespace Tovak::Simulation
