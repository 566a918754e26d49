/*
 * Moves a body by its own velocity and spin, with flat ground at the rest height as the only
 * obstacle. Pushes change the velocity or spin between updates; FixedUpdate then applies gravity,
 * lets MeetGround bounce or brake the body, and writes the new placement.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/content/Fields.h"

namespace Engine {

REGISTER_CLASS(Rigidbody);

namespace {

constexpr float k_StandstillSpeed = 0.01f;

Vec3 Slowed(const Vec3& motion, float share) {
    // Scaling alone would approach zero without end, so slow motion is cut off for the body to
    // come to rest.
    return glm::length(motion) * share < k_StandstillSpeed ? Vec3() : motion * share;
}

} // namespace

void Rigidbody::Describe(Fields& fields) {
    fields("kinematic", m_IsKinematic);
    fields("mass", m_Mass);
    fields("gravity", m_Gravity);
    fields("bounce", m_Bounce);
    fields("friction", m_Friction);
    fields("restHeight", m_RestHeight);
    fields.Check(m_Mass > 0, "mass", "a mass above 0");
    fields.Check(m_Bounce >= 0 && m_Bounce < 1, "bounce", "a share from 0 up to, but not, 1");
}

void Rigidbody::SetKinematic(bool isKinematic) {
    m_IsKinematic = isKinematic;
    if (isKinematic)
        m_Velocity = m_Spin = Vec3();
}

void Rigidbody::AddImpulse(const Vec3& impulse) {
    if (!m_IsKinematic)
        m_Velocity += impulse / m_Mass;
}

void Rigidbody::AddTorque(const Vec3& torque) {
    if (!m_IsKinematic)
        m_Spin += torque * Time::FixedStep() / m_Mass;
}

void Rigidbody::AddExplosionImpulse(float strength, const Vec3& center, float radius, float lift) {
    const Vec3 away = Object().Position() - center;
    // The push falls off linearly: half of it is left at 5 units of a radius of 10. A radius of 0
    // never passes the test, so nothing divides by it.
    if (const float distance = glm::length(away); distance < radius)
        AddImpulse(Normalized(away + Axis::Up * lift) * strength * (1 - distance / radius));
}

void Rigidbody::FixedUpdate() {
    if (m_IsKinematic)
        return;
    const float seconds = Time::Delta();
    m_Velocity.y -= m_Gravity * seconds;
    const Vec3 from = Object().Position();
    Vec3 to = from + m_Velocity * seconds;
    if (to.y <= m_RestHeight && m_Velocity.y <= 0) {
        // A body falling from 0.5 stops at a rest height of 0, while one already at -2 stays there
        // instead of jumping up.
        to.y = std::min(from.y, m_RestHeight);
        MeetGround(seconds);
    }

    if (to != from)
        Object().SetPosition(to);
    // The spin's length is the rate and its direction the axis, which a zero spin lacks.
    // Multiplying from the left turns the object about world axes.
    if (const float rate = glm::length(m_Spin); rate > 0)
        Object().SetRotation(glm::normalize(glm::angleAxis(rate * seconds, m_Spin / rate) * Object().Rotation()));
}

void Rigidbody::MeetGround(float seconds) {
    // A rebound that gravity would undo within two steps would only make the body shiver.
    const float rebound = -m_Velocity.y * m_Bounce;
    const float keptShare = std::exp(-m_Friction * seconds);
    m_Velocity = Slowed({m_Velocity.x, 0, m_Velocity.z}, keptShare);
    // With a gravity of 9.81 and a step of 0.02 s the limit is about 0.39: at a bounce of 0.3,
    // landing at speed 1 ends the motion and landing at 2 rebounds at 0.6.
    m_Velocity.y = rebound > 2 * m_Gravity * seconds ? rebound : 0;
    m_Spin = Slowed(m_Spin, keptShare);
}

} // namespace Engine
