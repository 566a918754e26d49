/*
 * Raises the first train's MaxSpeed and steps it down as income is collected, with two saved game
 * states as the record of progress. OnFirstTrainSpawned notes the train's own speed and starts
 * listening for collections and upgrades. Later speeds are worked out from that noted value, so
 * the multipliers don't pile up. The second collection restores it and stops the listening through
 * Cleanup.
 */
#include "game/tutorials/first_ride/FunnelFixOnboarding.h"

#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameData.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/trains/core/TownTrainV2.h"

namespace Tovak {

REGISTER_CLASS(FunnelFixOnboarding);

namespace {

bool IsReached(GameStates state) {
    return TovakSDK::GameData->IsGameStateActive(state);
}

} // namespace

void FunnelFixOnboarding::OnFirstTrainSpawned(Ref<TownTrainV2> train) {
    // While active, a repeated call for the same train would take its raised speed for its own.
    if (m_Active || !train || IsReached(GameStates::SecondIncomeCollected))
        return;
    m_Train = train;
    m_OriginalMaxSpeed = train->MaxSpeed;
    m_Active = true;
    ApplyLoopSpeed();

    const Ref<GameManager> root = GameManager::Instance();
    m_IBUpgradeManager = root ? root->GetManager<IBUpgradeManager>() : nullptr;
    if (m_IBUpgradeManager)
        m_IBUpgradeManager->OnUpgradeDone.Connect(this, &FunnelFixOnboarding::OnUpgradeDone);
    TovakSDK::Events->AddListener(this, {TovakEvent::IStationZone::IncomeCollectedAtZone});
}

// A train whose own speed is 10 runs at 15 before the first collection and at 12 after it.
void FunnelFixOnboarding::ApplyLoopSpeed() const {
    if (m_Train)
        m_Train->MaxSpeed =
            m_OriginalMaxSpeed *
            (IsReached(GameStates::FirstIncomeCollected) ? SECOND_LOOP_SPEED_MULTIPLIER : FIRST_LOOP_SPEED_MULTIPLIER);
}

void FunnelFixOnboarding::OnEvent(TovakEvent event, const IEventData&) {
    if (!m_Active || event != TovakEvent::IStationZone::IncomeCollectedAtZone)
        return;
    // The state is read before it is set, so one collection advances one milestone: the first
    // event sets FirstIncomeCollected below, and the next one comes in here.
    if (IsReached(GameStates::FirstIncomeCollected)) {
        TovakSDK::GameData->SetGameStateIfNotActive(GameStates::SecondIncomeCollected);
        if (m_Train)
            m_Train->MaxSpeed = m_OriginalMaxSpeed;
        // Comes after the speed is restored, because Cleanup lets go of the train.
        Cleanup();
    } else {
        TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstIncomeCollected);
        if (m_Train)
            m_Train->MaxSpeed = m_OriginalMaxSpeed * SECOND_LOOP_SPEED_MULTIPLIER;
    }
}

void FunnelFixOnboarding::OnUpgradeDone(IBUpgrade, float, double) {
    if (m_Active)
        ApplyLoopSpeed();
}

void FunnelFixOnboarding::Cleanup() {
    m_Active = false;
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
    if (m_IBUpgradeManager)
        m_IBUpgradeManager->OnUpgradeDone.Disconnect(this, &FunnelFixOnboarding::OnUpgradeDone);
    m_Train = nullptr;
}

void FunnelFixOnboarding::OnDestroy() {
    if (m_Active)
        Cleanup();
}

} // namespace Tovak
