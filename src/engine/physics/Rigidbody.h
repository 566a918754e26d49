#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Lets an object fall, fly and tumble until it comes to rest on level ground. It meets nothing else.
class Rigidbody : public Component {
public:
    void Describe(Fields& fields) override;

    // A kinematic body is moved by its object alone: it loses its motion and ignores pushes.
    bool IsKinematic() const { return m_IsKinematic; }
    void SetKinematic(bool isKinematic);

    const Vec3& Velocity() const { return m_Velocity; }
    void SetVelocity(const Vec3& velocity) {
        if (!m_IsKinematic)
            m_Velocity = velocity;
    }

    // An impulse acts at once. A force or a torque acts for the length of one fixed step.
    void AddImpulse(const Vec3& impulse);
    void AddForce(const Vec3& force) { AddImpulse(force * Time::FixedStep()); }
    void AddTorque(const Vec3& torque);

    // A push away from `center` that fades to nothing at `radius`. It seems to come from `lift` units lower.
    void AddExplosionImpulse(float strength, const Vec3& center, float radius, float lift = 0);

private:
    void FixedUpdate() override;
    void MeetGround(float seconds);

    bool m_IsKinematic = false;
    float m_Mass = 1;
    float m_Gravity = 9.81f;
    float m_Bounce = 0.3f;
    float m_Friction = 6;
    float m_RestHeight = 0;

    Vec3 m_Velocity;
    Vec3 m_Spin; // radians a second
};

} // namespace Engine
