#include "game/trains/junctions/TrainJunction.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "game/trains/core/MovementEyeV2.h"
#include "game/trains/core/TownTrainV2.h"

namespace Tovak {

REGISTER_CLASS(TrainJunction);

void TrainJunction::Describe(Fields& fields) {
    fields("m_JunctionName", m_JunctionName);
}

std::string TrainJunction::Stats() const {
    std::string text =
        Format("Junction Name: {0}\n", m_JunctionName) + Format("Train Queue: {0}\n", m_TrainQueue.size());
    for (const Ref<TownTrainV2>& train : m_TrainQueue)
        text += "Train: " + train->Object().Name() + "\n";
    return text;
}

// A train that brakes late can slide past the one before it, which would then wait behind a train that waits for it:
// the one that slid goes first. Only the trains that this junction holds are let go here; a train that something else
// stopped, such as the guided first ride, stays where it is.
void TrainJunction::FixedUpdate() {
    if (std::ranges::none_of(m_TrainQueue, [this](const Ref<TownTrainV2>& train) { return IsHeldHere(train); }))
        return;
    for (const Ref<TownTrainV2>& ahead : m_TrainQueue.front()->TrainsAhead()) {
        const auto held = std::ranges::find(m_TrainQueue, ahead);
        if (held != m_TrainQueue.end() && IsHeldHere(ahead)) {
            std::rotate(m_TrainQueue.begin(), held, held + 1);
            break;
        }
    }
    const Ref<TownTrainV2> first = m_TrainQueue.front();
    if (IsHeldHere(first))
        Release(first);
    else if (!first->IsForceStopped())
        first->StartMovement();
}

void TrainJunction::OnTriggerEnter(Collider& other) {
    if (const Ref<TownTrainV2> train = MovementEyeV2::TrainOf(other))
        AddToQueue(train);
}

void TrainJunction::OnTriggerExit(Collider& other) {
    if (const Ref<TownTrainV2> train = TrainTail::TrainOf(other))
        RemoveFromQueue(train);
}

void TrainJunction::AddToQueue(Ref<TownTrainV2> train) {
    const bool mustYield = !m_TrainQueue.empty() && m_TrainQueue.back()->CurrentSpline != train->CurrentSpline;
    m_TrainQueue.push_back(train);
    if (mustYield) {
        m_HeldTrains.insert(train);
        train->StopMovement();
    }
}

void TrainJunction::RemoveFromQueue(Ref<TownTrainV2> train) {
    if (const auto entry = std::ranges::find(m_TrainQueue, train); entry != m_TrainQueue.end())
        m_TrainQueue.erase(entry);
    // A held train may slide right through the box as it brakes, and nothing else would ever release it.
    if (IsHeldHere(train))
        Release(train);
    m_HeldTrains.erase(train);
    if (!m_TrainQueue.empty())
        Release(m_TrainQueue.front());
}

bool TrainJunction::IsHeldHere(const Ref<TownTrainV2>& train) const {
    return m_HeldTrains.contains(train) && train->IsForceStopped();
}

void TrainJunction::Release(const Ref<TownTrainV2>& train) {
    m_HeldTrains.erase(train);
    train->StartMovement();
}

} // namespace Tovak
