/*
 * Passes finger events from Input to overridable hooks, and from them drives a hand that shows on
 * touch and follows the finger in Update. The connections last from OnEnable to OnDisable.
 */
#include "game/templates/input/HandSliderUI.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(HandSliderUI);

void LeanBasedBehaviour::OnEnable() {
    Input::Get().OnFingerDown.Connect(this, &LeanBasedBehaviour::HandleFingerDown);
    Input::Get().OnFingerUp.Connect(this, &LeanBasedBehaviour::HandleFingerUp);
}

void LeanBasedBehaviour::OnDisable() {
    Input::Get().OnFingerDown.Disconnect(this, &LeanBasedBehaviour::HandleFingerDown);
    Input::Get().OnFingerUp.Disconnect(this, &LeanBasedBehaviour::HandleFingerUp);
}

void LeanBasedBehaviour::HandleFingerDown(const Engine::Finger& finger) {
    m_Finger = finger;
    // State is stored before the hook runs, so an override that asks IsFingerDown or Finger gets
    // the new touch.
    m_IsFingerDown = true;
    OnFingerDown(finger);
}

void LeanBasedBehaviour::HandleFingerUp(const Engine::Finger& finger) {
    m_IsFingerDown = false;
    OnFingerUp(finger);
}

void HandSliderUI::Describe(Fields& fields) {
    fields.Required("m_TrackerParent", m_TrackerParent);
    fields.Required("m_Hand", m_Hand);
    fields("m_SliderMinMax", m_SliderMinMax);
}

void HandSliderUI::OnFingerDown(const Engine::Finger&) {
    m_TrackerParent->SetActive(true);
}

void HandSliderUI::OnFingerUp(const Engine::Finger&) {
    m_TrackerParent->SetActive(false);
}

void HandSliderUI::Update() {
    if (!IsFingerDown())
        return;
    // The finger as it is now: the one noted at its touch-down has not moved yet.
    Vec2 movement(0);
    const std::optional<Engine::Finger>& down = Finger();
    for (const Engine::Finger& finger : Input::Get().Fingers())
        if (down && finger.Index == down->Index)
            movement = finger.ScaledDelta();
    // std::clamp needs the lower limit in x and the upper in y. With the default limits, a hand at
    // 390 moved by 25 stops at 400, not 415. The local y and z are set to 0.
    const float x = std::clamp(m_Hand->LocalPosition().x + movement.x, m_SliderMinMax.x, m_SliderMinMax.y);
    m_Hand->SetLocalPosition({x, 0, 0});
}

} // namespace Tovak
