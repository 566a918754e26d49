/*
 * Turns either a stick's deflection or the tracked finger's movement into a Vec3 for the movement
 * code. The finger state comes from Input's signals, connected while the component is enabled.
 */
#include "game/templates/input/IInputHandler.h"

#include "engine/content/Fields.h"
#include "engine/ui/Joystick.h"

namespace Tovak {

REGISTER_CLASS(JoystickBasedInputHandler);
REGISTER_CLASS(LeanBasedInputHandler);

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

// The stick's second axis goes into z, so (0.5, 1) becomes (0.5, 0, 1). SwipeScaledDelta returns
// this same value.
Vec3 JoystickBasedInputHandler::ScaledDelta() const {
    const Vec2 deflection = m_JoyStick->Direction();
    return {deflection.x, 0, deflection.y};
}

Vec3 LeanBasedInputHandler::SwipeScaledDelta() const {
    // The screen's y stays in y here, unlike the stick's. m_Finger is empty until the first touch.
    return m_Finger ? Vec3(m_Finger->SwipeScaledDelta(), 0) : Vec3();
}

Vec3 LeanBasedInputHandler::ScaledDelta() const {
    return m_Finger ? Vec3(m_Finger->ScaledDelta(), 0) : Vec3();
}

} // namespace Tovak
