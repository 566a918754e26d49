/*
 * Keeps one queue per junction name and decides who must wait there. An entry signal appends the
 * user and may stop it; an exit signal shortens the queue and lets the new first user go. The set
 * of stopped users links the two halves: only a user recorded there is started again, so one that
 * was never stopped gets no StartMovement call.
 */
#include "game/trains/junctions/TrainJunctionManager.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(TrainJunctionManager);

namespace {

const std::string& NameOf(Ref<IJunctionUser> user) {
    return user->GetSceneObject()->Name();
}

} // namespace

void TrainJunctionManager::Describe(Fields& fields) {
    fields("m_ReferencedJunctions", m_ReferencedJunctions);
    fields("m_DebugJunction", m_DebugJunction);
}

void TrainJunctionManager::OnAwake() {
    for (const Ref<TrainJunction>& junction : m_ReferencedJunctions) {
        junction->OnUserEntered.Connect(this, &TrainJunctionManager::AddUserToQueue);
        junction->OnUserExited.Connect(this, &TrainJunctionManager::RemoveUserFromQueue);
    }
}

void TrainJunctionManager::AddUserToQueue(TrainJunctionName junctionName, Ref<IJunctionUser> junctionUser) {
    Queue& queue = m_JunctionQueueData[junctionName];
    queue.push_back(junctionUser);
    // A user alone in the queue has nobody to wait for. The call starts it only if it is still
    // recorded as stopped.
    if (queue.size() < 2) {
        HandleUserMovement(junctionName);
        return;
    }

    // Only the user directly in front counts. With a train in front, a train of the same spline
    // type rolls on, while a road lane or a train of another type is stopped.
    const Ref<IJunctionUser> ahead = GetUserInFront(queue, junctionUser);
    if (ahead && ahead->IsTrain() && junctionUser->IsTrain() &&
        ahead->GetSplineType() == junctionUser->GetSplineType()) {
        Log::Info("{0} added to {1} queue but will not stop because it's on the same spline as {2}.",
                  NameOf(junctionUser), EnumName(junctionName), NameOf(ahead));
        return;
    }
    junctionUser->StopMovement();
    m_StoppedUsers.insert(junctionUser);
}

void TrainJunctionManager::RemoveUserFromQueue(TrainJunctionName junctionName, Ref<IJunctionUser> junctionUser) {
    const auto found = m_JunctionQueueData.find(junctionName);
    // An exit without a matching entry changes nothing, so it cannot push a waiting user out of
    // the queue.
    if (found == m_JunctionQueueData.end() || std::ranges::count(found->second, junctionUser) == 0)
        return;
    found->second.pop_front();
    m_StoppedUsers.erase(junctionUser);
    HandleUserMovement(junctionName);
}

Ref<IJunctionUser> TrainJunctionManager::GetUserInFront(const Queue& queue, Ref<IJunctionUser> user) {
    // In a queue of A, B, C the result for C is B. The first user, or one that is not queued, gets
    // null.
    const auto place = std::ranges::find(queue, user);
    return place == queue.begin() || place == queue.end() ? nullptr : *std::prev(place);
}

void TrainJunctionManager::HandleUserMovement(TrainJunctionName junctionName) {
    const Queue& queue = m_JunctionQueueData[junctionName];
    // erase returns how many entries it removed, so this one test both checks that the first user
    // was stopped and clears its mark.
    if (queue.empty() || !m_StoppedUsers.erase(queue.front()))
        return;
    const Ref<IJunctionUser> first = queue.front();
    first->StartMovement();
    Log::Info("{0} is now moving through {1}.", NameOf(first), EnumName(junctionName));
}

void TrainJunctionManager::Printvalues() const {
    // Uses find because operator[] would add an entry. A junction has one from its first arrival
    // on, even after its queue has emptied.
    const auto found = m_JunctionQueueData.find(m_DebugJunction);
    if (found == m_JunctionQueueData.end()) {
        Log::Error("No data found for junction: {0}", EnumName(m_DebugJunction));
    } else if (found->second.empty()) {
        Log::Info("No users in queue for junction: {0}", EnumName(m_DebugJunction));
    } else {
        Log::Info("=== Queue Items for Junction {0} ===", EnumName(m_DebugJunction));
        for (const Ref<IJunctionUser>& user : found->second)
            Log::Info("{}", NameOf(user));
        Log::Info("=== End of Queue ===");
    }
}

} // namespace Tovak
