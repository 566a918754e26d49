/*
 * Shows the virtual camera that CameraSystem picks, by copying its pose to this object and the
 * lens. A change of camera starts a blend from the last shown pose towards the new camera, which
 * is tracked afresh each frame.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraSystem.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"

namespace Engine {

REGISTER_CLASS(CameraBrain);

void CameraBrain::Describe(Fields& fields) {
    fields("blendSeconds", m_BlendSeconds);
}

void CameraBrain::OnEnable() {
    m_Camera = Object().GetComponentInChildren<Camera>();
    // SetBrain may show a camera at once, so m_Camera has to be found first.
    GetSystem<CameraSystem>().SetBrain(*this);
}

void CameraBrain::CutTo(VirtualCamera& camera) {
    // Forgetting the live camera makes Show snap even to the same one, and without a shown pose no
    // blend starts.
    m_Live = nullptr;
    m_Shown.reset();
    m_Blend.reset();
    Show(camera, 0);
}

void CameraBrain::Show(VirtualCamera& camera, float seconds) {
    if (m_Live != &camera) {
        m_Live = camera;
        camera.Snap();
        if (m_Shown)
            m_Blend = {*m_Shown, camera.BlendSeconds().value_or(m_BlendSeconds)};
    }
    m_Shown = Blended(camera.Track(seconds), seconds);
    Object().SetPositionAndRotation(m_Shown->Position, m_Shown->Rotation);
    if (m_Camera)
        m_Camera->FieldOfView = m_Shown->FieldOfView;
}

CameraPose CameraBrain::Blended(const CameraPose& target, float seconds) {
    if (m_Blend)
        m_Blend->Elapsed += seconds;
    // A blend of zero seconds ends here, before smoothstep would divide by its length.
    if (!m_Blend || m_Blend->Elapsed >= m_Blend->Seconds) {
        m_Blend.reset();
        return target;
    }
    const CameraPose& from = m_Blend->From;
    const float share = glm::smoothstep(0.f, m_Blend->Seconds, m_Blend->Elapsed);
    return {Lerp(from.Position, target.Position, share), Slerp(from.Rotation, target.Rotation, share),
            Lerp(from.FieldOfView, target.FieldOfView, share)};
}

} // namespace Engine
