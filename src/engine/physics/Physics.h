#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

struct RaycastHit {
    Ref<Engine::Collider> Collider;
    Vec3 Point;
    float Distance = 0;
};

// Questions about the enabled colliders on some layers, as they stand at this moment.
namespace Physics {

// The first collider that a ray enters.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All());

// The colliders that touch a sphere, in the order they were switched on, and at most `limit` of them.
std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers = LayerMask::All(),
                                         int limit = std::numeric_limits<int>::max());

} // namespace Physics

} // namespace Engine
