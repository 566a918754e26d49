#pragma once

#include "game/sdk/core/StateMachine.h"

namespace Tovak {

class EventManager;
class IInputHandler;

// The runner template's player: its body rides along the level's spline, a runner object such as a jump pad throws it
// into the air, and once it has flown long enough and touches the ground it snaps back onto the spline.
class RunnerPlayerController : public IStateBehaviour<RunnerPlayerController> {
public:
    float IdleScanGroundAfter = 0.5f;
    float MoveSpeed = 1;
    float JumpForce = 100;
    Vec3 JumpDirection{0, 1, 0};

    void Describe(Fields& fields) override;

    Ref<Rigidbody> RB() const { return m_RB; }
    Ref<IInputHandler> InputHandler() const { return m_InputHandler; }
    const Vec3& PositionOffset() const { return m_PositionOffset; }
    Ref<Engine::Spline> Spline() const { return m_Spline; }
    bool IsTouchingGround() const { return m_IsTouchingGround; }

    void Jump();

    // Keeps only the body's speed along its own up axis.
    void ApplyLocalConstrains();

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    StateMap CreateStates() override;
    void OnUpdate() override;

private:
    Ref<Rigidbody> m_RB;
    Ref<IInputHandler> m_InputHandler;
    Vec3 m_PositionOffset;
    LayerMask m_RunnerObjectLayer;
    LayerMask m_GoundLayer;
    Vec3 m_GroundCheckOffset;
    float m_GroundCheckRadius = 1;
    Ref<Engine::Spline> m_Spline;
    bool m_IsTouchingGround = false;
    Ref<Tovak::EventManager> m_EventManager;
};

// Rides along the spline.
class RunnerPlayerMove : public IState {
public:
    void OnEnter() override;
    void OnUpdate() override;

    double CurrentPercent() const { return m_CurrentPercent; }

private:
    Ref<RunnerPlayerController> m_RunnerPlayerController;
    double m_CurrentPercent = 0;
};

// Gives the body its push, on the one frame it lasts.
class RunnerPlayerJumpForward : public IState {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    Ref<RunnerPlayerController> m_RunnerPlayerController;
};

// Flies until it has been long enough in the air and touches the ground.
class RunnerPlayerIdleScan : public IState {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    Ref<RunnerPlayerController> m_RunnerPlayerController;
};

// Something on the track that does something to the runner when it touches it.
class IRunnerObject : public Component {
public:
    virtual void HandleInteraction(RunnerPlayerController& player) = 0;
};

class RunnerObjectJumper : public IRunnerObject {
public:
    void HandleInteraction(RunnerPlayerController& player) override { player.Jump(); }
};

} // namespace Tovak
