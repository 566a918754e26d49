/*
 * Defines the events of the main bus and the catalogue that numbers them. Each definition below
 * runs the constructor during static initialization, which takes the next free number and appends
 * a copy to the catalogue. An event's number is therefore its position in GetAll, and the bus uses
 * it as an index into its listener sets. The order of the definitions decides the numbers, while
 * the identifiers do not depend on it.
 */
#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

namespace {

// A static inside a function is created on first use, so the catalogue exists before the first
// event adds itself, whatever order the translation units are initialized in.
std::vector<TovakEvent>& Catalogue() {
    static std::vector<TovakEvent> events;
    return events;
}

} // namespace

// The size is read before the event is appended, so the first event gets 0 and the next 1. The
// identifier is held as a view, so its text has to outlive the event, as the string literals below
// do.
TovakEvent::TovakEvent(std::string_view id) : m_Id(id), m_Number(Catalogue().size()) {
    Catalogue().push_back(*this);
}

// Complete once static initialization is over. A static initializer in another translation unit
// might see only part of it.
const std::vector<TovakEvent>& TovakEvent::GetAll() {
    return Catalogue();
}

// Searches by identifier and returns the first match, which can differ from the event's number:
// for Gacha::CardUnlocked, numbered 4, it gives 3.
int TovakEvent::IndexOf(TovakEvent event) {
    return static_cast<int>(std::ranges::find(GetAll(), event.Id(), &TovakEvent::Id) - GetAll().begin());
}

// An event inserted here moves the number of each one after it. Anything stored or sent outside
// the running program should rely on the identifier instead.
const TovakEvent TovakEvent::Tutorial::Complete("Tutorial.Complete");
const TovakEvent TovakEvent::Tutorial::StepComplete("Tutorial.StepComplete");

// Events of one scope stand together, because Events::Stats starts a new heading whenever the
// scope changes from one entry to the next.
const TovakEvent TovakEvent::Features::FeatureUnlocked("Features.FeatureUnlocked");

const TovakEvent TovakEvent::Gacha::CardUpgraded("Gacha.CardUpdated");
// Shares its identifier with CardUpgraded but has its own number. A listener to one is not called
// for the other, although Equals treats the two as the same and logs show the same text for both.
const TovakEvent TovakEvent::Gacha::CardUnlocked("Gacha.CardUpdated");
const TovakEvent TovakEvent::Gacha::CardAcquired("Gacha.CardAcquired");
const TovakEvent TovakEvent::Gacha::CardFragmentsAdded("Gacha.CardFragmentsAdded");
const TovakEvent TovakEvent::Gacha::CardReadyForUpgrade("Gacha.CardReadyForUpgrade");
const TovakEvent TovakEvent::Gacha::PanelUIOpen("Gacha.PanelUIOpen");
const TovakEvent TovakEvent::Gacha::PanelUIClosed("Gacha.PanelUIClosed");
const TovakEvent TovakEvent::Gacha::RewardUIPanelOpen("Gacha.RewardUIPaneOpen");
const TovakEvent TovakEvent::Gacha::RewardUIPanelClosed("Gacha.RewardUIPanelClosed");
const TovakEvent TovakEvent::Gacha::CardPopupUIOpen("Gacha.CardPopupUIOpen");
const TovakEvent TovakEvent::Gacha::CardPopupUIClosed("Gacha.CardPopupUIClosed");

const TovakEvent TovakEvent::XP::Updated("XP.Updated");

const TovakEvent TovakEvent::CloudDB::UserReady("CloudDB.UserReady");

const TovakEvent TovakEvent::Localization::LanguageChanged("Localization.LanguageChanged");

const TovakEvent TovakEvent::Vault::ItemUnlocked("Vault.ItemUnlocked");
const TovakEvent TovakEvent::Vault::ItemAcquired("Vault.ItemAcquired");
const TovakEvent TovakEvent::Vault::ItemUpgraded("Vault.ItemUpgraded");
const TovakEvent TovakEvent::Vault::ItemFragmentsAdded("Vault.ItemFragmentsAdded");
const TovakEvent TovakEvent::Vault::ItemReadyForUpgrade("Vault.ItemReadyForUpgrade");
// Gacha has events of this name too. The scope in the identifier keeps them apart, also under
// Equals.
const TovakEvent TovakEvent::Vault::PanelUIOpen("Vault.PanelUIOpen");
const TovakEvent TovakEvent::Vault::PanelUIClosed("Vault.PanelUIClosed");
const TovakEvent TovakEvent::Vault::ItemPopupUIOpen("Vault.ItemPopupUIOpen");
const TovakEvent TovakEvent::Vault::ItemPopupUIClosed("Vault.ItemPopupUIClosed");
const TovakEvent TovakEvent::Vault::RevealClosed("Vault.RevealClosed");

const TovakEvent
    TovakEvent::SagaMapV2::PassiveIncomeAvailableForCollection("SagaMapV2.PassiveIncomeAvailableForCollection");
