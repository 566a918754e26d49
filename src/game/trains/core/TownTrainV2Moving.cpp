/*
 * Drives a train through one cycle: out along the reception spline, round the railway line and
 * back to the stop. Every update moves the pieces at the current speed, changes spline where one
 * ends and then tests for the end of the cycle. The speed is set apart from this by coroutines
 * that run on the train and share m_CurrentMoveSpeed. The train's signals start them, and starting
 * or stopping first ends all the others, so that two do not pull at the speed together.
 */
#include "game/trains/core/TownTrainV2Moving.h"

#include "engine/spline/Spline.h"
#include "game/trains/core/TownTrainV2.h"
#include "game/trains/core/TownTrainV2States.h"

namespace Tovak {

namespace {

// Units a second, each second. The spacing of every town's track is worked out from these.
constexpr float k_Acceleration = 100;
constexpr float k_BoostAcceleration = 2 * k_Acceleration;
constexpr float k_Decceleration = 200;
// Boosted trains brake harder to halt in a similar space. From 20 units a second, 200 needs 1
// unit; from a boosted 35, 700 needs about 0.9, where 200 would need about 3.
constexpr float k_BoostDecceleration = 700;

constexpr float k_SmoothRotationSpeed = 400;

} // namespace

void TownTrainV2Moving::OnEnter() {
    m_TownTrain = SO<TownTrainV2>();
    TownTrainV2& train = *m_TownTrain;
    m_ReceptionSpline = m_CurrentSpline = train.CurrentSpline = train.Doc.ReceptionSpline;
    m_RailwayLineSpline = train.Doc.RailwayLineSpline;
    m_IsTrainBackOnReceptionSpline = false;
    train.PlayMovingState();

    // Connected before StartTrain at the end of this method, which reaches the ramp only through
    // the signal.
    train.OnStartInvoked.Connect(this, &TownTrainV2Moving::StartTrain);
    train.OnStopInvoked.Connect(this, &TownTrainV2Moving::StopTrain);
    train.OnSpeedBoostActivated.Connect(this, &TownTrainV2Moving::OnSpeedBoostActivated);
    train.OnSpeedBoostDeActivated.Connect(this, &TownTrainV2Moving::OnSpeedBoostDeActivated);

    m_HeadCurrentPercent = train.Doc.ReceptionSplineStopPercentage;
    m_CurrentMoveSpeed = 0;
    // StartTrain does nothing while this is set, and it stays set after a finished ramp, so it has
    // to be cleared for the new cycle.
    m_IsTrainStarting = false;
    // A ramp of the last cycle would still drive the train, or hold it, before this one starts.
    m_IsTrainStopping = false;
    m_MovingAtConstantSpeed = false;
    StopRamps();
    m_Decceleration = train.IsSpeedPowerUpActive ? k_BoostDecceleration : k_Decceleration;
    // A force-stopped train raises no signal here and waits at speed 0 until it is started again.
    train.StartTrain();
}

void TownTrainV2Moving::OnUpdate() {
    MoveForward();
    HandleSplineTransition();
    // Comes last because it may leave this state.
    CheckIfCompletedOneCycle();
}

void TownTrainV2Moving::OnExit() {
    // The signals belong to the train and outlast this state; OnEnter connects to them again each
    // cycle.
    m_TownTrain->OnStartInvoked.Disconnect(this);
    m_TownTrain->OnStopInvoked.Disconnect(this);
    m_TownTrain->OnSpeedBoostActivated.Disconnect(this);
    m_TownTrain->OnSpeedBoostDeActivated.Disconnect(this);
}

void TownTrainV2Moving::MoveForward() {
    if (m_CurrentMoveSpeed <= 0)
        return;
    const TownTrainMovementConfig& config = m_TownTrain->GetMovementConfig();
    const Spline& spline = *m_CurrentSpline;
    // Progress is measured from where the head really is, so the percent cannot drift away from
    // the model. The pieces aim TravelDistance further on but move at most speed times frame time:
    // 0.4 units at speed 20 in a frame of 0.02 seconds.
    m_HeadCurrentPercent = spline.Project(config.HeadTransform().Position()).Percent;
    config.MovePieces(spline, spline.Travel(m_HeadCurrentPercent, config.TravelDistance),
                      m_CurrentMoveSpeed * Time::Delta(), k_SmoothRotationSpeed * Time::Delta());
}

void TownTrainV2Moving::HandleSplineTransition() {
    const TownTrainV2::DocumentV2& doc = m_TownTrain->Doc;
    // The second flag keeps a returning train from leaving again at the exit point.
    if (m_IsOnReceptionSpline && !m_IsTrainBackOnReceptionSpline &&
        m_HeadCurrentPercent >= doc.TrainStationSplineExitPoint) {
        m_IsOnReceptionSpline = false;
        PlaceHeadOnSpline(m_RailwayLineSpline);
    } else if (!m_IsOnReceptionSpline && m_HeadCurrentPercent >= doc.TrainStationSplineEnterPoint) {
        m_IsTrainBackOnReceptionSpline = true;
        m_IsOnReceptionSpline = true;
        PlaceHeadOnSpline(m_ReceptionSpline);
    }
}

void TownTrainV2Moving::PlaceHeadOnSpline(Ref<Spline> spline) {
    const TownTrainMovementConfig& config = m_TownTrain->GetMovementConfig();
    m_CurrentSpline = m_TownTrain->CurrentSpline = spline;
    // The old percent belongs to the other spline. It is measured anew before the cycle test in
    // the same update compares it with the stop.
    m_HeadCurrentPercent = spline->Project(config.HeadTransform().Position()).Percent;
    config.PlacePieces(*spline, m_HeadCurrentPercent);
}

void TownTrainV2Moving::CheckIfCompletedOneCycle() {
    // The head starts the cycle at the stop percentage, so without the flag the cycle would be
    // over at the first update.
    if (m_IsTrainBackOnReceptionSpline && m_HeadCurrentPercent >= m_TownTrain->Doc.ReceptionSplineStopPercentage)
        m_TownTrain->ChangeState<TownTrainV2CompletedOneCycle>();
}

void TownTrainV2Moving::StartTrain() {
    // Stays set at full speed too, so repeated starts are ignored until a stop clears it.
    if (m_IsTrainStarting)
        return;
    m_IsTrainStopping = false;
    m_IsTrainStarting = true;
    m_MovingAtConstantSpeed = false;
    StopRamps();
    StartStartTrainRoutine();
}

void TownTrainV2Moving::StopTrain() {
    if (m_IsTrainStopping)
        return;
    m_IsTrainStopping = true;
    m_IsTrainStarting = false;
    m_MovingAtConstantSpeed = false;
    StopRamps();
    StartStopTrainRoutine();
}

// Each boost ramp replaces an earlier one of its kind: a ramp that nobody could stop would drive through a halt.
void TownTrainV2Moving::OnSpeedBoostActivated() {
    // A starting train needs no boost ramp, as its own ramp reads MaxSpeed every frame. A braking
    // or halted one must not be driven off.
    if (!m_MovingAtConstantSpeed)
        return;
    m_BoostEnterRoutine.Stop();
    m_BoostEnterRoutine = m_TownTrain->StartRoutine(BoostEnter());
}

void TownTrainV2Moving::OnSpeedBoostDeActivated() {
    // MaxSpeed is already the lower value here. After an upgrade without a boost it may be higher
    // instead; then there is nothing to shed, and the speed stays until the next ramp.
    if (m_IsTrainStopping || m_CurrentMoveSpeed <= m_TownTrain->MaxSpeed)
        return;
    m_BoostEndRoutine.Stop();
    m_BoostEndRoutine = m_TownTrain->StartRoutine(BoostEnd());
}

void TownTrainV2Moving::StopRamps() {
    m_StartTrainRoutine.Stop();
    m_StopTrainRoutine.Stop();
    m_BoostEnterRoutine.Stop();
    m_BoostEndRoutine.Stop();
}

void TownTrainV2Moving::StartStartTrainRoutine() {
    m_StartTrainRoutine = m_TownTrain->StartRoutine(GraduallyStartTrain());
}

void TownTrainV2Moving::StartStopTrainRoutine() {
    m_StopTrainRoutine = m_TownTrain->StartRoutine(GraduallyStopTrain());
}

Routine TownTrainV2Moving::GraduallyStartTrain() {
    while (m_CurrentMoveSpeed < m_TownTrain->MaxSpeed) {
        m_CurrentMoveSpeed += k_Acceleration * Time::Delta();
        co_await NextFrame();
    }
    // Trims what the last frame's step added beyond the top speed.
    m_CurrentMoveSpeed = m_TownTrain->MaxSpeed;
    m_MovingAtConstantSpeed = true;
}

Routine TownTrainV2Moving::GraduallyStopTrain() {
    m_MovingAtConstantSpeed = false;
    while (m_CurrentMoveSpeed > 0) {
        m_CurrentMoveSpeed -= m_Decceleration * Time::Delta();
        co_await NextFrame();
    }
    // The last step can go below zero; a halted train rests at exactly 0.
    m_CurrentMoveSpeed = 0;
}

Routine TownTrainV2Moving::BoostEnter() {
    // Set before the climb, so a halt called during it already brakes at the boosted rate.
    m_Decceleration = k_BoostDecceleration;
    while (m_CurrentMoveSpeed < m_TownTrain->MaxSpeed) {
        m_CurrentMoveSpeed += k_BoostAcceleration * Time::Delta();
        co_await NextFrame();
    }
    m_CurrentMoveSpeed = m_TownTrain->MaxSpeed;
    m_MovingAtConstantSpeed = true;
}

Routine TownTrainV2Moving::BoostEnd() {
    m_Decceleration = k_Decceleration;
    m_MovingAtConstantSpeed = false;
    // From 35 down to 20 at the ordinary 200 this takes about 0.075 seconds.
    while (m_CurrentMoveSpeed > m_TownTrain->MaxSpeed) {
        m_CurrentMoveSpeed -= m_Decceleration * Time::Delta();
        co_await NextFrame();
    }
    m_CurrentMoveSpeed = m_TownTrain->MaxSpeed;
}

} // namespace Tovak
