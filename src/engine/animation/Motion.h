#pragma once

#include "engine/animation/AnimationTrack.h"
#include "engine/core/Component.h"

namespace Engine {

// Endless movement that needs no code: sails that spin, a boat that bobs, a sign that sways, a badge that pulses.
class Motion : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    void LateUpdate() override;

    AnimationTrack m_Track;
    float m_LoopSeconds = 1;
    bool m_IsStaggered = false;
    bool m_IsUnscaled = false;

    PosedObject m_Posed;
    double m_Elapsed = 0;
};

// Rolls about its own X axis as far as it is carried over the ground.
class Wheel : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { m_LastPosition.reset(); }

private:
    void LateUpdate() override;

    float m_Radius = 1;
    std::optional<Vec3> m_LastPosition;
};

} // namespace Engine
