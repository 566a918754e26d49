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

// Moves a character by what an input handler reads.
class IMovementHandler : public Component {
public:
    void Describe(Fields& fields) override;

    virtual float CurrentSpeed() const = 0;
    virtual void Move() = 0;
    virtual void Rotate() = 0;
    virtual void MoveToDestination(const Vec3& destination) = 0;

    Ref<IInputHandler> InputHander() const { return m_InputHandler; }

protected:
    Ref<IInputHandler> m_InputHandler;
};

// Walks a navigation-mesh agent the way the finger or the stick points, turning it as it goes; or sends it somewhere.
// A character controller calls Move and Rotate every frame.
class NavmeshBasedMovementHandler : public IMovementHandler {
public:
    void Describe(Fields& fields) override;

    float CurrentSpeed() const override;
    void Move() override;
    void Rotate() override;
    void MoveToDestination(const Vec3& destination) override;

private:
    Ref<NavAgent> m_Agent;
    float m_RotationSpeed = 1000; // degrees a second
    float m_MoveSpeed = 10;
};

// Knows whether a finger is down, and which came last.
class LeanBasedBehaviour : public Component {
public:
    bool IsFingerDown() const { return m_IsFingerDown; }
    const std::optional<Engine::Finger>& Finger() const { return m_Finger; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnFingerDown(const Engine::Finger&) {}
    virtual void OnFingerUp(const Engine::Finger&) {}

private:
    void HandleFingerDown(const Engine::Finger& finger);
    void HandleFingerUp(const Engine::Finger& finger);

    bool m_IsFingerDown = false;
    std::optional<Engine::Finger> m_Finger;
};

// A tutorial hand that slides sideways with the finger, within limits, while a finger is down.
class HandSliderUI : public LeanBasedBehaviour {
public:
    void Describe(Fields& fields) override;

protected:
    void OnFingerDown(const Engine::Finger& finger) override;
    void OnFingerUp(const Engine::Finger& finger) override;

private:
    void Update() override;

    Ref<GameObject> m_TrackerParent;
    Ref<GameObject> m_Hand;
    Vec2 m_SliderMinMax{-400, 400};
};

} // namespace Tovak
