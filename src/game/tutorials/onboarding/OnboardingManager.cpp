/*
 * Runs the onboarding steps one after another and stores how far the player has come.
 * PlayNextOnboarding picks the entry at the saved index, and after the entry's delay
 * HandleOnboardingInitialisation builds its step and subscribes it to the condition checker. A
 * timer then asks the step whether it is complete, and MarkActiveOnboardingComplete closes it,
 * moves the index on and plays the next. m_ActiveDataSO is set as soon as an entry is picked,
 * m_ActiveStep only once the delay is over.
 */
#include "game/tutorials/onboarding/OnboardingManager.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/events/EventManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/online/StatsPublisher.h"
#include "game/tutorials/onboarding/OnboardingConditionChecker.h"
#include "game/tutorials/onboarding/OnboardingDataSO.h"
#include "game/tutorials/onboarding/pointers/TutorialManager.h"

namespace Tovak {

REGISTER_CLASS(OnboardingManager);

namespace {

constexpr float k_StatusCheckSeconds = 0.2f;

} // namespace

void OnboardingManager::Payload::Describe(Fields& fields) {
    fields("ActiveOnboardingIndex", ActiveOnboardingIndex, AtLeast(0));
    fields("IsOnboardingComplete", IsOnboardingComplete);
    fields("HasOnboardingStarted", HasOnboardingStarted);
}

void OnboardingManager::Describe(Fields& fields) {
    fields.Required("m_ConditionChecker", m_ConditionChecker);
    fields.Required("m_StepListSO", m_StepListSO);
    fields("m_StepListSO_T1", m_StepListSO_T1);
    fields.Method<GameStates>("SendOutEvent", SendOutEvent);
}

void OnboardingManager::OnAwake() {
    m_TutorialManager = GameManager::Instance()->GetManager<TutorialManager>();
    m_Payload = TovakSDK::DB->GetPayload<Payload>(KEY_ONBOARDING_DB);
    // The list is chosen before StepCount is first used, since that counts the steps of
    // m_StepListSO.
    if (ABTestManager::IS_ACTIVE_FTUE_AB_T1 && m_StepListSO_T1)
        m_StepListSO = m_StepListSO_T1;
    // Finish leaves the index at the step count; an onboarding under way never stands beyond it.
    if (ActiveOnboardingIndex() > StepCount() && !IsOnboardingComplete())
        TovakSDK::DB->ReportImpossible(KEY_ONBOARDING_DB, "ActiveOnboardingIndex",
                                       fmt::format("expected at most {}, the steps of the onboarding, found {}; the "
                                                   "onboarding counts as finished",
                                                   StepCount(), ActiveOnboardingIndex()));
    // Covers an empty list and an index beyond the end as well: with 5 steps, a stored 5 or 7
    // becomes 5 and is saved as complete.
    if (ActiveOnboardingIndex() >= StepCount())
        Finish();
    // The checker needs the manager before a step can run, because a condition that is met calls
    // back into it.
    m_ConditionChecker->Initialise(this);
    TovakSDK::RegisterGameManagerComponent(this);

    // Only an onboarding that has started resumes here. A new one waits for StartOnboarding.
    if (IsOnboardingComplete())
        m_ConditionChecker->Object().SetActive(false);
    else if (m_Payload.HasOnboardingStarted)
        PlayNextOnboarding();
}

void OnboardingManager::OnEnable() {
    TovakSDK::EventManager->StartListening(Bindings::Events::OnTransaction, this, &OnboardingManager::OnTransaction);
}

void OnboardingManager::OnDisable() {
    // At the end of the run the SDK object may have gone first.
    if (TovakSDK::EventManager)
        TovakSDK::EventManager->StopListening(Bindings::Events::OnTransaction, this, &OnboardingManager::OnTransaction);
}

void OnboardingManager::OnDestroy() {
    TovakSDK::UnRegisterGameManagerComponent(this);
}

void OnboardingManager::OnTransaction(const std::any&) {
    m_TutorialManager->DisablePointing();
    // There is no step to tell during the delay before one is built, or after the last.
    if (m_ActiveStep)
        m_ActiveStep->OnHintTakenAway();
}

void OnboardingManager::StartOnboarding() {
    // This goes by the index alone, so another call before the first step is complete reports
    // again.
    if (ActiveOnboardingIndex() == 0)
        StatsPublisher::OnboardingForBuildZone();
    m_Payload.HasOnboardingStarted = true;
    Save();
    PlayNextOnboarding();
}

void OnboardingManager::PlayNextOnboarding() {
    // An entry that is set is waiting out its delay or has its step running. Without this test,
    // StartOnboarding would start the step a second time after OnAwake has resumed it.
    if (m_ActiveDataSO || ActiveOnboardingIndex() >= StepCount())
        return;
    m_ActiveDataSO = m_StepListSO->Steps.at(ActiveOnboardingIndex());
    After(m_ActiveDataSO->DeltaWaitTime, [this] { HandleOnboardingInitialisation(); });
}

void OnboardingManager::HandleOnboardingInitialisation() {
    m_ActiveStep = OnboardingStepFactory::GetOnboardingStepFor(m_ActiveDataSO);
    if (!m_ActiveStep)
        return;
    IOnboardinStepConfig& config = m_ActiveDataSO->OnboardinStepConfig();
    // The configuration belongs to the entry, and both references are filled in before the step is
    // initialised with it.
    config.GameManager = GameManager::Instance();
    config.OnboardingManager = this;
    m_ActiveStep->Initialise(config);
    m_ConditionChecker->SetActiveDataSO(m_ActiveDataSO);
    const Ref<IOnboardingObserver> observer = Ref<IOnboardingStep>(*m_ActiveStep).As<IOnboardingObserver>();
    if (m_ActiveStep->IsComplete()) {
        // Subscribe would make this call too. A step that is already complete skips the watch, but
        // still gets its observable before its Callback runs.
        observer->SetupObserver(m_ConditionChecker);
        MarkActiveOnboardingComplete();
        return;
    }
    m_ConditionChecker->Subscribe(observer);
    StartOnboardingStatusCheck();
}

bool OnboardingManager::IsWaitingForCoins() const {
    return m_ConditionChecker->IsWaitingForCoins() || (m_ActiveStep && m_ActiveStep->IsShortOfCoins());
}

void OnboardingManager::StartOnboardingStatusCheck() {
    // Both the start of a step and a condition that becomes met lead here, so the old timer is
    // stopped to keep a single one running.
    m_StatusCheck.Stop();
    m_StatusCheck = Every(k_StatusCheckSeconds, k_StatusCheckSeconds, [this] { OnboardingStatusCheck(); });
}

void OnboardingManager::OnboardingStatusCheck() {
    if (!m_ActiveStep->IsComplete())
        return;
    m_StatusCheck.Stop();
    MarkActiveOnboardingComplete();
}

void OnboardingManager::MarkActiveOnboardingComplete() {
    // Ends a shot that the step has left on.
    if (m_IsZoomedIn)
        ZoomOutFromObj();
    m_TutorialManager->DisablePointing();
    // The member is empty before Callback runs, so code called from there finds no active step.
    // The step itself lives until the end of this statement.
    std::exchange(m_ActiveStep, nullptr)->Callback();
    // m_ActiveDataSO is still set while the listeners run, so a call of StartOnboarding from one
    // of them cannot play the finished step again.
    OnOnboardingStepComplete(ActiveOnboardingIndex());

    // The entry is kept for its SaveOnCompletion, while the member has to be empty for
    // PlayNextOnboarding to go on.
    const Ref<IOBDataSO> completed = std::exchange(m_ActiveDataSO, nullptr);
    // With 4 steps, completing index 3 gives 4 and finishes. Completing index 1 gives 2, which is
    // saved now if the entry asks for it, and otherwise with the next Save. After a restart before
    // that, the steps since the last save are played again.
    if (++m_Payload.ActiveOnboardingIndex >= StepCount())
        Finish();
    else if (completed->SaveOnCompletion)
        Save();
    PlayNextOnboarding();
}

void OnboardingManager::Finish() {
    m_Payload.ActiveOnboardingIndex = StepCount();
    m_Payload.IsOnboardingComplete = true;
    Save();
}

void OnboardingManager::Save() const {
    TovakSDK::DB->SetPayload(KEY_ONBOARDING_DB, m_Payload);
}

void OnboardingManager::ZoomInOnObj(Ref<GameObject> target, Bindings::Cameras camera) {
    // Lets MarkActiveOnboardingComplete know that there is a shot to end.
    m_IsZoomedIn = true;
    TovakSDK::Cam->PlayCam({.Camera = camera, .Target = target, .DisableWorldSwipe = true});
}

void OnboardingManager::ZoomOutFromObj() {
    m_IsZoomedIn = false;
    TovakSDK::Cam->PlayCam({});
}

void OnboardingManager::SendOutEvent(GameStates state) {
    TovakSDK::GameData->SetGameStateIfNotActive(state);
}

} // namespace Tovak
