#pragma once

#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"

namespace Engine {

// Walks its object over the navigation meshes: to a destination along the shortest way, or step by step as something
// steers it. It keeps the object on the ground of the mesh and turns it to face where it goes.
//
// A way is found at once, so `PathPending` is true only until the agent's next update, as a way found in the
// background would be; code that waits for it works either way. Agents do not avoid one another. When it is switched
// on, an agent stands on the walkable point nearest its object, if there is one within reach.
class NavAgent : public Component {
public:
    void Describe(Fields& fields) override;

    // Finds a way to the walkable point nearest `destination` and starts along it. False, with the agent standing
    // still, when the agent is on no mesh; a destination that cannot be reached gives the way that ends nearest to it.
    bool SetDestination(const Vec3& destination);
    void ResetPath();

    bool PathPending() const { return m_PathPending; }
    bool HasPath() const { return !m_Path.IsEmpty(); }
    bool IsPathComplete() const { return m_Path.Complete; }
    const Vec3& Destination() const { return m_Destination; }
    // Along the way's corners, from where the agent stands; 0 with no way. Infinity while the way is pending.
    float RemainingDistance() const;
    const NavPath& Path() const { return m_Path; }

    // Moves by `offset` at once, sliding along walls and staying on the mesh. Keeps any way it is following.
    void Move(const Vec3& offset);
    // Puts the agent at the walkable point nearest `position`, dropping its way. False, with nothing moved, if there
    // is none within reach (2 units).
    bool Warp(const Vec3& position);
    bool IsOnNavMesh() const;

    // A stopped agent keeps its way but does not walk it.
    void SetStopped(bool isStopped) { m_IsStopped = isStopped; }
    bool IsStopped() const { return m_IsStopped; }

    const Vec3& Velocity() const { return m_Velocity; }
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    float StoppingDistance() const { return m_StoppingDistance; }
    void SetStoppingDistance(float distance) { m_StoppingDistance = distance; }
    // Whether the agent turns its object to face where it walks.
    void SetUpdateRotation(bool updateRotation) { m_UpdateRotation = updateRotation; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void Walk(float seconds);
    Vec3 Feet() const;
    void TurnTowards(const Vec3& direction, float seconds);

    float m_Speed = 3.5f;         // units a second
    float m_Acceleration = 8;     // units a second, each second
    float m_AngularSpeed = 360;   // degrees a second
    float m_StoppingDistance = 0; // it slows to stop this far from the destination
    float m_BaseOffset = 0;       // the object stands this high above the mesh
    bool m_AutoBraking = true;
    bool m_UpdateRotation = true;

    NavPath m_Path;
    std::size_t m_NextCorner = 0;
    Vec3 m_Destination;
    Vec3 m_Velocity;
    bool m_PathPending = false;
    bool m_IsStopped = false;
};

} // namespace Engine
