#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Volume.h"

namespace Engine {

// A volume that rays find and that other colliders touch, while it is enabled. It blocks nothing.
//
// In every fixed step the components of its object, disabled ones too, hear of the colliders it touches on the layers
// that it detects: OnTriggerEnter first, also for an overlap from the start, and OnTriggerStay in each later step.
// One OnTriggerExit follows however the contact ends: in the next step when they part, the layer changes or either is
// switched off, and on the spot when the other is destroyed. An inactive object hears nothing, nor does one that is
// being destroyed, alone or with its scene.
class Collider : public Component {
public:
    LayerMask Detects = LayerMask::All();

    void Describe(Fields& fields) override;

    // The layer is the object's.
    int Layer() const { return Object().Layer(); }

    // Where it is now, also while it is switched off.
    virtual Volume WorldVolume() const = 0;

protected:
    Vec3 WorldCenter() const { return Object().TransformPoint(m_Center); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;

    Vec3 m_Center;

    // Its number in the physics system: new each time it is switched on, and 0 while it is off.
    std::uint64_t m_Serial = 0;
};

class BoxTrigger : public Collider {
public:
    void Describe(Fields& fields) override;
    Volume WorldVolume() const override;

private:
    Vec3 m_Size{1};
};

// Stays a sphere on a stretched object, by taking the largest scale.
class SphereTrigger : public Collider {
public:
    void Describe(Fields& fields) override;
    Volume WorldVolume() const override;

private:
    float m_Radius = 0.5f;
};

// The colliders on and below this object never touch each other, like those of one train.
class ColliderGroup : public Component {};

} // namespace Engine
