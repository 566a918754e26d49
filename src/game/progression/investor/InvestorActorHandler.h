#pragma once

#include "game/sdk/core/StateMachine.h"
#include "game/sdk/touch/ITouchReceiver.h"

namespace Tovak {

class InvestorManager;

// Opens the investor's offer at a tap on his figure.
class InvestorActorTouchTrigger : public Component, public ITouchReceiver {
public:
    void Initialise(Ref<InvestorManager> manager) { m_InvestorManager = manager; }

    void OnSelect(Action onSelectionDone) override;
    void ForceDeselect() override {}

private:
    Ref<InvestorManager> m_InvestorManager;
};

// The investor's figure. It chases a point that goes round a path, and leaves straight up.
class InvestorActorHandler : public IStateBehaviour<InvestorActorHandler> {
public:
    // In distance a second: of the point along the path, and of the figure at most.
    float SplineTravelSpeed = 0;
    float IdleSpeed = 0;

    void Describe(Fields& fields) override;
    void Initialise(Ref<InvestorManager> manager);

    // Roam, stand still and leave. It can be tapped in the first two.
    void Enter();
    void Stop();
    void Exit();

protected:
    StateMap CreateStates() override;

private:
    friend class InvestorActorExitingState;
    friend class InvestorActorMovingAroundState;

    Ref<GameObject> m_ActorParent;
    Ref<Spline> m_IdleSpline;
    Ref<GameObject> m_SpawnPoint;
    Ref<InvestorActorTouchTrigger> m_TouchTrigger;
};

class InvestorActorIdleState : public IState {};

class InvestorActorMovingAroundState : public IState {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    double m_CurrentPercent = 0;
};

class InvestorActorExitingState : public IState {
public:
    void OnEnter() override;
};

} // namespace Tovak
