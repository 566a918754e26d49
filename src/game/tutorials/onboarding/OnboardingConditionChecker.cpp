/*
 * Decides whether the condition of the active step holds, and tells the one observer when the
 * answer changes. SetActiveDataSO has to come before Subscribe, which reads the check type from
 * the entry and takes one of three ways: met at once, a state checker that reports back, or a
 * poll. All of them end in SetConditionMet, which passes on changes only.
 */
#include "game/tutorials/onboarding/OnboardingConditionChecker.h"

#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/town/stations/StationManager.h"
#include "game/town/upgrades/IBSecondaryUpgradePanelUI.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/tutorials/onboarding/OnboardingManager.h"

namespace Tovak {

REGISTER_CLASS(OnboardingConditionChecker);

using enum OBConditionCheckType;

namespace {

constexpr float k_PollSeconds = 0.1f;

} // namespace

void OnboardingConditionChecker::SetActiveDataSO(Ref<IOBDataSO> dataSO) {
    m_ActiveDataSO = dataSO;
    m_ConditionMetCheck = false;
}

void OnboardingConditionChecker::Subscribe(Ref<IOnboardingObserver> observer) {
    // A poll left from the step before would go on beside the new one, since its loop only asks
    // whether there is an observer, and there is one again.
    m_CheckRoutine.Stop();
    m_ActiveObserver = observer;
    m_ConditionMetCheck = false;
    observer->SetupObserver(this);

    const OBConditionCheckType type = m_ActiveDataSO->OnboardingConditionCheckType;
    if (!m_ActiveDataSO->WaitForCondition) {
        SetConditionMet(true);
    } else if (type == GAME_STATE_CHECK) {
        WaitForGameState();
    } else {
        if (type == ZONE_LEVEL_CHECK) {
            // The zone is looked up once, so that the poll only has to read its level.
            const Ref<StationManager> stations = GameManager::Instance()->GetManager<StationManager>();
            m_Zone = stations->GetStationFromID(m_ActiveDataSO->ConditionStationID)->AssociatedZone;
        }
        m_CheckRoutine = StartRoutine(PollCondition());
    }
}

void OnboardingConditionChecker::Unsubscribe(Ref<IOnboardingObserver>) {
    m_ActiveObserver = nullptr;
    m_ActiveDataSO = nullptr;
    m_CheckRoutine.Stop();
    m_GameStateChecker.reset();
}

bool OnboardingConditionChecker::IsWaitingForCoins() const {
    return m_ActiveDataSO && !m_ConditionMetCheck &&
           m_ActiveDataSO->OnboardingConditionCheckType == COIN_CURRENCY_CHECK;
}

void OnboardingConditionChecker::WaitForGameState() {
    const auto onReached = [this] {
        m_GameStateChecker->Exit();
        SetConditionMet(true);
    };
    // The checker is in its member before Enter gets the callback, which reaches it through that
    // member.
    m_GameStateChecker = std::make_unique<GameStateChecker>();
    m_GameStateChecker->Initialize(m_ActiveDataSO->GameStateCheckerConfig);
    m_GameStateChecker->Enter({this, onReached});
}

Routine OnboardingConditionChecker::PollCondition() {
    // The loop goes on after the condition is met, so that it can lapse: with 50 coins required, a
    // count of 60 reports met, and a later 40 reports not met.
    while (m_ActiveObserver) {
        SetConditionMet(DoesConditionHold());
        co_await Seconds(k_PollSeconds);
    }
}

bool OnboardingConditionChecker::DoesConditionHold() const {
    const IOBDataSO& data = *m_ActiveDataSO;
    switch (data.OnboardingConditionCheckType) {
    case COIN_CURRENCY_CHECK:
        return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin) >= data.CoinsRequired;
    case SECONDARY_UPGRADE_PANEL_CHECK: return TovakSDK::Secondary->UI()->IsPanelActive();
    case ZONE_LEVEL_CHECK:
        return m_Zone->ZoneUpgradeHandler->CurrentLevel(UpgradeProperty::Income) >= data.ConditionLevelRequired;
    case WAIT_FOR_GAME_STATE:
        // Once met this stays met, even when the game has left the state again.
        return m_ConditionMetCheck || TovakSDK::GameData->IsGameStateActive(data.GameStateRequired);
    case GAME_STATE_CHECK: break;
    }
    // Handing back the flag leaves the answer as it is, so SetConditionMet reports nothing.
    return m_ConditionMetCheck;
}

void OnboardingConditionChecker::SetConditionMet(bool isMet) {
    // The flag starts as false, so a condition that does not hold at first is not reported. It is
    // stored before the calls below, so IsWaitingForCoins already gives the new answer during
    // them.
    if (std::exchange(m_ConditionMetCheck, isMet) == isMet)
        return;
    if (isMet) {
        m_OnboardingManager->StartOnboardingStatusCheck();
        m_ActiveObserver->OnConditionMet();
    } else {
        m_ActiveObserver->OnConditionNotMet();
    }
}

} // namespace Tovak