const TovakEvent TovakEvent::SagaMapV2::PassiveIncomeCollected("SagaMapV2.PassiveIncomeCollected");
const TovakEvent TovakEvent::SagaMapV2::PanelOpen("SagaMapV2.PanelOpen");
const TovakEvent TovakEvent::SagaMapV2::PanelClosed("SagaMapV2.PanelClosed");

const TovakEvent TovakEvent::Ads::AdWatchStarted("Ads.AdWatchStarted");
const TovakEvent TovakEvent::Ads::AdWatched("Ads.AdWatched");
const TovakEvent TovakEvent::Ads::AdWatchMilestoneReached("Ads.AdWatchMilestoneReached");

const TovakEvent TovakEvent::Investor::UIPanelActive("Investor.UIPanelActive");
const TovakEvent TovakEvent::Investor::UIPanelInActive("Investor.UIPanelInActive");

const TovakEvent TovakEvent::Core::GameSceneLoaded("Core.GameSceneLoaded");

// The identifier leaves out the ABTest prefix of the member's name, so look for
// "ABTest.ValuesLocked" in logs and in the output of Stats.
const TovakEvent TovakEvent::ABTest::ABTestValuesLocked("ABTest.ValuesLocked");

const TovakEvent TovakEvent::IAP::UserDataApplied("IAP.UserDataApplied");
const TovakEvent TovakEvent::IAP::Initialized("IAP.Initialized");
const TovakEvent TovakEvent::IAP::ProductPurchased("IAP.ProductPurchased");
const TovakEvent TovakEvent::IAP::ProductPurchasedUnique("IAP.ProductPurchasedUnique");
const TovakEvent TovakEvent::IAP::UIPanelOpen("IAP.UIPanelOpen");
const TovakEvent TovakEvent::IAP::UIPanelClosed("IAP.UIPanelClosed");
const TovakEvent TovakEvent::IAP::NoAdsUpsellChoiceSelected("IAP.NoAdsUpsellChoiceSelected");
const TovakEvent TovakEvent::IAP::NoAdsOfferPanelOpen("IAP.NoAdsOfferPanelOpen");
const TovakEvent TovakEvent::IAP::NoAdsOfferPanelClosed("IAP.NoAdsOfferPanelClosed");

const TovakEvent TovakEvent::Secondary::UpgradeDone("Secondary.UpgradeDone");
const TovakEvent TovakEvent::Secondary::UpgradePossibleStateChange("Secondary.UpgradePossibleStateChange");

// FXManager listens for this to rebuild the pools whose effects vary by level.
const TovakEvent TovakEvent::GameLevel::Complete("GameLevel.Complete");

const TovakEvent TovakEvent::Mission::Start("Mission.Start");
const TovakEvent TovakEvent::Mission::Complete("Mission.Complete");
const TovakEvent TovakEvent::Mission::Claimed("Mission.Claimed");
const TovakEvent TovakEvent::Mission::PopupOpen("Mission.PopupOpen");
const TovakEvent TovakEvent::Mission::PopupClosed("Mission.PopupClosed");

const TovakEvent TovakEvent::OfflineRewards::Claimed("OfflineRewards.Claimed");

const TovakEvent TovakEvent::StackedRV::Activated("StackedRV.Activated");
const TovakEvent TovakEvent::StackedRV::PopupOpen("StackedRV.PopupOpen");
const TovakEvent TovakEvent::StackedRV::PopupClosed("StackedRV.PopupClosed");

const TovakEvent TovakEvent::IStationZone::IncomeCollectedAtZone("IStationZone.IncomeCollectedAtZone");
const TovakEvent TovakEvent::IStationZone::IncomeShownAtZone("IStationZone.IncomeShownAtZone");
// An event in the IStationZone scope, distinct from the ZoneUpgrade scope that follows.
const TovakEvent TovakEvent::IStationZone::ZoneUpgrade("IStationZone.ZoneUpgrade");
const TovakEvent TovakEvent::IStationZone::StationAddedToZone("IStationZone.StationAddedToZone");

const TovakEvent TovakEvent::ZoneUpgrade::AutomationEnabled("ZoneUpgrade.AutomationEnabled");
const TovakEvent TovakEvent::ZoneUpgrade::AutomationDisabled("ZoneUpgrade.AutomationDisabled");

const TovakEvent TovakEvent::Unlocker::UnlockingInitiated("Unlocker.UnlockingInitiated");

// Members with such general names need their scope to be understood: Stats lists this one as " -
// Open" under "SingularPanel".
const TovakEvent TovakEvent::SingularPanel::Open("SingularPanel.Open");
const TovakEvent TovakEvent::SingularPanel::Close("SingularPanel.Close");

const TovakEvent TovakEvent::GoodsZone::CollectionDone("GoodsZone.CollectionDone");

const TovakEvent TovakEvent::TrainSubstation::CustomerServed("TrainSubstation.CustomerServed");
// As the last of 71 events this one has number 70. Another one defined after it would get 71, and
// the bus would make room for it in Init without further change.
const TovakEvent TovakEvent::TrainSubstation::UnlockComplete("TrainSubstation.UnlockComplete");

} // namespace Tovak
