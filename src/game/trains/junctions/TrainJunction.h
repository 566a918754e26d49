#pragma once

#include "game/trains/junctions/IJunctionUser.h"

#include <unordered_set>

namespace Tovak {

class TownTrainV2;

NAMED_ENUM(TrainJunctionName, JUNCTION_1, JUNCTION_2, JUNCTION_3, JUNCTION_4, JUNCTION_5, JUNCTION_6, JUNCTION_7,
           JUNCTION_8, JUNCTION_9, JUNCTION_10, JUNCTION_11, JUNCTION_12);

// A trigger over the place where tracks merge, which trains pass in the order they came. One that follows a train from
// another spline is held until it is first; on the same spline its sensor keeps the distance.
class TrainJunction : public Component {
public:
    // For a TrainJunctionManager. The junction's own queue does not raise them.
    Signal<TrainJunctionName, Ref<IJunctionUser>> OnUserEntered;
    Signal<TrainJunctionName, Ref<IJunctionUser>> OnUserExited;

    void Describe(Fields& fields) override;

    TrainJunctionName JunctionName() const { return m_JunctionName; }

    // The queue, for a developer to read.
    std::string Stats() const;

protected:
    // A train is queued from its sensor's entry to its tail's exit.
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void AddToQueue(Ref<TownTrainV2> train);
    void RemoveFromQueue(Ref<TownTrainV2> train);
    bool IsHeldHere(const Ref<TownTrainV2>& train) const;
    void Release(const Ref<TownTrainV2>& train);

    TrainJunctionName m_JunctionName = TrainJunctionName::JUNCTION_1;
    std::vector<Ref<TownTrainV2>> m_TrainQueue;
    std::unordered_set<Ref<TownTrainV2>> m_HeldTrains; // stopped by this junction and not yet let go
};

} // namespace Tovak
