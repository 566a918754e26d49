#pragma once

#include "game/Game.h"

namespace Tovak {

// Where a walker is sent.
struct MovementCommand {
    Vec3 EndPosition;
};

// What walks somebody of a walk-in business to where he is sent, and tells when he is there.
class IMovementAgent : public Component {
public:
    virtual void SetDestination(const MovementCommand& command) = 0;
    virtual void EnableAgent() = 0;
    virtual void DisableAgent() = 0;

    // Lets the agent look whether it has arrived; the answer holds until the next destination.
    virtual void HandleDestinationCheck() = 0;
    virtual bool HasReachedDestination() const = 0;
};

// Walks on the navigation meshes. It has arrived once its way is found and the rest of it is within the agent's
// stopping distance, unless it is still on its way at a speed whose square is the reach distance. It answers only
// while it is enabled.
class NavMeshAgent : public IMovementAgent {
public:
    void Describe(Fields& fields) override;

    void SetDestination(const MovementCommand& command) override;
    void EnableAgent() override { m_AgentActivated = true; }
    void DisableAgent() override { m_AgentActivated = false; }
    void HandleDestinationCheck() override;
    bool HasReachedDestination() const override { return m_AgentActivated && m_HasReached; }

    Ref<NavAgent> Agent() const { return m_NavMeshAgent; }

private:
    Ref<NavAgent> m_NavMeshAgent;
    float m_MinimumReachedDistance = 0;
    bool m_HasReached = false;
    bool m_AgentActivated = false;
};

// A walker along a spline that does not walk yet: it never arrives.
class SplineAgent : public IMovementAgent {
public:
    void SetDestination(const MovementCommand& /*command*/) override {}
    void EnableAgent() override {}
    void DisableAgent() override {}
    void HandleDestinationCheck() override {}
    bool HasReachedDestination() const override { return false; }
};

} // namespace Tovak
