#pragma once

#include "game/sdk/core/StateMachine.h"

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
    void MoveForward();
    void HandleSplineTransition();
    void PlaceHeadOnSpline(Ref<Spline> spline);
    void CheckIfCompletedOneCycle();

    void StartTrain();
    void StopTrain();
    void OnSpeedBoostActivated();
    void OnSpeedBoostDeActivated();
    void StopRamps();
    void StartStartTrainRoutine();
    void StartStopTrainRoutine();

    Routine GraduallyStartTrain();
    Routine GraduallyStopTrain();
    Routine BoostEnter();
    Routine BoostEnd();

    Ref<TownTrainV2> m_TownTrain;
    Ref<Spline> m_ReceptionSpline;
    Ref<Spline> m_CurrentSpline;
    Ref<Spline> m_RailwayLineSpline;
    double m_HeadCurrentPercent = 0;
    bool m_IsTrainBackOnReceptionSpline = false;
    bool m_IsOnReceptionSpline = true;

    float m_CurrentMoveSpeed = 0;
    float m_Decceleration = 0;
    bool m_IsTrainStopping = false;
    bool m_IsTrainStarting = false;
    bool m_MovingAtConstantSpeed = false;

    RoutineHandle m_StartTrainRoutine;
    RoutineHandle m_StopTrainRoutine;
    RoutineHandle m_BoostEnterRoutine;
    RoutineHandle m_BoostEndRoutine;
};

} // namespace Tovak
