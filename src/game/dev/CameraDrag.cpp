/*
 * Turns one finger into a pan and two or more into a zoom, and ignores the whole gesture while any
 * finger in it began over the UI. Pan compares the ground points under the finger's last and
 * present positions.
 */
#include "game/dev/CameraDrag.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Tovak {

REGISTER_CLASS(CameraDrag);

namespace {

// A mouse that leaves the window can point above the horizon, so the ray's slope is limited.
Vec3 GroundUnder(const Camera& camera, Vec2 point) {
    constexpr float k_LeastDescent = 0.2f;
    // Dividing the camera's height by the ray's descent gives the distance to the ground: height
    // 100 and descent 0.5 make 200. A descent of 0.1 counts as 0.2, so the distance stops at 500.
    const Ray ray = camera.ScreenToRay(point);
    return ray.PointAt(ray.Origin.y / std::max(-ray.Direction.y, k_LeastDescent)) * Vec3(1, 0, 1);
}

} // namespace

void CameraDrag::Describe(Fields& fields) {
    fields.Required("m_View", m_View);
    fields("m_DistanceRange", m_DistanceRange);
    fields("m_Reach", m_Reach);
    fields.Check(m_DistanceRange.x <= m_DistanceRange.y, "m_DistanceRange", "a nearer and a further distance");
}

void CameraDrag::Update() {
    const Input& input = Input::Get();
    const std::span<const Finger> fingers = input.Fingers();
    if (fingers.empty() || std::ranges::any_of(fingers, &Finger::StartedOverUi))
        return;
    if (fingers.size() == 1)
        Pan(fingers.front().LastPosition, fingers.front().Position);
    else
        m_View->Distance = std::clamp(m_View->Distance / input.PinchScale(), m_DistanceRange.x, m_DistanceRange.y);
}

void CameraDrag::Pan(Vec2 from, Vec2 to) {
    const Ref<Camera> camera = Camera::Main();
    // Dragging from ground x 10 to x 14 moves the object by -4.
    const Vec3 moved = Object().LocalPosition() + GroundUnder(*camera, from) - GroundUnder(*camera, to);
    Object().SetLocalPosition(glm::clamp(moved, -m_Reach, m_Reach));
}

} // namespace Tovak
