/*
 * Moves each request through three lists: queued, holding a station while it waits for an
 * employee, and in progress until its finish tick.
 */
#include "game/simulation/economy/Generator.h"

#include "engine/content/Fields.h"

namespace Tovak::Simulation {

REGISTER_CLASS(Generator);

void Generator::Service(std::shared_ptr<Customer> customer, std::function<void()> onDone) {
    RequestQueue.push_back(
        std::make_shared<Request>(Request{.Customer = std::move(customer), .OnDone = std::move(onDone)}));
}

void Generator::TickUpdate(double tick) {
    IGenerator::TickUpdate(tick);
    if (std::shared_ptr<Request> request = TakeQueuedWithStation())
        WaitingForEmployeeRequestQueue.push_back(request);
    // The loop walks a copy because it erases from the live list as employees are handed out in
    // arrival order.
    const std::vector<std::shared_ptr<Request>> waiting = WaitingForEmployeeRequestQueue;
    for (const std::shared_ptr<Request>& request : waiting) {
        if (AvailableEmployees.IsEmpty())
            break;
        request->Employee = Pick(AvailableEmployees);
        std::erase(WaitingForEmployeeRequestQueue, request);
        StartNow(request, Speed() * ServiceTimeMultiplier);
    }
    // Stations and employees freed here can be taken from the next tick on.
    CompleteRequests(false, true);
    RebuildDebugText();
}

} // namespace Tovak::Simulation
