/*
 * Walks an object along a way over the navigation mesh. SetDestination stores the way and starts
 * at its first corner; each Update then ends the pending state and lets Walk choose a speed, step
 * from corner to corner and write the new position, from which velocity and facing follow. All of
 * it is reckoned from the feet, which lie the base offset below the object, so each write of the
 * position adds that offset back.
 */
#include "engine/nav/NavAgent.h"

#include "engine/content/Fields.h"

#include <limits>

namespace Engine {

REGISTER_CLASS(NavAgent);

namespace {

// A corner closer than this has been reached.
constexpr float k_Reached = 0.01f;

// Height is left out, so a corner slightly above or below the feet can still be reached.
float Across(const Vec3& a, const Vec3& b) {
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

} // namespace

void NavAgent::Describe(Fields& fields) {
    fields("speed", m_Speed);
    fields("acceleration", m_Acceleration);
    fields("angularSpeed", m_AngularSpeed);
    fields("stoppingDistance", m_StoppingDistance);
    fields("baseOffset", m_BaseOffset);
    fields("autoBraking", m_AutoBraking);
    fields("updateRotation", m_UpdateRotation);
    fields.Check(m_Speed >= 0, "speed", "a speed of 0 or more");
    // With no acceleration, Walk could never leave a standstill.
    fields.Check(m_Acceleration > 0, "acceleration", "an acceleration above 0");
    fields.Check(m_StoppingDistance >= 0, "stoppingDistance", "a distance of 0 or more");
}

Vec3 NavAgent::Feet() const {
    return Object().Position() - Vec3(0, m_BaseOffset, 0);
}

bool NavAgent::SetDestination(const Vec3& destination) {
    NavPath path = NavSystem::Get().FindPath(Feet(), destination);
    // Only a start off the mesh gives an empty way; otherwise there is at least one corner, which
    // back() below relies on.
    if (path.IsEmpty()) {
        ResetPath();
        return false;
    }
    m_Path = std::move(path);
    m_NextCorner = 0;
    m_Destination = m_Path.Corners.back();
    m_PathPending = true;
    return true;
}

void NavAgent::ResetPath() {
    m_Path = {};
    m_NextCorner = 0;
    m_PathPending = false;
    m_Velocity = {};
}

float NavAgent::RemainingDistance() const {
    // Code that compares this with the stopping distance right after SetDestination must not take
    // the agent for arrived.
    if (m_PathPending)
        return std::numeric_limits<float>::infinity();
    if (m_Path.IsEmpty())
        return 0;
    const Vec3 feet = Feet();
    if (m_NextCorner >= m_Path.Corners.size())
        return glm::distance(feet, m_Path.Corners.back());
    float distance = glm::distance(feet, m_Path.Corners[m_NextCorner]);
    for (std::size_t i = m_NextCorner + 1; i < m_Path.Corners.size(); ++i)
        distance += glm::distance(m_Path.Corners[i - 1], m_Path.Corners[i]);
    return distance;
}

void NavAgent::Move(const Vec3& offset) {
    const Vec3 feet = Feet();
    Object().SetPosition(NavSystem::Get().Step(feet, feet + offset) + Vec3(0, m_BaseOffset, 0));
}

bool NavAgent::Warp(const Vec3& position) {
    // The ground is looked up before anything changes, so a failed warp keeps the way and the
    // position.
    const auto ground = NavSystem::Get().NearestPoint(position);
    if (!ground)
        return false;
    ResetPath();
    Object().SetPosition(*ground + Vec3(0, m_BaseOffset, 0));
    return true;
}

bool NavAgent::IsOnNavMesh() const {
    constexpr float k_Reach = 0.5f;
    const Vec3 feet = Feet();
    const auto ground = NavSystem::Get().NearestPoint(feet, k_Reach);
    return ground && Across(*ground, feet) < 2 * k_Reached;
}

void NavAgent::OnEnable() {
    Warp(Feet());
}

void NavAgent::OnDisable() {
    ResetPath();
}

void NavAgent::Update() {
    // This has to come before Walk, which would otherwise get an infinite remaining distance.
    m_PathPending = false;
    Walk(Time::Delta());
}

void NavAgent::Walk(float seconds) {
    // The velocity below is divided by this time.
    if (seconds <= 0)
        return;
    const Vec3 feet = Feet();
    const auto& corners = m_Path.Corners;
    while (m_NextCorner < corners.size() && Across(feet, corners[m_NextCorner]) < k_Reached)
        ++m_NextCorner;
    const float remaining = RemainingDistance();
    const float ahead = remaining - m_StoppingDistance;
    if (m_IsStopped || m_NextCorner >= corners.size() || ahead <= 0) {
        m_Velocity = {};
        return;
    }

    float wanted = m_Speed;
    if (m_AutoBraking)
        wanted = std::min(wanted, std::sqrt(2 * m_Acceleration * ahead));
    const float speed = MoveTowards(glm::length(m_Velocity), wanted, m_Acceleration * seconds);
    float travel = std::min(speed * seconds, ahead);

    // Along the corners, each leg on the mesh, so that the way's bends are walked and not cut.
    const NavSystem& navigation = NavSystem::Get();
    Vec3 at = feet;
    while (travel > 0 && m_NextCorner < corners.size()) {
        const Vec3& corner = corners[m_NextCorner];
        const float leg = glm::distance(at, corner);
        if (leg <= travel) {
            at = navigation.Step(at, corner);
            travel -= leg;
            ++m_NextCorner;
        } else {
            at = navigation.Step(at, at + (corner - at) * (travel / leg));
            travel = 0;
        }
    }

    // Taken from the ground really covered, so a wall that holds the agent back also slows it for
    // the next frame.
    m_Velocity = (at - feet) / seconds;
    Object().SetPosition(at + Vec3(0, m_BaseOffset, 0));
    TurnTowards(m_Velocity, seconds);
}

void NavAgent::TurnTowards(const Vec3& direction, float seconds) {
    const Vec3 level(direction.x, 0, direction.z);
    // A movement this short, or one straight up or down, gives no direction to face.
    if (!m_UpdateRotation || glm::length(level) < 1e-3f)
        return;
    Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(level), m_AngularSpeed * seconds));
}

} // namespace Engine
