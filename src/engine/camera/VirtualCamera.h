#pragma once

#include "engine/core/Component.h"

#include <optional>

namespace Engine {

// Where a camera stands and how much it sees.
struct CameraPose {
    Vec3 Position;
    Quat Rotation;
    float FieldOfView = 0;
};

// One way of looking at the world. It draws nothing: the CameraBrain shows the enabled one of the highest priority, and
// among equals the one enabled last. It looks the way its object is turned.
class VirtualCamera : public Component {
public:
    int Priority = 0;
    float FieldOfView = 35; // from the bottom of the picture to the top

    // The camera keeps `Distance` from the object it follows. With nothing to follow it stays where it is.
    Ref<GameObject> Follow;
    float Distance = 10;

    // When set, the camera turns to face this.
    Ref<GameObject> LookAt;

    void Describe(Fields& fields) override;

    // Where the followed point appears, as shares of the screen from the bottom left.
    Vec2 ScreenPoint() const { return m_ScreenPoint; }
    void SetScreenPoint(Vec2 point) { m_ScreenPoint = point; }

    // The time a blend to this camera takes, when it is not the brain's usual one.
    std::optional<float> BlendSeconds() const { return m_BlendSeconds; }

    // For the brain. Track moves the camera on by one frame; after Snap it catches up with its target at once.
    CameraPose Track(float seconds);
    void Snap() { m_Focus.reset(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Moves the focus towards what it follows and returns where it is now.
    Vec3 MoveFocus(float seconds);
    Vec3 FocusInView() const;

    Vec3 m_Offset;
    Vec2 m_ScreenPoint{0.5f};
    float m_Damping = 0;
    std::optional<float> m_BlendSeconds;

    // The point that is framed, which trails the target.
    std::optional<Vec3> m_Focus;
};

} // namespace Engine
