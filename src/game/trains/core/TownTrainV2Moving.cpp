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
constexpr float k_BoostDecceleration = 700;

constexpr float k_SmoothRotationSpeed = 400;

} // namespace

void TownTrainV2Moving::OnEnter() {
    m_TownTrain = SO<TownTrainV2>();
    TownTrainV2& train = *m_TownTrain;
    train.CurrentSpline = train.Doc.ReceptionSpline;
    m_RailwayLineSpline = train.Doc.RailwayLineSpline;
    m_Leg = Leg::LeavingStation;
    m_HeadCurrentPercent = train.Doc.ReceptionSplineStopPercentage;
    train.PlayMovingState();

    train.OnStartInvoked.Connect(this, &TownTrainV2Moving::StartTrain);
    train.OnStopInvoked.Connect(this, &TownTrainV2Moving::StopTrain);
    train.OnSpeedBoostActivated.Connect(this, &TownTrainV2Moving::OnSpeedBoostActivated);
    train.OnSpeedBoostDeActivated.Connect(this, &TownTrainV2Moving::OnSpeedBoostDeActivated);

    SetThrottle(Throttle::None);
    m_CurrentMoveSpeed = 0;
    m_Decceleration = train.IsSpeedPowerUpActive ? k_BoostDecceleration : k_Decceleration;
    train.StartTrain();
}

void TownTrainV2Moving::OnUpdate() {
    MoveForward();
    HandleSplineTransition();
    CheckIfCompletedOneCycle();
}

void TownTrainV2Moving::OnExit() {
    m_TownTrain->OnStartInvoked.Disconnect(this);
    m_TownTrain->OnStopInvoked.Disconnect(this);
    m_TownTrain->OnSpeedBoostActivated.Disconnect(this);
    m_TownTrain->OnSpeedBoostDeActivated.Disconnect(this);
}

void TownTrainV2Moving::MoveForward() {
    if (m_CurrentMoveSpeed <= 0)
        return;
    const TownTrainMovementConfig& config = m_TownTrain->GetMovementConfig();
    const Spline& spline = *m_TownTrain->CurrentSpline;
    m_HeadCurrentPercent = spline.Project(config.HeadTransform().Position()).Percent;
    config.MovePieces(spline, spline.Travel(m_HeadCurrentPercent, config.TravelDistance),
                      m_CurrentMoveSpeed * Time::Delta(), k_SmoothRotationSpeed * Time::Delta());
}

void TownTrainV2Moving::HandleSplineTransition() {
    const TownTrainV2::DocumentV2& doc = m_TownTrain->Doc;
    if (m_Leg == Leg::LeavingStation && m_HeadCurrentPercent >= doc.TrainStationSplineExitPoint)
        PlaceHeadOnSpline(Leg::OnRailwayLine, m_RailwayLineSpline);
    else if (m_Leg == Leg::OnRailwayLine && m_HeadCurrentPercent >= doc.TrainStationSplineEnterPoint)
        PlaceHeadOnSpline(Leg::Returning, doc.ReceptionSpline);
}

void TownTrainV2Moving::PlaceHeadOnSpline(Leg leg, Ref<Spline> spline) {
    const TownTrainMovementConfig& config = m_TownTrain->GetMovementConfig();
    m_Leg = leg;
    m_TownTrain->CurrentSpline = spline;
    m_HeadCurrentPercent = spline->Project(config.HeadTransform().Position()).Percent;
    config.PlacePieces(*spline, m_HeadCurrentPercent);
}

void TownTrainV2Moving::CheckIfCompletedOneCycle() {
    if (m_Leg == Leg::Returning && m_HeadCurrentPercent >= m_TownTrain->Doc.ReceptionSplineStopPercentage)
        m_TownTrain->ChangeState<TownTrainV2CompletedOneCycle>();
}

void TownTrainV2Moving::StartTrain() {
    if (m_Throttle == Throttle::Starting)
        return;
    SetThrottle(Throttle::Starting);
    m_ThrottleRoutine = m_TownTrain->StartRoutine(GraduallyStartTrain(k_Acceleration));
}

void TownTrainV2Moving::StopTrain() {
    if (m_Throttle == Throttle::Stopping)
        return;
    SetThrottle(Throttle::Stopping);
    m_ThrottleRoutine = m_TownTrain->StartRoutine(GraduallyStopTrain());
}

// Each boost ramp replaces an earlier one of its kind: a ramp that nobody could stop would drive through a halt.
void TownTrainV2Moving::OnSpeedBoostActivated() {
    if (!m_MovingAtConstantSpeed)
        return;
    m_Decceleration = k_BoostDecceleration;
    m_BoostEnterRoutine.Stop();
    m_BoostEnterRoutine = m_TownTrain->StartRoutine(GraduallyStartTrain(k_BoostAcceleration));
}

void TownTrainV2Moving::OnSpeedBoostDeActivated() {
    if (m_Throttle == Throttle::Stopping || m_CurrentMoveSpeed <= m_TownTrain->MaxSpeed)
        return;
    m_Decceleration = k_Decceleration;
    m_MovingAtConstantSpeed = false;
    m_BoostEndRoutine.Stop();
    m_BoostEndRoutine = m_TownTrain->StartRoutine(BoostEnd());
}

void TownTrainV2Moving::SetThrottle(Throttle throttle) {
    m_Throttle = throttle;
    m_MovingAtConstantSpeed = false;
    m_ThrottleRoutine.Stop();
    m_BoostEnterRoutine.Stop();
    m_BoostEndRoutine.Stop();
}

Routine TownTrainV2Moving::GraduallyStartTrain(float acceleration) {
    while (m_CurrentMoveSpeed < m_TownTrain->MaxSpeed) {
        m_CurrentMoveSpeed += acceleration * Time::Delta();
        co_await NextFrame();
    }
    m_CurrentMoveSpeed = m_TownTrain->MaxSpeed;
    m_MovingAtConstantSpeed = true;
}

Routine TownTrainV2Moving::GraduallyStopTrain() {
    while (m_CurrentMoveSpeed > 0) {
        m_CurrentMoveSpeed -= m_Decceleration * Time::Delta();
        co_await NextFrame();
    }
    m_CurrentMoveSpeed = 0;
}

Routine TownTrainV2Moving::BoostEnd() {
    while (m_CurrentMoveSpeed > m_TownTrain->MaxSpeed) {
        m_CurrentMoveSpeed -= m_Decceleration * Time::Delta();
        co_await NextFrame();
    }
    m_CurrentMoveSpeed = m_TownTrain->MaxSpeed;
}

} // namespace Tovak
