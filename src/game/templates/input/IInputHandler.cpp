#include "game/templates/input/IInputHandler.h"

#include "engine/content/Fields.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Joystick.h"

namespace Tovak {

REGISTER_CLASS(JoystickBasedInputHandler);
REGISTER_CLASS(LeanBasedInputHandler);
REGISTER_CLASS(HandSliderUI);
REGISTER_CLASS(NavmeshBasedMovementHandler);

void FingerTracker::OnEnable() {
    Input::Get().OnFingerDown.Connect(this, &FingerTracker::OnFingerDown);
    Input::Get().OnFingerUpdate.Connect(this, &FingerTracker::OnFingerUpdate);
    Input::Get().OnFingerUp.Connect(this, &FingerTracker::OnFingerUp);
}

void FingerTracker::OnDisable() {
    Input::Get().OnFingerDown.Disconnect(this, &FingerTracker::OnFingerDown);
    Input::Get().OnFingerUpdate.Disconnect(this, &FingerTracker::OnFingerUpdate);
    Input::Get().OnFingerUp.Disconnect(this, &FingerTracker::OnFingerUp);
}

void FingerTracker::OnFingerDown(const Engine::Finger& finger) {
    m_Finger = finger;
    m_IsFingerDown = true;
}

void JoystickBasedInputHandler::Describe(Fields& fields) {
    fields.Required("m_JoyStick", m_JoyStick);
}

Vec3 JoystickBasedInputHandler::ScaledDelta() const {
    const Vec2 deflection = m_JoyStick->Direction();
    return {deflection.x, 0, deflection.y};
}

Vec3 LeanBasedInputHandler::SwipeScaledDelta() const {
    return m_Finger ? Vec3(m_Finger->SwipeScaledDelta(), 0) : Vec3();
}

Vec3 LeanBasedInputHandler::ScaledDelta() const {
    return m_Finger ? Vec3(m_Finger->ScaledDelta(), 0) : Vec3();
}

void IMovementHandler::Describe(Fields& fields) {
    fields.Required("m_InputHandler", m_InputHandler);
}

void NavmeshBasedMovementHandler::Describe(Fields& fields) {
    IMovementHandler::Describe(fields);
    fields.Required("m_Agent", m_Agent);
    fields("m_RotationSpeed", m_RotationSpeed);
    fields("m_MoveSpeed", m_MoveSpeed);
}

float NavmeshBasedMovementHandler::CurrentSpeed() const {
    return glm::length(m_InputHandler->SwipeScaledDelta());
}

void NavmeshBasedMovementHandler::Move() {
    const Vec3 direction = m_InputHandler->SwipeScaledDelta();
    if (glm::dot(direction, direction) < 1e-10f)
        return;
    m_Agent->Move(direction * Time::Delta() * m_MoveSpeed);
}

void NavmeshBasedMovementHandler::Rotate() {
    const Vec3 direction = m_InputHandler->SwipeScaledDelta();
    if (glm::dot(direction, direction) < 1e-10f)
        return;
    GameObject& body = m_Agent->Object();
    body.SetRotation(RotateTowards(body.Rotation(), LookRotation(direction), m_RotationSpeed * Time::Delta()));
}

void NavmeshBasedMovementHandler::MoveToDestination(const Vec3& destination) {
    m_Agent->SetDestination(destination);
}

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
    const float x = std::clamp(m_Hand->LocalPosition().x + movement.x, m_SliderMinMax.x, m_SliderMinMax.y);
    m_Hand->SetLocalPosition({x, 0, 0});
}

} // namespace Tovak
