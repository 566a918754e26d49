/*
 * Works out the camera's pose from the object it follows. Track moves a damped focus point after
 * the target, then places the camera so that this point appears at the chosen place on the screen.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraSystem.h"
#include "engine/content/Fields.h"
#include "engine/core/Screen.h"

namespace Engine {

REGISTER_CLASS(VirtualCamera);

namespace {

// The share of the way to its target that a camera still has to go after its damping time.
constexpr float k_LagAfterDamping = 0.01f;

} // namespace

void VirtualCamera::Describe(Fields& fields) {
    fields("priority", Priority);
    fields("fieldOfView", FieldOfView);
    fields("follow", Follow);
    fields("distance", Distance);
    fields("lookAt", LookAt);
    fields("offset", m_Offset);
    fields("screenPoint", m_ScreenPoint);
    fields("damping", m_Damping);
    fields("blendSeconds", m_BlendSeconds);
    fields.Check(FieldOfView > 0 && FieldOfView < 180, "fieldOfView", "an angle between 0 and 180 degrees");
}

CameraPose VirtualCamera::Track(float seconds) {
    if (Follow)
        Object().SetPosition(MoveFocus(seconds) - Object().Rotation() * FocusInView());
    const Vec3 position = Object().Position();
    // LookAt turns only the returned pose; the object keeps its rotation, which Track uses for
    // placing it.
    return {position, LookAt ? LookRotation(LookAt->Position() - position) : Object().Rotation(), FieldOfView};
}

void VirtualCamera::OnEnable() {
    GetSystem<CameraSystem>().Add(*this);
}

void VirtualCamera::OnDisable() {
    GetSystem<CameraSystem>().Remove(*this);
}

Vec3 VirtualCamera::MoveFocus(float seconds) {
    const Vec3 target = Follow->Position() + m_Offset;
    // The power makes the lag independent of the frame rate: with a damping of 0.5 seconds, two
    // steps of 0.25 each leave a tenth, together the same hundredth as one of 0.5.
    const Vec3 focus =
        m_Focus && m_Damping > 0 ? Lerp(target, *m_Focus, std::pow(k_LagAfterDamping, seconds / m_Damping)) : target;
    m_Focus = focus;
    return focus;
}

Vec3 VirtualCamera::FocusInView() const {
    const Vec2 screen = Screen::Get().Size();
    // The height seen at that distance: 10 units away at 35 degrees it is about 6.3.
    const float height = 2 * Distance * std::tan(glm::radians(FieldOfView) / 2);
    // The middle of the screen gives no sideways shift.
    return {(m_ScreenPoint - 0.5f) * screen * (height / screen.y), Distance};
}

} // namespace Engine
