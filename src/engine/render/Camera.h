#pragma once

#include "engine/core/Component.h"

namespace Engine {

// A perspective view along its object's forward axis. Points on screen are in screen units, y up.
class Camera : public Component {
public:
    // Vertical, in degrees.
    float FieldOfView = 35;
    float NearClip = 20;
    float FarClip = 4000;
    LayerMask CullingMask = LayerMask::All();

    // The one that is drawn from: the running camera that was enabled last or, while a scene is waking, one that is
    // about to run. Empty when there is none.
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;

    // Z is the depth in front of the camera, negative behind it.
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ScreenToWorld(Vec2 point, float depth) const;
    Ray ScreenToRay(Vec2 point) const;

    // From the world to the camera's own space (+Z ahead), and on to GL's clip space.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float UnitsPerSlope() const;
};

} // namespace Engine
