#pragma once

#include "game/sdk/core/StateMachine.h"

namespace Engine {
class Spline;
}

namespace Tovak {

class TownTrainV2;

// Drives one cycle: along the reception spline to its exit, round the railway line, and back to the stop. The speed
// follows the train's requests to start, stop and boost in ramps, which read its top speed anew at every step.
class TownTrainV2Moving : public IState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    enum class Leg { LeavingStation, OnRailwayLine, Returning };
    enum class Throttle { None, Starting, Stopping };

    void MoveForward();
    void HandleSplineTransition();
    void PlaceHeadOnSpline(Leg leg, Ref<Spline> spline);
    void CheckIfCompletedOneCycle();

    void StartTrain();
    void StopTrain();
    void OnSpeedBoostActivated();
    void OnSpeedBoostDeActivated();
    void SetThrottle(Throttle throttle);

    Routine GraduallyStartTrain(float acceleration);
    Routine GraduallyStopTrain();
    Routine BoostEnd();

    Ref<TownTrainV2> m_TownTrain;
    Ref<Spline> m_RailwayLineSpline;
    Leg m_Leg = Leg::LeavingStation;
    double m_HeadCurrentPercent = 0;

    Throttle m_Throttle = Throttle::None;
    float m_CurrentMoveSpeed = 0;
    float m_Decceleration = 0;
    bool m_MovingAtConstantSpeed = false;

    RoutineHandle m_ThrottleRoutine;
    RoutineHandle m_BoostEnterRoutine;
    RoutineHandle m_BoostEndRoutine;
};

} // namespace Tovak
