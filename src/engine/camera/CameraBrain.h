#pragma once

#include "engine/camera/VirtualCamera.h"

namespace Engine {

class Camera;

// Moves its object to the live virtual camera, and glides over when another one takes its place. The real camera is on
// this object or below it, where it can be shaken.
class CameraBrain : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<VirtualCamera> LiveCamera() const { return m_Live; }
    bool IsBlending() const { return m_Blend.has_value(); }

protected:
    void OnEnable() override;

private:
    friend class CameraSystem;

    // Starts from what was on screen, so that a blend which interrupts another does not jump.
    struct Blend {
        CameraPose From;
        float Seconds = 0;
        float Elapsed = 0;
    };

    void CutTo(VirtualCamera& camera);
    void Show(VirtualCamera& camera, float seconds);
    CameraPose Blended(const CameraPose& target, float seconds);

    float m_BlendSeconds = 0.45f;

    Ref<Camera> m_Camera;
    Ref<VirtualCamera> m_Live;
    std::optional<CameraPose> m_Shown;
    std::optional<Blend> m_Blend;
};

} // namespace Engine
