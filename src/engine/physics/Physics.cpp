/*
 * Answers ray and sphere queries by walking the physics system's bodies on the chosen layers and
 * testing each one's exact shape.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

namespace Engine::Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    // A distance along the ray is in world units only if the direction has length 1, and
    // `maxDistance` is compared with it.
    const Ray unitRay{ray.Origin, Normalized(ray.Direction)};
    std::optional<RaycastHit> first;
    PhysicsSystem::Get().ForEachOn(layers, [&](Collider& collider, const Volume& volume) {
        const std::optional<float> distance = volume.Intersect(unitRay);
        // At equal distances the collider that was switched on first wins.
        if (distance && *distance <= maxDistance && (!first || *distance < first->Distance))
            first = {collider, unitRay.PointAt(*distance), *distance};
    });
    return first;
}

std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers, int limit) {
    const Volume sphere = Volume::Sphere(center, radius);
    std::vector<Ref<Collider>> found;
    PhysicsSystem::Get().ForEachOn(layers, [&](Collider& collider, const Volume& volume) {
        if (std::ssize(found) < limit && volume.Overlaps(sphere))
            found.emplace_back(collider);
    });
    return found;
}

} // namespace Engine::Physics
