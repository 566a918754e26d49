/*
 * Enters colliders in the physics system while they are enabled, and works out the world volume of
 * each trigger from its object's current placement. Contacts are ended on destruction, as a step
 * apart from disabling.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine {

REGISTER_CLASS(BoxTrigger);
REGISTER_CLASS(SphereTrigger);
REGISTER_CLASS(ColliderGroup);

void Collider::Describe(Fields& fields) {
    fields("center", m_Center);
    fields("detects", Detects);
}

void Collider::OnEnable() {
    PhysicsSystem::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsSystem::Get().Remove(*this);
}

void Collider::OnDestroy() {
    PhysicsSystem::Get().EndContactsWith(*this);
}

void BoxTrigger::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", m_Size);
    fields.Check(std::min({m_Size.x, m_Size.y, m_Size.z}) >= 0, "size", "sides of 0 or more");
}

Volume BoxTrigger::WorldVolume() const {
    return Volume::Box(WorldCenter(), Object().Rotation(), m_Size * Object().WorldScale());
}

void SphereTrigger::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", m_Radius);
    fields.Check(m_Radius >= 0, "radius", "a radius of 0 or more");
}

Volume SphereTrigger::WorldVolume() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    // A sphere stays round under uneven scale by taking the largest axis without its sign: a
    // radius of 0.5 at scale (1, -4, 2) becomes 2.
    return Volume::Sphere(WorldCenter(), m_Radius * std::max({scale.x, scale.y, scale.z}));
}

} // namespace Engine
