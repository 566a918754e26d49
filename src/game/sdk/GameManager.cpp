/*
 * Drives a scene from wake-up to shutdown: start-up pays coins, restores menu items and picks up
 * tutorials, after which the class only reacts to what others announce. Two channels feed it.
 * OnEvent takes broadcast events and sends them on to tutorials, offers or the top panel, while
 * OnGameStateUpdate takes changes of the watched game states. A completed onboarding step doesn't
 * open the menu itself but sets a game state, and the update for that state opens it. Listeners
 * are added in OnAllAwakeDone and Start, and OnDisable takes them all off again.
 */
#include "game/sdk/GameManager.h"

#include "engine/content/Fields.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/progression/xp/XPManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/support/Helper.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/online/CloudDBManager.h"
#include "game/services/online/StatsPublisher.h"
#include "game/services/store/IAPManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/tutorials/framework/TutorialManagerV2.h"
#include "game/tutorials/onboarding/OnboardingManager.h"
#include "game/ui/hud/MenuBar.h"

namespace Tovak {

REGISTER_CLASS(GameManager);

namespace {

constexpr std::string_view FirstTimeCurrency = "First_Time_Currency";

// The onboarding step that reveals the upgrades button, and the level that the card tutorial brings the first card to.
constexpr int k_UpgradesOnboardingStep = 3;
constexpr int k_TutoredCardLevel = 2;

// Start and OnDisable both walk this list, so that adding and removing stay matched. A state added
// here also needs a branch in OnGameStateUpdate, or its update is ignored.
constexpr GameStates k_WatchedStates[] = {GameStates::SecondaryUpgradesUIUnlocked, GameStates::FirstChestGiven,
                                          GameStates::FirstMilestoneAchievedOnZone1};

int Era() {
    return TovakSDK::GameLevel->CurrentLevelNumber();
}

bool HasNoCoins() {
    return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin) == 0;
}

// Every event named here or in ClosesCardsOrShop must also be in the AddListener list of
// OnAllAwakeDone, or it never reaches OnEvent.
bool OpensCardsOrShop(TovakEvent event) {
    return event == TovakEvent::Gacha::PanelUIOpen || event == TovakEvent::Gacha::RewardUIPanelOpen ||
           event == TovakEvent::Gacha::CardPopupUIOpen || event == TovakEvent::IAP::UIPanelOpen;
}

bool ClosesCardsOrShop(TovakEvent event) {
    return event == TovakEvent::Gacha::PanelUIClosed || event == TovakEvent::Gacha::RewardUIPanelClosed ||
           event == TovakEvent::Gacha::CardPopupUIClosed || event == TovakEvent::IAP::UIPanelClosed;
}

} // namespace

void GameManager::Describe(Fields& fields) {
    BaseGameManager::Describe(fields);
    fields("m_FirstTimeCurrency", m_FirstTimeCurrency);
}

void GameManager::OnAwake() {
    Helper::DoItOnce(FirstTimeCurrency, [this] { GrantFirstCoins(); });
    StatsPublisher::GameStart();
    TovakSDK::XP->ShowUI();
    TovakSDK::XP->SetupXPEffectUI();
}

void GameManager::OnAllAwakeDone() {
    if (TovakSDK::Onboarding)
        TovakSDK::Onboarding->OnOnboardingStepComplete.Connect(this, &GameManager::OnOnboardingStepComplete);
    TovakSDK::Events->AddListener(
        this, {TovakEvent::Mission::Claimed, TovakEvent::Gacha::CardReadyForUpgrade, TovakEvent::Tutorial::Complete,
               TovakEvent::OfflineRewards::Claimed, TovakEvent::IAP::Initialized, TovakEvent::Gacha::PanelUIOpen,
               TovakEvent::Gacha::PanelUIClosed, TovakEvent::Gacha::RewardUIPanelOpen,
               TovakEvent::Gacha::RewardUIPanelClosed, TovakEvent::Gacha::CardPopupUIClosed,
               TovakEvent::Gacha::CardPopupUIOpen, TovakEvent::IAP::UIPanelOpen, TovakEvent::IAP::UIPanelClosed});
    HandleUIFeatureUnlocks();
    TovakSDK::Instance()->GameReady();
    TovakSDK::CloudDB->LogFirebaseEvent("enter_game_ready");
    HandleFirstTimeInvestment();
    ResumeLessons();
    // Read once and not refreshed when the card levels up later in the scene, so
    // OnCardReadyForUpgrade compares against the level at start-up.
    m_CurrentLevelOfZone1Card = TovakSDK::Gacha->GetCardDetails(GachaCard::Automator_Zone1).CardData->CurrentLevel;
    if (Era() > 2 && !TovakSDK::Features->IsUnlocked(FeatureID::TimeTraveller))
        TovakSDK::Features->ManualUnlock(FeatureID::TimeTraveller, false);
}

void GameManager::Start() {
    for (const GameStates state : k_WatchedStates)
        TovakSDK::GameData->AddGameStateUpdateListener(state, this);
}

void GameManager::OnDisable() {
    // At the end of the run the SDK object may have gone first.
    if (!TovakSDK::Events || !TovakSDK::GameData)
        return;
    TovakSDK::Events->RemoveListenerFromAllEvents(this);
    for (const GameStates state : k_WatchedStates)
        TovakSDK::GameData->RemoveGameStateUpdateListener(state, this);
    if (TovakSDK::Onboarding)
        TovakSDK::Onboarding->OnOnboardingStepComplete.Disconnect(this);
}

