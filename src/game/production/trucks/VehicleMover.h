#pragma once

#include "game/Game.h"

namespace Tovak {

NAMED_ENUM(LookDirection, Forward, Reverse);

// Drives a vehicle along a closed road by steering toward a point ahead of it, and rocks its body on the way. It begins
// to brake only at the end of a leg, so it comes to rest speed² / (2 x deceleration) beyond that.
class VehicleMover : public Component {
public:
    Ref<GameObject> MovementTarget;
    Ref<GameObject> RotationTarget;
    Ref<GameObject> FXTarget;

    void Describe(Fields& fields) override;

    // Starts a leg. One whose end lies behind the vehicle goes round the road. The point ahead keeps between the two
    // percents of `minMaxPoint`.
    void MoveOn(Ref<Spline> spline, double upUntilPercent, Action onDone, Vec2 minMaxPoint = {0, 1},
                LookDirection direction = LookDirection::Forward);

    void Start() override { m_IsCarStopping = false; }
    void Stop() { m_IsCarStopping = true; }

    void SetMaxSpeedAndDeceleration(float speed, float deceleration);
    float CurrentMoveSpeed() const { return m_CurrentMoveSpeed; }

    // One frame's change of speed.
    void Accelerate();
    void Decelerate();

protected:
    void Update() override;

private:
    float SpeedFraction() const { return m_CurrentMoveSpeed / m_MaxMoveSpeed; }
    void Move();
    Vec3 LookAheadFrom(double percent) const;
    void Steer(const Vec3& offset);

    void HandleFXTarget(const Vec3& offset);
    void PitchTowards(float pitch, float rate);
    void Cruise(const Vec3& offset);

    // Units and seconds.
    float m_MaxMoveSpeed = 5;
    float m_MaxRotationSpeed = 2.5f;
    float m_LookAheadDistance = 1.5f;
    float m_Acceleration = 4;
    float m_Deceleartion = 20;

    // The body's rocking, in degrees and seconds.
    float m_AccelerationMag = 30;
    float m_DecelerationMag = 200;
    float m_ShakeMag = 25;
    float m_ResetMag = 200;
    float m_TurnMag = 100;
    int m_ShakeCatchupFrames = 10;
    float m_MaxSpeedXRotation = 15;

    Ref<Spline> m_ActiveSpline;
    Action m_OnMoveDone;
    double m_MoveUpUntil = 0;
    double m_LastCurrentPercent = 0; // where the leg began
    bool m_CanTrackForExitCondition = false;
    LookDirection m_LookDirection = LookDirection::Forward;
    Vec2 m_MinMaxPointsOnSpline{0, 1};
    float m_CurrentMoveSpeed = 0;
    bool m_IsCarStopping = true;

    // Pitch, yaw and roll.
    Vec3 m_CurrentRotation;
    Vec3 m_TargetRotation;
    int m_ShakeFrameCount = 0;
};

} // namespace Tovak
