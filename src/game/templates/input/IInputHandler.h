#pragma once

#include "engine/input/Input.h"
#include "game/Game.h"

#include <optional>

namespace Tovak {

// Turns touches into a direction, whatever reads them. Before any finger has come every answer is none.
class IInputHandler : public Component {
public:
    virtual bool IsFingerDown() const = 0;

    // The movement since the finger came down, and that of the last frame.
    virtual Vec3 SwipeScaledDelta() const = 0;
    virtual Vec3 ScaledDelta() const = 0;
};

// Follows the finger that raised the last event, and keeps it after the finger has lifted.
class FingerTracker : public IInputHandler {
public:
    bool IsFingerDown() const override { return m_IsFingerDown; }
    const std::optional<Engine::Finger>& Finger() const { return m_Finger; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool m_IsFingerDown = false;
    std::optional<Engine::Finger> m_Finger;

private:
    void OnFingerDown(const Engine::Finger& finger);
    void OnFingerUpdate(const Engine::Finger& finger) { m_Finger = finger; }
    void OnFingerUp(const Engine::Finger&) { m_IsFingerDown = false; }
};

// Reads an on-screen stick: its deflection is a direction on the ground.
class JoystickBasedInputHandler : public FingerTracker {
public:
    void Describe(Fields& fields) override;

    Vec3 SwipeScaledDelta() const override { return ScaledDelta(); }
    Vec3 ScaledDelta() const override;

private:
    Ref<Joystick> m_JoyStick;
};

// Reads the finger itself: its movements are on the screen's plane.
class LeanBasedInputHandler : public FingerTracker {
public:
    Vec3 SwipeScaledDelta() const override;
    Vec3 ScaledDelta() const override;
};

} // namespace Tovak
