#pragma once

#include "game/tutorials/onboarding/IOBDataSO.h"

namespace Tovak {

class IStationZone;

// Watches the entry condition of the running step. Whenever it becomes met the step shows its hint, and the runner
// starts to ask whether the step is complete. Only coins and an open panel can lapse again.
class OnboardingConditionChecker : public Component, public IOnboardingObservable {
public:
    void Initialise(Ref<OnboardingManager> onboardingManager) { m_OnboardingManager = onboardingManager; }

    // There is one observer at a time, so it does not matter which is passed to end the watch.
    void SetActiveDataSO(Ref<IOBDataSO> dataSO) override;
    void Subscribe(Ref<IOnboardingObserver> observer) override;
    void Unsubscribe(Ref<IOnboardingObserver> observer) override;

    bool IsWaitingForCoins() const;

private:
    void WaitForGameState();
    Routine PollCondition();
    bool DoesConditionHold() const;
    void SetConditionMet(bool isMet);

    Ref<OnboardingManager> m_OnboardingManager;
    Ref<IOBDataSO> m_ActiveDataSO;
    Ref<IOnboardingObserver> m_ActiveObserver;
    Ref<IStationZone> m_Zone;
    bool m_ConditionMetCheck = false;
    RoutineHandle m_CheckRoutine;
    std::unique_ptr<IOnboardingConditionChecker> m_GameStateChecker;
};

} // namespace Tovak
