/*
 * Listens to finger signals while enabled and turns them into one active receiver or a pan. With
 * nothing active, a finger down starts a pan and a tap selects what the raycast finds. With a
 * receiver active, a touch elsewhere deselects it, and the pan follows after a short wait if the
 * finger is still down. The handlers share the active receiver: while it is set, taps are ignored.
 */
#include "game/sdk/touch/TouchManager.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/production/items/Item.h"
#include "game/progression/missions/AutomaticTouchManager.h"
#include "game/town/stations/Unlocker.h"

namespace Tovak {

REGISTER_CLASS(TouchManager);

namespace {

// Long enough for the tap that closes a panel not to open the next.
constexpr float k_DeselectSeconds = 0.2f;

} // namespace

void TouchManager::Describe(Fields& fields) {
    fields.Required("m_TouchableLayerMask", m_TouchableLayerMask);
    fields("m_RaycastDistance", m_RaycastDistance);
    fields("m_AutomaticTouchManager", m_AutomaticTouchManager);
}

void TouchManager::OnAwake() {
    if (m_AutomaticTouchManager)
        m_AutomaticTouchManager->Initialze(this);
    IsEnabled = true;
}

void TouchManager::OnEnable() {
    Input& input = Input::Get();
    input.OnFingerDown.Connect(this, &TouchManager::HandleFingerDown);
    input.OnFingerTap.Connect(this, &TouchManager::HandleFingerTap);
    input.OnFingerUp.Connect(this, &TouchManager::HandleFingerUp);
}

void TouchManager::OnDisable() {
    Input& input = Input::Get();
    input.OnFingerDown.Disconnect(this);
    input.OnFingerTap.Disconnect(this);
    input.OnFingerUp.Disconnect(this);
}

void TouchManager::HandleFingerDown(const Finger& finger) {
    // Where the finger went down decides for the whole touch. HandleFingerUp clears the flag, so a
    // tap has to be reported before its finger up.
    m_IsOverGUI = finger.IsOverUi;
    if (m_IsOverGUI)
        return;
    m_IsFingerDown = true;
    if (!m_ActiveTouchReceiver) {
        OnFingerDownForPan();
        return;
    }
    const Ref<ITouchReceiver> touched = RaycastAndGetTouchReceiver(finger.Position);
    // HandleFingerTap ignores taps while something is selected, so an unlocker is served here. It
    // gets an empty callback and does not become the active receiver.
    if (touched.Is<Unlocker>())
        touched->OnSelect({});
    if (touched != m_ActiveTouchReceiver)
        StartRoutine(DeselectThenPan());
}

Routine TouchManager::DeselectThenPan() {
    const Ref<ITouchReceiver> deselected = m_ActiveTouchReceiver;
    deselected->ForceDeselect();
    // The active receiver is not cleared before the wait: while it stays set, the tap of this same
    // touch cannot select something new.
    co_await Seconds(k_DeselectSeconds);

    // Whatever was selected meanwhile has its panel open and must stay selected.
    if (m_ActiveTouchReceiver && m_ActiveTouchReceiver != deselected)
        co_return;
    ResetActiveTouchReceiver();
    if (m_IsFingerDown)
        OnFingerDownForPan();
}

void TouchManager::HandleFingerTap(const Finger& finger) {
    if (!IsEnabled || m_IsOverGUI || m_ActiveTouchReceiver)
        return;
    Select(RaycastAndGetTouchReceiver(finger.Position));
    // Unlockers are items. They never stay selected, so that the next tap can select again.
    if (m_ActiveTouchReceiver.Is<Item>())
        ResetActiveTouchReceiver();
}

void TouchManager::HandleFingerUp(const Finger&) {
    m_IsFingerDown = false;
    OnFingerUp();
    m_IsOverGUI = false;
}

Ref<ITouchReceiver> TouchManager::RaycastAndGetTouchReceiver(Vec2 screenPoint) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return {};
    const auto hit = Physics::Raycast(camera->ScreenToRay(screenPoint), m_RaycastDistance, m_TouchableLayerMask);
    return hit ? hit->Collider->GetComponent<ITouchReceiver>() : nullptr;
}

void TouchManager::Select(Ref<ITouchReceiver> receiver) {
    // Set before OnSelect, so that a receiver that calls back from within it ends up cleared.
    m_ActiveTouchReceiver = receiver;
    if (receiver)
        receiver->OnSelect({this, &TouchManager::ResetActiveTouchReceiver});
}

void TouchManager::ForceSelect(Ref<ITouchReceiver> receiver) {
    ClearActiveTouchReceiver();
    Select(receiver);
}

void TouchManager::ClearActiveTouchReceiver() {
    if (m_ActiveTouchReceiver)
        m_ActiveTouchReceiver->ForceDeselect();
    ResetActiveTouchReceiver();
}

void TouchManager::DisableFor(float time) {
    IsEnabled = false;
    // The receiver is told to close but is not forgotten here, which is how the delayed action can
    // select it again.
    if (m_ActiveTouchReceiver)
        m_ActiveTouchReceiver->ForceDeselect();
    After(time, [this] {
        Select(m_ActiveTouchReceiver);
        IsEnabled = true;
    });
}

} // namespace Tovak
