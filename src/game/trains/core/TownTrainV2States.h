#pragma once

#include "game/sdk/core/StateMachine.h"

namespace Tovak {

// Lays the pieces at the station's stop, at once or rising from the ground one after another.
class TownTrainV2Build : public IState {
public:
    void OnEnter() override;

private:
    void PlaceTrainPiecesOnSpline();
    void PiecePlaced();

    int m_PlacingPiecesCount = 0;
};

// Parked. After a second the train falls asleep.
class TownTrainV2Idle : public IState {
public:
    void OnEnter() override;
    void OnLateUpdate() override;
    void OnExit() override;

private:
    bool m_HasStartedSnoozing = false;
    Ref<ParticleSystem> m_SleepingFX;
};

// Back at the stop, which it reports.
class TownTrainV2CompletedOneCycle : public IState {
public:
    void OnEnter() override;
};

} // namespace Tovak
