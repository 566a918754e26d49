/*
 * Drives a runner through three states that hand over in a ring: ride, push, flight and back to
 * the ride. The controller holds the body, the spline and the ground flag, and the states read
 * them through it. Start takes the spline from the HCController once, so the level must be built
 * by then. Touching a jumper calls Jump, and the flight state waits for the ground flag that the
 * controller's OnUpdate refreshes.
 */
#include "game/templates/runner/RunnerPlayerController.h"

#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/Spline.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/EventManager.h"
#include "game/templates/input/IInputHandler.h"
#include "game/templates/levels/HCController.h"

namespace Tovak {

REGISTER_CLASS(RunnerPlayerController);
REGISTER_CLASS(RunnerObjectJumper);

void RunnerPlayerController::Describe(Fields& fields) {
    StateMachine::Describe(fields);
    fields.Required("m_RB", m_RB);
    fields("m_InputHandler", m_InputHandler);
    fields("m_PositionOffset", m_PositionOffset);
    fields("m_RunnerObjectLayer", m_RunnerObjectLayer);
    fields("m_GoundLayer", m_GoundLayer);
    fields("m_GroundCheckOffset", m_GroundCheckOffset);
    fields("m_GroundCheckRadius", m_GroundCheckRadius);
    fields("IdleScanGroundAfter", IdleScanGroundAfter);
    fields("MoveSpeed", MoveSpeed);
    fields("JumpForce", JumpForce);
    fields("JumpDirection", JumpDirection);
}

StateMap RunnerPlayerController::CreateStates() {
    return MakeStates<RunnerPlayerMove, RunnerPlayerJumpForward, RunnerPlayerIdleScan>();
}

void RunnerPlayerController::Start() {
    m_EventManager = TovakSDK::EventManager.Get();
    const Ref<HCController> controller = TovakSDK::Instance()->GetGameController<HCController>();
    m_Spline = controller ? controller->LevelSpline : nullptr;
    InitializeStateBehaviour();
    if (!m_Spline) {
        // Without a built level there is nothing to ride along.
        Log::Error("[RunnerPlayerController] There is no level spline to run on: the runner needs an HCController "
                   "that has built a level");
        return;
    }
    ChangeState<RunnerPlayerMove>();
}

void RunnerPlayerController::OnUpdate() {
    // The check offset is in world axes and does not turn with the body.
    m_IsTouchingGround =
        !Physics::OverlapSphere(Object().Position() + m_GroundCheckOffset, m_GroundCheckRadius, m_GoundLayer, 1)
             .empty();
}

void RunnerPlayerController::OnTriggerEnter(Collider& other) {
    if (!m_RunnerObjectLayer.Contains(other.Layer()))
        return;
    if (const Ref<IRunnerObject> runnerObject = other.GetComponent<IRunnerObject>())
        runnerObject->HandleInteraction(*this);
}

void RunnerPlayerController::Jump() {
    // A jump leads back to the ride state, which dereferences the spline, so without one no jump
    // may begin.
    if (m_Spline)
        ChangeState<RunnerPlayerJumpForward>();
}

void RunnerPlayerController::ApplyLocalConstrains() {
    const Quat rotation = Object().Rotation();
    // In the body's own axes up is y, so x and z can be dropped there before turning back. An
    // upright body with velocity (3, 5, 2) keeps (0, 5, 0).
    const Vec3 local = glm::inverse(rotation) * m_RB->Velocity();
    m_RB->SetVelocity(rotation * Vec3(0, local.y, 0));
}

void RunnerPlayerMove::OnEnter() {
    m_RunnerPlayerController = SO<RunnerPlayerController>();
    // While the spline sets the position, physics must not move the body as well.
    m_RunnerPlayerController->RB()->SetKinematic(true);
    // Projecting the current position lets the ride resume from where the body landed, not from
    // where it took off.
    m_CurrentPercent =
        m_RunnerPlayerController->Spline()->Project(m_RunnerPlayerController->Object().Position()).Percent;
}

void RunnerPlayerMove::OnUpdate() {
    RunnerPlayerController& player = *m_RunnerPlayerController;
    const Engine::Spline& spline = *player.Spline();
    // The sign of MoveSpeed is dropped, so -2 rides the same way as 2. With the default 1 and a
    // frame of 0.02 s the distance to travel is 0.02.
    m_CurrentPercent = spline.Travel(m_CurrentPercent, std::abs(player.MoveSpeed) * Time::Delta());
    const SplineSample sample = spline.Evaluate(m_CurrentPercent);
    player.Object().SetPositionAndRotation(sample.Position + player.PositionOffset(), LookRotation(sample.Forward));
}

void RunnerPlayerJumpForward::OnEnter() {
    m_RunnerPlayerController = SO<RunnerPlayerController>();
}

void RunnerPlayerJumpForward::OnUpdate() {
    RunnerPlayerController& player = *m_RunnerPlayerController;
    // A kinematic body ignores forces, so this has to come before the push.
    player.RB()->SetKinematic(false);
    // With the default JumpDirection (0, 1, 0) and a level Forward the push points 45 degrees
    // upwards.
    player.RB()->AddForce((player.Object().Forward() + player.JumpDirection) * player.JumpForce *
                          static_cast<float>(Time::Delta()));
    player.ChangeState<RunnerPlayerIdleScan>();
}

void RunnerPlayerIdleScan::OnEnter() {
    m_RunnerPlayerController = SO<RunnerPlayerController>();
}

void RunnerPlayerIdleScan::OnUpdate() {
    RunnerPlayerController& player = *m_RunnerPlayerController;
    // Just after the push the check sphere can still reach the ground, so the flag alone could end
    // the jump at once. With the default 0.5, ground touched at 0.3 s is ignored until more than
    // 0.5 s have passed.
    if (player.TimeInCurrentState() > player.IdleScanGroundAfter && player.IsTouchingGround())
        player.ChangeState<RunnerPlayerMove>();
}

} // namespace Tovak
