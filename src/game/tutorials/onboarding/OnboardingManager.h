#pragma once

#include "game/sdk/Bindings.h"
#include "game/sdk/core/IManager.h"
#include "game/tutorials/onboarding/IOBDataSO.h"

#include <any>

namespace Tovak {

class OnboardingConditionChecker;
class TutorialManager;

// Walks a new player through the first minutes of a town: it plays a list of steps in order, skips none, and after a
// restart resumes behind the last one that saved.
class OnboardingManager : public Component, public IManager {
public:
    static constexpr std::string_view KEY_ONBOARDING_DB = "KEY_ONBOARDING_DB";

    struct Payload {
        int ActiveOnboardingIndex = 0;
        bool IsOnboardingComplete = false;
        bool HasOnboardingStarted = false;

        void Describe(Fields& fields);
    };

    // The index of the step, which is still the active one.
    Signal<int> OnOnboardingStepComplete;

    void Describe(Fields& fields) override;
    void OnAwake() override;

    // The town calls this at every start until its first line is built. A step that is under way is left alone.
    void StartOnboarding();

    // The step that runs, or runs next.
    int ActiveOnboardingIndex() const { return m_Payload.ActiveOnboardingIndex; }
    bool IsOnboardingComplete() const { return m_Payload.IsOnboardingComplete; }

    // From now on the active step is asked, five times a second, whether it is complete. A step is asked from the
    // moment it is built, whether or not its hint has shown, since the player may have done what it asks before it was
    // asked; one that is complete when it is built ends at once, and shows nothing.
    void StartOnboardingStatusCheck();

    // The active step waits for coins: its condition asks for them, or it asks for a purchase that they do not pay for
    // yet. The hand then points at income bubbles.
    bool IsWaitingForCoins() const;

    // A shot for the steps, which ends with the step at the latest.
    void ZoomInOnObj(Ref<GameObject> target, Bindings::Cameras camera);
    void ZoomOutFromObj();

    // Lets content set a milestone.
    static void SendOutEvent(GameStates state);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int StepCount() const { return static_cast<int>(m_StepListSO->Steps.size()); }
    void PlayNextOnboarding();
    void HandleOnboardingInitialisation();
    void OnboardingStatusCheck();
    void MarkActiveOnboardingComplete();
    void Finish();
    void Save() const;
    void OnTransaction(const std::any& data);

    Ref<OnboardingConditionChecker> m_ConditionChecker;
    Ref<OnboardingStepListSO> m_StepListSO;
    Ref<OnboardingStepListSO> m_StepListSO_T1;

    Ref<TutorialManager> m_TutorialManager;
    Payload m_Payload;
    Ref<IOBDataSO> m_ActiveDataSO;
    std::unique_ptr<IOnboardingStep> m_ActiveStep;
    RoutineHandle m_StatusCheck;
    bool m_IsZoomedIn = false;
};

} // namespace Tovak
