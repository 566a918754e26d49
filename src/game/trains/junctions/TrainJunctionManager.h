#pragma once

#include "game/sdk/core/IManager.h"
#include "game/trains/junctions/TrainJunction.h"

#include <deque>
#include <map>
#include <unordered_set>

namespace Tovak {

// First-come queues for any kind of junction user, fed by the entry and exit signals of the junctions it lists.
class TrainJunctionManager : public Component, public IManager {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override;

    // A user behind another is stopped, unless both are trains on one track. Users leave in the order they came.
    void AddUserToQueue(TrainJunctionName junctionName, Ref<IJunctionUser> junctionUser);
    void RemoveUserFromQueue(TrainJunctionName junctionName, Ref<IJunctionUser> junctionUser);

    // Logs the queue of the junction chosen for debugging.
    void Printvalues() const;

private:
    using Queue = std::deque<Ref<IJunctionUser>>;

    static Ref<IJunctionUser> GetUserInFront(const Queue& queue, Ref<IJunctionUser> user);
    void HandleUserMovement(TrainJunctionName junctionName);

    std::vector<Ref<TrainJunction>> m_ReferencedJunctions;
    TrainJunctionName m_DebugJunction = TrainJunctionName::JUNCTION_1;

    std::map<TrainJunctionName, Queue> m_JunctionQueueData;
    std::unordered_set<Ref<IJunctionUser>> m_StoppedUsers;
};

} // namespace Tovak
