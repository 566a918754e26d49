#pragma once

#include "game/sdk/core/IManager.h"

#include <span>

namespace Tovak {

// Slides the point that the map camera follows when one finger drags, and moves that camera nearer or farther when two
// pinch. Taps belong to the TouchManager.
class MapInputManager : public Component, public IManager {
public:
    struct TrackingSettings {
        Ref<GameObject> TrackingTransform;
        bool CanMove = true;
        bool CanZoom = true;
        float PanSpeedMultiplier = 1;
    };

    // Dragging and pinching work only while this is set. Camera shots switch it.
    bool Track = false;

    void Describe(Fields& fields) override;
    void OnAwake() override;

    // What the active settings say.
    Ref<GameObject> TrackingTransform() const { return m_ActiveTrackingSettings.TrackingTransform; }
    float PanSpeedMultiplier() const { return m_ActiveTrackingSettings.PanSpeedMultiplier; }

    void SetDefaultWorldPosition(const Vec3& position) { m_DefaultWorldTrackingTransform->SetPosition(position); }

    // Hand the fingers to another tracking point, and back.
    void SetTrackingTransformAndTrackingSettings(TrackingSettings settings) { m_ActiveTrackingSettings = settings; }
    void ResetTrackingTransformAndTrackAfter();

    // Works out where a pinch would take the tracking point along the ray through a screen position, and moves nothing.
    void HandleGesture(std::span<const Finger> fingers, Vec2 mousePos);
    const Vec3& GesturePosition() const { return m_GesturePosition; }
    bool IsGesturing() const { return m_IsGesturing; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    void HandleFingerDown(const Finger& finger);
    void HandleFingerUp(const Finger& finger);
    void HandleFingerUpdate(const Finger& finger);

    bool DetectGesture(std::span<const Finger> fingers);
    void Zoom();
    void Pan(Vec2 fingerDelta);
    Vec3 ClampToBounds(Vec3 point) const;
    void ClampHeight();

    Ref<GameObject> m_DefaultWorldTrackingTransform;
    Ref<Camera> m_MainCamera;
    Ref<VirtualCamera> m_MainVCam;
    float m_PanSpeedMultiplier = 1;
    float m_ZoomSpeed = 10;
    float m_ZoomBuffer = 10;
    Vec2 m_YHeightMinMax{10, 50};
    Vec2 m_ZoomCamDistanceMinMax{400, 750};
    Vec2 m_BoundsCenter;
    Vec2 m_BoundsSize;

    TrackingSettings m_ActiveTrackingSettings;
    bool m_FingerDown = false;
    bool m_IsGesturing = false;
    Vec3 m_GesturePosition;
};

} // namespace Tovak
