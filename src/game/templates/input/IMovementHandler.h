#pragma once

#include "game/Game.h"

namespace Tovak {

class IInputHandler;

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

} // namespace Tovak
