/*
 * Converts points between world and screen and builds the matrices to draw with. WorldToScreen
 * turns a point into the camera's space, divides by depth to get a slope and scales that with
 * UnitsPerSlope; ScreenToWorld takes the same steps backwards. Running cameras enter and leave a
 * shared list, and Main takes its last one.
 */
#include "engine/render/Camera.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

REGISTER_CLASS(Camera);

namespace {

struct RunningCameras : System {
    std::vector<Ref<Camera>> All;
};

} // namespace

Ref<Camera> Camera::Main() {
    const auto& cameras = GetSystem<RunningCameras>().All;
    if (!cameras.empty())
        return cameras.back();
    for (const Ref<Camera>& camera : Scenes::Get().FindAll<Camera>())
        if (camera->IsEnabled())
            return camera;
    return nullptr;
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", FieldOfView);
    fields("near", NearClip);
    fields("far", FarClip);
    fields("layers", CullingMask);
    fields.Check(FieldOfView > 0 && FieldOfView < 180, "fieldOfView", "an angle between 0 and 180");
    fields.Check(NearClip > 0 && NearClip < FarClip, "near", "a distance above 0 and below `far`");
}

void Camera::OnEnable() {
    GetSystem<RunningCameras>().All.emplace_back(this);
}

void Camera::OnDisable() {
    // Cameras may stop in any order, so this one is searched for. If it was the last, the one
    // before it becomes the main camera again.
    std::erase(GetSystem<RunningCameras>().All, Ref(this));
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // A depth of 0 has no slope and lands in the middle of the screen. Behind the camera the
    // negative depth mirrors the point, so callers need to look at Z.
    const Vec2 slope = local.z == 0 ? Vec2() : Vec2(local) / local.z;
    return {Screen::Get().Size() * 0.5f + slope * UnitsPerSlope(), local.z};
}

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const {
    const Vec2 slope = (point - Screen::Get().Size() * 0.5f) / UnitsPerSlope();
    return Object().Position() + Object().Rotation() * (Vec3(slope, 1) * depth);
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec3 origin = Object().Position();
    return {origin, Normalized(ScreenToWorld(point, FarClip) - origin)};
}

Mat4 Camera::ViewMatrix() const {
    // The translation is applied to a point first and the rotation after it, as WorldToScreen
    // does.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 size = Screen::Get().Size();
    // Depth runs from -1 to 1 in clip space, which the near and far planes of Frustum count on.
    return glm::perspectiveLH_NO(glm::radians(FieldOfView), size.x / size.y, NearClip, FarClip);
}

float Camera::UnitsPerSlope() const {
    // The top edge lies at the tangent of half the angle: at 90 degrees and a height of 1000, a
    // slope of 1 is 500 units.
    return Screen::Get().Size().y * 0.5f / std::tan(glm::radians(FieldOfView) * 0.5f);
}

} // namespace Engine