void GameManager::GrantFirstCoins() const {
    TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, m_FirstTimeCurrency);
}

// A town that has no coins and earns none would be stuck for good.
void GameManager::HandleFirstTimeInvestment() const {
    // All three conditions must hold: a player at zero coins who has done even one upgrade gets
    // nothing. The check runs at each scene start, outside the DoItOnce guard of OnAwake, so the
    // same amount can be paid again.
    if (Era() == 1 && HasNoCoins() && TovakSDK::Secondary->GetTotalUpgradesDone() == 0)
        GrantFirstCoins();
    // Past the first era no coins are given. A town without an active service gets the investment
    // tutorial instead, forced when there are no coins to invest.
    if (Era() == 1 || !TownTrainSystem::Current()->ActiveServices().IsEmpty())
        return;
    if (HasNoCoins())
        TovakSDK::Tutorial->ForcePlayTutorial(Tutorial::NewEraInvestmentCollectTutorial);
    else
        TovakSDK::Tutorial->PlayTutorial(Tutorial::NewEraInvestmentCollectTutorial);
}

void GameManager::HandleUIFeatureUnlocks() {
    // From the second era on both items open without the effect, whatever the game states say, and
    // the onboarding checks below are skipped.
    if (Era() >= 2) {
        UnlockGacha({}, false);
        UnlockSecondaryAndBottomPanel({}, false);
        return;
    }
    // Must come before the check that follows, which reads the state set here. An active index of
    // 3 or more sets it and the button opens in this same pass; an index of 2 leaves it as it was.
    if (TovakSDK::Onboarding && TovakSDK::Onboarding->ActiveOnboardingIndex() >= k_UpgradesOnboardingStep)
        TovakSDK::GameData->SetGameStateSilent(GameStates::SecondaryUpgradesUIUnlocked);
    if (TovakSDK::GameData->IsGameStateActive(GameStates::SecondaryUpgradesUIUnlocked))
        UnlockSecondaryAndBottomPanel({}, true);
    if (TovakSDK::GameData->IsGameStateActive(GameStates::FirstChestGiven))
        UnlockGacha({}, true);
}

// When there is no menu bar, onUnlock is dropped without being called, so nothing essential may
// depend on it. UnlockGacha behaves the same way.
void GameManager::UnlockSecondaryAndBottomPanel(Action onUnlock, bool withEffect) {
    if (const Ref<MenuBar> bar = MenuBar::Current())
        bar->UnlockAndShowMenuBarItem(MenuBarItem::SECONDARY_UPGRADE, std::move(onUnlock), withEffect);
}

void GameManager::UnlockGacha(Action onUnlock, bool withEffect) {
    if (const Ref<MenuBar> bar = MenuBar::Current())
        bar->UnlockAndShowMenuBarItem(MenuBarItem::Gacha, std::move(onUnlock), withEffect);
}

void GameManager::OnOnboardingStepComplete(int stepIndex) {
    if (stepIndex == k_UpgradesOnboardingStep)
        TovakSDK::GameData->SetGameStateIfNotActive(GameStates::SecondaryUpgradesUIUnlocked);
}

// The milestone counts only in era 2, and only if the journey there was made in this session;
// otherwise it passes without a tutorial.
void GameManager::OnGameStateUpdate(GameStates state) {
    if (state == GameStates::SecondaryUpgradesUIUnlocked) {
        UnlockSecondaryAndBottomPanel({}, true);
    } else if (state == GameStates::FirstChestGiven) {
        UnlockGacha({}, true);
    } else if (state == GameStates::FirstMilestoneAchievedOnZone1 && Era() == 2) {
        if (TovakSDK::SagaMap->HasTraveledToEra2ThisSession())
            TovakSDK::Tutorial->PlayTutorial(Tutorial::SagaMapPassiveIncomeTutorial);
    }
}

void GameManager::OnEvent(TovakEvent event, const IEventData& data) {
    if (event == TovakEvent::Gacha::CardReadyForUpgrade) {
        OnCardReadyForUpgrade();
    } else if (event == TovakEvent::Tutorial::Complete) {
        OnTutorialComplete(data);
    } else if (event == TovakEvent::IAP::Initialized) {
        ShowStartupOfferChain();
    } else if (event == TovakEvent::OfflineRewards::Claimed) {
        // Rewards claimed before the store is ready start nothing here; the Initialized event
        // starts the chain once it arrives.
        if (TovakSDK::IAP->IsInitialized())
            ShowStartupOfferChain();
    } else if (ABTestManager::IS_ECONOMY_ITERATION_AB_T1 && (OpensCardsOrShop(event) || ClosesCardsOrShop(event))) {
        // Only an opening or a closing event gets this far, so false from OpensCardsOrShop means
        // that something closed.
        SwitchTopPanel(OpensCardsOrShop(event));
    }
}

void GameManager::OnCardReadyForUpgrade() const {
    // A card that stood at level 1 at start-up passes the last test, while one already at level 2
    // has had the tutored upgrade and is left alone.
    if (!TovakSDK::Gacha->HasPlayedTutorial() && Era() == 1 && m_CurrentLevelOfZone1Card != k_TutoredCardLevel)
        TovakSDK::Tutorial->PlayTutorial(Tutorial::GachaUpgradeTutorial);
}

} // namespace Tovak
