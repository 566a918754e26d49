/*
 * Steers by a point on the road instead of pinning the vehicle to it. Update changes the speed,
 * then Move projects the position onto the spline, tests for the leg's end, turns toward a point
 * further along and steps along the vehicle's own heading. Nothing moves until MoveOn has given it
 * a road. That road is kept after the end of a leg, so the vehicle still steers while it brakes.
 */
#include "game/production/trucks/VehicleMover.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/spline/Spline.h"

namespace Tovak {

REGISTER_CLASS(VehicleMover);

namespace {

constexpr float k_CruisingFraction = 0.8f;

// Degrees.
constexpr float k_StraightTolerance = 1;
constexpr float k_MaxTurnRoll = 20;
constexpr float k_MaxShakeYaw = 1.5f;
constexpr float k_MaxShakeRoll = 10;

// Measured from +z toward +x, with height left out: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float HeadingOf(const Vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

} // namespace

void VehicleMover::Describe(Fields& fields) {
    fields.Required("MovementTarget", MovementTarget);
    fields.Required("RotationTarget", RotationTarget);
    fields.Required("FXTarget", FXTarget);
    fields("m_MaxMoveSpeed", m_MaxMoveSpeed);
    fields("m_MaxRotationSpeed", m_MaxRotationSpeed);
    fields("m_LookAheadDistance", m_LookAheadDistance);
    fields("m_Acceleration", m_Acceleration);
    fields("m_Deceleartion", m_Deceleartion);
    fields("m_AccelerationMag", m_AccelerationMag);
    fields("m_DecelerationMag", m_DecelerationMag);
    fields("m_ShakeMag", m_ShakeMag);
    fields("m_ResetMag", m_ResetMag);
    fields("m_TurnMag", m_TurnMag);
    fields("m_ShakeCatchupFrames", m_ShakeCatchupFrames);
    fields("m_MaxSpeedXRotation", m_MaxSpeedXRotation);
    // Both checked values are divisors: the speed in SpeedFraction, the frame count in Cruise's
    // remainder.
    fields.Check(m_MaxMoveSpeed > 0, "m_MaxMoveSpeed", "a speed above 0");
    fields.Check(m_ShakeCatchupFrames > 0, "m_ShakeCatchupFrames", "at least 1");
}

void VehicleMover::MoveOn(Ref<Spline> spline, double upUntilPercent, Action onDone, Vec2 minMaxPoint,
                          LookDirection direction) {
    m_ActiveSpline = spline;
    m_OnMoveDone = std::move(onDone);
    m_MoveUpUntil = upUntilPercent;
    m_MinMaxPointsOnSpline = minMaxPoint;
    m_IsCarStopping = false;
    // A change of direction starts from a standstill; a leg in the same direction keeps the speed
    // it has.
    if (std::exchange(m_LookDirection, direction) != direction)
        m_CurrentMoveSpeed = 0;
    m_LastCurrentPercent = spline->Project(MovementTarget->Position()).Percent;
    // With the vehicle at 0.8 and the end at 0.3 this is false, or Move would end the leg at once
    // because 0.8 >= 0.3. It turns true when the projection drops below 0.8.
    m_CanTrackForExitCondition = m_LastCurrentPercent < m_MoveUpUntil;
}

void VehicleMover::SetMaxSpeedAndDeceleration(float speed, float deceleration) {
    m_MaxMoveSpeed = speed;
    m_Deceleartion = deceleration;
}

void VehicleMover::Accelerate() {
    m_CurrentMoveSpeed = MoveTowards(m_CurrentMoveSpeed, m_MaxMoveSpeed, m_Acceleration * Time::Delta());
}

void VehicleMover::Decelerate() {
    m_CurrentMoveSpeed = MoveTowards(m_CurrentMoveSpeed, 0.0f, m_Deceleartion * Time::Delta());
}

// Driving

void VehicleMover::Update() {
    if (!m_ActiveSpline)
        return;
    if (m_IsCarStopping)
        Decelerate();
    else
        Accelerate();
    Move();
}

void VehicleMover::Move() {
    const double percent = m_ActiveSpline->Project(MovementTarget->Position()).Percent;
    if (percent < m_LastCurrentPercent)
        m_CanTrackForExitCondition = true; // it has come round the road's end

    if (m_CanTrackForExitCondition && !m_IsCarStopping && percent >= m_MoveUpUntil) {
        m_IsCarStopping = true;
        // The callback may call MoveOn, so it is moved out, and m_IsCarStopping is set, before it
        // runs: either step done afterwards would undo the new leg. `percent` may then belong to
        // the old road, hence the return.
        std::exchange(m_OnMoveDone, {})();
        return;
    }
    const Vec3 offset = LookAheadFrom(percent) - MovementTarget->Position();
    Steer(offset);
    HandleFXTarget(offset);
}

Vec3 VehicleMover::LookAheadFrom(double percent) const {
    // At half speed the default distance of 1.5 becomes 0.75. The limits are dropped while
    // braking, so that the point can lie beyond them as the vehicle rolls out.
    double ahead = m_ActiveSpline->Travel(percent, m_LookAheadDistance * SpeedFraction());
    if (!m_IsCarStopping)
        ahead = std::clamp<double>(ahead, m_MinMaxPointsOnSpline.x, m_MinMaxPointsOnSpline.y);
    return m_ActiveSpline->Evaluate(ahead).Position;
}

// In reverse both the facing and the step are negated: the vehicle turns its back to the point and
// still moves toward it.
void VehicleMover::Steer(const Vec3& offset) {
    const float sense = m_LookDirection == LookDirection::Forward ? 1 : -1;
    // A zero offset gives no direction to look in, so the rotation is kept.
    if (offset != Vec3(0)) {
        const float turn = SpeedFraction() * Time::Delta() * m_MaxRotationSpeed;
        RotationTarget->SetRotation(Slerp(RotationTarget->Rotation(), LookRotation(offset * sense), turn));
    }
    MovementTarget->SetPosition(MovementTarget->Position() +
                                RotationTarget->Forward() * (sense * m_CurrentMoveSpeed * Time::Delta()));
}

// The body

void VehicleMover::HandleFXTarget(const Vec3& offset) {
    const bool isMoving = m_CurrentMoveSpeed > 0;
    // With the default of 15, half speed gives -7.5: the target while speeding up, and its
    // opposite, 7.5, while braking.
    m_TargetRotation.x = m_MaxSpeedXRotation * (SpeedFraction() - 1);
    if (isMoving)
        FXTarget->SetLocalPosition(MoveTowards(FXTarget->LocalPosition(), Vec3(0), m_ResetMag * Time::Delta()));

    if (!isMoving)
        PitchTowards(0, m_DecelerationMag);
    else if (m_IsCarStopping)
        PitchTowards(-m_TargetRotation.x, m_DecelerationMag);
    else if (SpeedFraction() < k_CruisingFraction)
        PitchTowards(m_TargetRotation.x, m_AccelerationMag);
    else
        Cruise(offset);
    FXTarget->SetLocalRotation(Euler(m_CurrentRotation));
}

void VehicleMover::PitchTowards(float pitch, float rate) {
    const float reset = m_ResetMag * Time::Delta();
    // Starting the count again makes the next straight draw a fresh shake target on its first
    // frame.
    m_ShakeFrameCount = 0;
    m_CurrentRotation = {MoveTowards(m_CurrentRotation.x, pitch, rate * Time::Delta()),
                         MoveTowards(m_CurrentRotation.y, 0.0f, reset), MoveTowards(m_CurrentRotation.z, 0.0f, reset)};
}

// It leans in a bend, and shakes on a straight.
void VehicleMover::Cruise(const Vec3& offset) {
    const float bend = DeltaAngle(HeadingOf(offset), HeadingOf(RotationTarget->Forward()));
    if (std::abs(bend) > k_StraightTolerance) {
        m_ShakeFrameCount = 0;
        // A bend of 35 degrees gives a roll of 20, one of 5 a roll of 5, both against the bend's
        // sign.
        m_TargetRotation.z = -std::clamp(bend, -k_MaxTurnRoll, k_MaxTurnRoll);
        m_CurrentRotation.z = MoveTowards(m_CurrentRotation.z, m_TargetRotation.z, m_TurnMag * Time::Delta());
        return;
    }
    // By default a new target is drawn on frames 0, 10, 20 and so on, and the body moves toward it
    // in between.
    if (m_ShakeFrameCount++ % m_ShakeCatchupFrames == 0) {
        m_TargetRotation.y = Random::Range(-k_MaxShakeYaw, k_MaxShakeYaw);
        m_TargetRotation.z = Random::Range(-k_MaxShakeRoll, k_MaxShakeRoll);
    }
    m_CurrentRotation = MoveTowards(m_CurrentRotation, m_TargetRotation, m_ShakeMag * Time::Delta());
}

} // namespace Tovak
