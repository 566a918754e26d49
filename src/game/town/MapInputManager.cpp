/*
 * Turns finger signals into movement of the active tracking point and changes of the camera's
 * distance. A press outside the UI opens a drag, and each update then zooms with two or more
 * fingers or pans with one. The active settings choose which point moves and whether moving and
 * zooming are allowed. HandleGesture stands apart from this path: it stores a computed position
 * and moves nothing.
 */
#include "game/town/MapInputManager.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Tovak {

REGISTER_CLASS(MapInputManager);

namespace {

// A finger's movement is already that of one frame. Rates are scaled by this fixed frame and not by the real one, or
// the map would outrun the finger on slow screens and trail it on fast ones.
constexpr float k_RateSeconds = 1.0f / 60;

// Dropping y keeps a pan level under a tilted camera, and normalizing afterwards keeps the tilt
// from slowing it.
Vec3 Flattened(const Vec3& axis) {
    return Normalized(Vec3(axis.x, 0, axis.z));
}

} // namespace

void MapInputManager::Describe(Fields& fields) {
    fields.Required("m_DefaultWorldTrackingTransform", m_DefaultWorldTrackingTransform);
    fields.Required("m_MainCamera", m_MainCamera);
    fields.Required("m_MainVCam", m_MainVCam);
    fields("m_PanSpeedMultiplier", m_PanSpeedMultiplier);
    fields("m_ZoomSpeed", m_ZoomSpeed);
    fields("m_ZoomBuffer", m_ZoomBuffer);
    fields("m_YHeightMinMax", m_YHeightMinMax);
    fields("m_ZoomCamDistanceMinMax", m_ZoomCamDistanceMinMax);
    fields("m_BoundsCenter", m_BoundsCenter);
    fields("m_BoundsSize", m_BoundsSize);
}

void MapInputManager::OnAwake() {
    Track = true;
    ResetTrackingTransformAndTrackAfter();
}

// CanMove and CanZoom take their defaults, so a reset also lifts any lock that the previous
// settings held.
void MapInputManager::ResetTrackingTransformAndTrackAfter() {
    m_ActiveTrackingSettings = {.TrackingTransform = m_DefaultWorldTrackingTransform,
                                .PanSpeedMultiplier = m_PanSpeedMultiplier};
}

void MapInputManager::OnEnable() {
    Input& input = Input::Get();
    input.OnFingerDown.Connect(this, &MapInputManager::HandleFingerDown);
    input.OnFingerUpdate.Connect(this, &MapInputManager::HandleFingerUpdate);
    input.OnFingerUp.Connect(this, &MapInputManager::HandleFingerUp);
}

void MapInputManager::OnDisable() {
    Input& input = Input::Get();
    for (auto* signal : {&input.OnFingerDown, &input.OnFingerUpdate, &input.OnFingerUp})
        signal->Disconnect(this);
}

// Brings the point back into the height range even when something other than a finger moved it.
void MapInputManager::LateUpdate() {
    if (!m_FingerDown)
        ClampHeight();
}

// A finger that starts on the UI does not open a drag, so its later updates are ignored unless
// another finger has opened one.
void MapInputManager::HandleFingerDown(const Finger& finger) {
    if (!finger.IsOverUi)
        m_FingerDown = true;
}

// The first finger to lift closes the drag, and the map stays still until a new finger goes down.
void MapInputManager::HandleFingerUp(const Finger&) {
    m_FingerDown = false;
    m_IsGesturing = false;
    ClampHeight();
}

void MapInputManager::HandleFingerUpdate(const Finger& finger) {
    if (!Track || !m_FingerDown || !m_ActiveTrackingSettings.CanMove)
        return;
    if (DetectGesture(Input::Get().Fingers()))
        Zoom();
    else
        Pan(finger.ScaledDelta());
}

bool MapInputManager::DetectGesture(std::span<const Finger> fingers) {
    if (!Track || !m_ActiveTrackingSettings.CanZoom)
        return false;
    m_IsGesturing = fingers.size() >= 2;
    return m_IsGesturing;
}

void MapInputManager::Zoom() {
    // A pinch scale of 1 changes nothing and a larger one brings the camera nearer. At a speed of
    // 10, a scale of 1.2 takes 10 * 0.2 / 60, about 0.033, off the distance.
    const float approach = m_ZoomSpeed * (Input::Get().PinchScale() - 1) * k_RateSeconds;
    m_MainVCam->Distance =
        glm::clamp(m_MainVCam->Distance - approach, m_ZoomCamDistanceMinMax.x, m_ZoomCamDistanceMinMax.y);
}

void MapInputManager::Pan(Vec2 fingerDelta) {
    const GameObject& view = m_MainCamera->Object();
    // The point moves against the finger, so the ground appears to move with it.
    const Vec3 movement = Flattened(view.Forward()) * -fingerDelta.y - Flattened(view.Right()) * fingerDelta.x;
    const Vec3 position = TrackingTransform()->Position();
    // A drag of 30 units at a multiplier of 2 gives a step of 1. The goal is clamped before the
    // step is taken, so a pan at the edge slides along it.
    const float step = glm::length(movement) * k_RateSeconds * PanSpeedMultiplier();
    TrackingTransform()->SetPosition(MoveTowards(position, ClampToBounds(position + movement), step));
}

void MapInputManager::HandleGesture(std::span<const Finger> fingers, Vec2 mousePos) {
    if (!DetectGesture(fingers))
        return;
    const Vec3 position = TrackingTransform()->Position();
    const Vec3 direction = Normalized(m_MainCamera->ScreenToRay(mousePos).Direction);
    // The buffer widens the range at both ends: 10 to 50 with a buffer of 10 becomes 0 to 60.
    const Vec2 heights = m_YHeightMinMax + Vec2(-m_ZoomBuffer, m_ZoomBuffer);

    Vec3 point = position + direction * (Input::Get().PinchScale() - 1) * m_ZoomSpeed;
    // The point is inside when clamping it to the bounds changes nothing and its height lies
    // strictly between the limits. Otherwise the ground position stays that of the tracking point
    // and only the clamped height is kept.
    const bool isInside = point == ClampToBounds(point) && point.y > heights.x && point.y < heights.y;
    point.y = glm::clamp(point.y, heights.x, heights.y);
    m_GesturePosition = isInside ? point : Vec3(position.x, point.y, position.z);
}

// The bounds lie on the ground, so their second coordinate is z. A center of 0 and a size of 100
// allow -50 to 50, and the height passes through untouched.
Vec3 MapInputManager::ClampToBounds(Vec3 point) const {
    const Vec2 ground =
        glm::clamp(Vec2(point.x, point.z), m_BoundsCenter - m_BoundsSize / 2.0f, m_BoundsCenter + m_BoundsSize / 2.0f);
    return {ground.x, point.y, ground.y};
}

void MapInputManager::ClampHeight() {
    const Vec3 position = TrackingTransform()->Position();
    const float height = glm::clamp(position.y, m_YHeightMinMax.x, m_YHeightMinMax.y);
    if (height != position.y)
        TrackingTransform()->SetPosition({position.x, height, position.z});
}

} // namespace Tovak
