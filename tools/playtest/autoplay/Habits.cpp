#include "playtest/autoplay/Habits.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/ui/GachaCardUI.h"
#include "game/cards/gacha/ui/GachaCardsPanelUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/ui/VaultIngressUI.h"
#include "game/cards/vault/ui/VaultItemUI.h"
#include "game/cards/vault/ui/VaultPanelUI.h"
#include "game/cards/vault/ui/VaultUI.h"
#include "game/production/goods_zones/GoodsZoneStates.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/production/warehouses/IWarehouseZone.h"
#include "game/progression/eras/SagaMapAngelInvestmentUI.h"
#include "game/progression/eras/SagaMapIngressUI.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/eras/TravelRule.h"
#include "game/progression/offline/OfflineRewardsUIManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/town/economy/ZoneSO.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/stations/Unlocker.h"
#include "game/town/upgrades/IBSecondaryUpgradePanelUI.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/town/zones/UIBasedUnlocker.h"
#include "game/tutorials/SceneRegistry.h"
#include "game/tutorials/WayBack.h"
#include "game/tutorials/first_ride/ActiveFTUEController.h"
#include "game/tutorials/first_ride/ActiveFTUELoadPassengersUI.h"
#include "game/tutorials/framework/TutorialContext.h"
#include "game/tutorials/framework/TutorialManagerV2.h"
#include "game/tutorials/onboarding/narration/NarrationManager.h"
#include "game/tutorials/onboarding/pointers/TutorialManager.h"
#include "game/ui/hud/MenuBar.h"
#include "game/ui/panels/UIPanelManager.h"
#include "game/ui/panels/UpgradeEntrySingularUI.h"
#include "game/ui/world/income/IncomeCollectionUI.h"
#include "game/ui/world/zones/ZoneUnlockUI.h"
#include "platform/Host.h"
#include "platform/services/local/LocalServices.h"
#include "playtest/autoplay/MissionHabits.h"
#include "playtest/autoplay/Player.h"

namespace Playtest {

using namespace Tovak;

namespace {

constexpr double k_ReadingSeconds = 0.3;
constexpr double k_HoldSeconds = 0.8;

// For a panel or a camera to settle, and for the hand to move on.
constexpr double k_SettleSeconds = 0.5;
constexpr double k_NextHintSeconds = 1;
constexpr double k_TutorialPatienceSeconds = 3;

// Where and for how long a finger drives the first train, clear of the buttons at the foot of the screen.
constexpr Vec2 k_DrivingPoint{0.5f, 0.45f};
constexpr double k_DrivingSeconds = 2;

// The player saves up for a zone on offer once it costs no more than this many upgrades.
constexpr double k_UpgradesWorthAZone = 10;

constexpr int k_HoldsForAHarvest = 20;
constexpr double k_SmallChange = 0.3;
constexpr int k_MostScrolls = 4;

double Coins() {
    return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin);
}

bool IsShown(const Component& component) {
    const Ref<Canvas> canvas = component.Object().GetComponentInChildren<Canvas>();
    return canvas && canvas->IsActiveAndEnabled();
}

bool PressButtonOf(Player& player, const Component& component) {
    const Ref<Button> button = component.Object().GetComponentInChildren<Button>();
    return button && player.Press(button->Object());
}

bool Rewarded(Player& player, bool hasSucceeded) {
    if (hasSucceeded)
        player.NoteReward();
    return hasSucceeded;
}

bool CloseFrontPanel(Player& player) {
    if (!player.TapIfThere("Close"))
        return false;
    player.Game().Wait(k_SettleSeconds);
    return true;
}

// Reflexes

bool TapThroughNarration(Player& player) {
    if (!TovakSDK::Narration->IsNarrating())
        return false;
    player.Game().Wait(k_ReadingSeconds);
    player.Game().Tap(Screen::Get().ToPixel(Screen::Get().Size() * 0.5f));
    return true;
}

// A hand that stays where it was may point at something too dear, so the habits get their turn.
// False when the hint stays where it was, or there is none to follow.
bool FollowHint(Player& player) {
    const std::optional<Vec2> pixel = HintPixel();
    if (!pixel)
        return false;
    player.Game().Hold(*pixel, IsHintAHold() ? k_HoldSeconds : 0);
    player.Game().Wait(k_NextHintSeconds);
    return HintPixel() != pixel;
}

// A hand that asks to hold is followed for as long as it asks.
bool FollowTheTutorial(Player& player) {
    return player.TendEach<TutorialContext>([](TutorialContext& context) { return context.Hint().has_value(); },
                                            [&](Ref<TutorialContext>) { return FollowHint(player) || IsHintAHold(); });
}

bool FollowTheHand(Player& player) {
    return player.TendEach<TutorialManager>([](TutorialManager& pointer) { return pointer.HandPoint().has_value(); },
                                            [&](Ref<TutorialManager>) { return FollowHint(player); });
}

// An arrow that leads back to what a guide points at, out of sight.
bool FollowTheWayBack(Player& player) {
    return player.TendEach<TutorialManager>(
        [](TutorialManager& pointer) { return pointer.WayBack()->ArrowPoint().has_value(); },
        [&](Ref<TutorialManager>) { return FollowHint(player); });
}

bool TakeInvestment(Player& player) {
    return player.TendEach<SagaMapAngelInvestmentUI>(
        [](SagaMapAngelInvestmentUI& panel) { return panel.IsOpen(); },
        [&](SagaMapAngelInvestmentUI& panel) { return Rewarded(player, PressButtonOf(player, panel)); });
}

// The first train of the guided ride runs only while a finger is held on the town, and loads at its button.
bool DriveTheFirstTrain(Player& player) {
    return player.TendEach<ActiveFTUEController>(
        [](ActiveFTUEController& ride) { return ride.IsActive(); },
        [&](ActiveFTUEController& ride) {
            const Ref<ActiveFTUELoadPassengersUI> load = ride.LoadPassengersUI();
            if (load && load->IsShown())
                return PressButtonOf(player, *load);
            player.Game().Hold(Screen::Get().ToPixel(Screen::Get().Size() * k_DrivingPoint), k_DrivingSeconds);
            return true;
        });
}

// The store's rating prompt stands in front of everything until it is answered, and this player is a happy one.
bool RateTheGame(Player& player) {
    if (!player.Game().World().Host().StandIns().Review.IsPrompting())
        return false;
    player.Game().Wait(k_ReadingSeconds);
    player.TapIfThere("Star5");
    return player.TapIfThere("Submit");
}

// Before the first interstitial the player is asked to keep the ads or see the no-ads offer, and keeps them.
bool KeepTheAds(Player& player) {
    if (!player.TapIfThere("WatchAds"))
        return false;
    player.Game().Wait(k_SettleSeconds);
    return true;
}

// A purchase sheet that someone else opened is closed: this player buys nothing.
bool BackOutOfPurchases(Player& player) {
    if (!player.Game().World().Host().StandIns().Store.Sheet())
        return false;
    player.Game().Wait(k_ReadingSeconds);
    return player.TapIfThere("Choices/Cancel");
}

bool SitOutTheJourney(Player& player) {
    if (!TovakSDK::SagaMap->IsTravelling())
        return false;
    player.Game().Wait(k_SettleSeconds);
    return true;
}

// Habits

// The vault's tutorial pauses in the vault after the first draw before it shows the cards, so while it runs the player
// gives a panel a few seconds before closing it.
bool CloseWhatIsInTheWay(Player& player) {
    static std::optional<double> seenCoveredAt;
    // Something that catches fingers there: a panel, a popup's dimmer, or a sign; a counter's picture is no panel.
    if (!UiSystem::Get().HitTest(Screen::Get().Size() * Vec2(0.5f, 0.25f))) {
        seenCoveredAt.reset();
        return false;
    }
    if (!seenCoveredAt || *seenCoveredAt > Time::Now())
        seenCoveredAt = Time::Now();
    const bool isWaited = !TovakSDK::Tutorial->IsTutorialRunning(Tutorial::VaultOnboardingTutorial) ||
                          Time::Now() - *seenCoveredAt > k_TutorialPatienceSeconds;
    return isWaited && CloseFrontPanel(player);
}

// This player buys nothing: an offer that asks once more before it goes is turned down.
bool TurnDownOffers(Player& player) {
    if (!player.TapIfThere("DismissForThisEra"))
        return false;
    player.Game().Wait(k_SettleSeconds);
    return true;
}

// The single amount: the player watches no videos, and so lets the investor and the boosts pass too.
bool ClaimOfflineEarnings(Player& player) {
    return player.TendEach<OfflineRewardsUIManager>(
        IsShown, [&](OfflineRewardsUIManager&) { return Rewarded(player, player.TapIfThere("OfflineClaim")); });
}

bool CollectIncome(Player& player) {
    return player.TendEach<IncomeCollectionUI>(
        IsShown, [&](IncomeCollectionUI& bubble) { return PressButtonOf(player, bubble); });
}

bool UnlockZones(Player& player) {
    return player.TendEach<ZoneUnlockUI>(
        [](ZoneUnlockUI& sign) { return IsShown(sign) && sign.BuildButton->IsInteractable(); },
        [&](ZoneUnlockUI& sign) {
            const bool isPressed = player.Press(sign.BuildButton->Object());
            player.Game().Wait(k_NextHintSeconds);
            return isPressed;
        });
}

bool BuildZones(Player& player) {
    return player.TendEach<UIBasedUnlocker>(IsShown, [&](UIBasedUnlocker& sign) {
        const bool isPressed = PressButtonOf(player, sign);
        player.Game().Wait(k_NextHintSeconds + k_SettleSeconds);
        return Rewarded(player, isPressed);
    });
}

bool BuildStations(Player& player) {
    return player.TendEach<Unlocker>([](Unlocker& prop) { return !prop.IsUnlocking(); },
                                     [&](Unlocker& prop) {
                                         player.TapInWorld(prop.Object().Position());
                                         return Rewarded(player, prop.IsUnlocking());
                                     });
}

// The cheapest offer is the first.
bool BuyOffers(Player& player) {
    const Ref<IBSecondaryUpgradePanelUI> panel = TovakSDK::Secondary->UI();
    const Ref<MenuBar> menu = MenuBar::Current();
    if (!panel->IsUpgradePossible() || !menu->IsMenuBarItemUnlocked(MenuBarItem::SECONDARY_UPGRADE) ||
        !PressButtonOf(player, *menu->GetMenuBarBtn(MenuBarItem::SECONDARY_UPGRADE)))
        return false;
    do {
        player.Game().Wait(k_SettleSeconds);
    } while (panel->IsPanelActive() && panel->IsUpgradePossible() &&
             Rewarded(player, player.Press(panel->GetEntryAt(0)->BuyBtnTransform())));
    CloseFrontPanel(player);
    return true;
}

bool CanUpgradeCard(const GachaCardDetails& details) {
    return TovakSDK::Gacha->IsCardFound(details.Card) && details.HasEnoughFragments() &&
           TovakSDK::Currency->GetCurrencyCount(GachaManager::UpgradeCurrency()) >= details.UpgradePrice();
}

// Scrolls the list in front until the card is in reach, upgrades it once in its popup, and closes that.
bool UpgradeInPopup(Player& player, const Component& cardView) {
    const Screen& screen = Screen::Get();
    for (int scrolls = 0; !player.Press(cardView.Object()); ++scrolls) {
        if (scrolls == k_MostScrolls)
            return false;
        player.Game().Drag(screen.ToPixel(screen.Size() * Vec2(0.5f, 0.4f)), screen.ToPixel(screen.Size() * 0.6f));
    }
    player.Game().Wait(k_SettleSeconds);
    const bool isUpgraded = player.TapIfThere("UpgradeCard");
    CloseFrontPanel(player);
    return Rewarded(player, isUpgraded);
}

// A card's upgrade button comes with the shop.
bool UpgradeCards(Player& player) {
    const Ref<MenuBar> menu = MenuBar::Current();
    if (!menu->IsMenuBarItemUnlocked(MenuBarItem::Gacha) || !menu->IsMenuBarItemUnlocked(MenuBarItem::SHOP))
        return false;
    const std::vector<GachaCardDetails> cards = TovakSDK::Gacha->GetAllNonLockedCardDetails();
    const auto due = std::ranges::find_if(cards, CanUpgradeCard);
    if (due == cards.end() || !PressButtonOf(player, *menu->GetMenuBarBtn(MenuBarItem::Gacha)))
        return false;
    player.Game().Wait(k_SettleSeconds);
    const Ref<GachaCardUI> view = TovakSDK::Gacha->UI()->CardsPanelUI()->ViewOf(due->Card);
    const bool isUpgraded = view && UpgradeInPopup(player, *view);
    CloseFrontPanel(player);
    return isUpgraded;
}

bool WatchVaultReveal(Player& player) {
    if (!TovakSDK::Vault->UI()->UnlockUI()->IsShowing())
        return false;
    player.Game().Wait(k_SettleSeconds);
    return player.TapIfThere("NextVaultCard");
}

bool UpgradeVaultCards(Player& player) {
    const Ref<VaultManager> vault = TovakSDK::Vault;
    if (!std::ranges::any_of(vault->GetUnlockedItems(),
                             [&](const auto& card) { return vault->CanUpgradeItem(card.Item); }) ||
        !PressButtonOf(player, *vault->UI()->IngressUI()))
        return false;
    player.Game().Wait(k_SettleSeconds);
    const std::vector<Ref<VaultItemUI>> views = vault->UI()->GetVaultPanel()->ActiveCards();
    const auto due = std::ranges::find_if(views, [&](const auto& view) { return vault->CanUpgradeItem(view->Item()); });
    const bool isUpgraded = due != views.end() && UpgradeInPopup(player, **due);
    CloseFrontPanel(player);
    return isUpgraded;
}

// The most that the player will pay for one upgrade, while a zone is on offer or waits to be built.
double UpgradeBudget(Player& player) {
    double budget = Coins();
    for (const Ref<ZoneUnlockUI>& sign : player.Known<ZoneUnlockUI>())
        if (sign->Object().IsActiveInHierarchy() && IsShown(*sign))
            budget = std::min(budget, sign->AssociatedZone->ZoneUpgradeHandler->UnlockCost() / k_UpgradesWorthAZone);
    for (const Ref<UIBasedUnlocker>& sign : player.Known<UIBasedUnlocker>())
        if (sign->Object().IsActiveInHierarchy() && IsShown(*sign) && sign->Price() > 0)
            budget = std::min(budget, sign->Price() / k_UpgradesWorthAZone);
    return budget;
}

bool IsUpgradeDue(Player& player, const IStationZone& zone) {
    const Ref<ZoneUpgradeHandler> levels = zone.ZoneUpgradeHandler;
    return levels && levels->IsZoneUpgradable() && zone.IsFirstStationUnlocked() && !zone.IsZoneMaxed() &&
           levels->CostForNextUpgrade(UpgradeProperty::Income) <= UpgradeBudget(player);
}

bool Upgrade(Player& player, IStationZone& zone) {
    if (!player.TapInWorld(zone.GetZonePointerTM()->Position()))
        return false;
    player.Game().Wait(k_SettleSeconds);
    if (!TovakSDK::UIPanel->IsPanelOpen(zone.GetUIPanelType()))
        return false;

    const Ref<GameObject> button =
        TovakSDK::UIPanel->GetSingularUpgradeEntry(zone.GetUIPanelType())->UpgradeBtnTransform();
    const auto level = [&] { return zone.ZoneUpgradeHandler->CurrentLevel(UpgradeProperty::Income); };
    const int firstLevel = level();
    for (int before = 0; level() > before && IsUpgradeDue(player, zone);) {
        before = level();
        player.Press(button, k_HoldSeconds);
    }
    CloseFrontPanel(player);
    return Rewarded(player, level() > firstLevel);
}

bool UpgradeZones(Player& player) {
    return player.TendEach<IStationZone>([&](IStationZone& zone) { return IsUpgradeDue(player, zone); },
                                         [&](IStationZone& zone) { return Upgrade(player, zone); });
}

// Once a zone's card allows it, the player switches the zone's automation on, as the mission asks.
bool IsAutomationDue(const IStationZone& zone) {
    const Ref<ZoneUpgradeHandler> levels = zone.ZoneUpgradeHandler;
    if (!ABTestManager::IsAutomationSwitched() || !levels || !zone.IsFirstStationUnlocked() ||
        zone.IsManualAutomationToggleOn())
        return false;
    const Ref<ZoneSO> settings = levels->ZoneSO();
    const GachaCardDetails& card = TovakSDK::Gacha->GetCardDetails(settings->GachaCard);
    return card.CardData && TovakSDK::Gacha->IsCardFound(card.Card) &&
           card.CardData->CurrentLevel >= settings->AutomationLevel;
}

bool Automate(Player& player, IStationZone& zone) {
    if (!player.TapInWorld(zone.GetZonePointerTM()->Position()))
        return false;
    player.Game().Wait(k_SettleSeconds);
    player.TapIfThere("AutomationSwitch");
    CloseFrontPanel(player);
    return zone.IsManualAutomationToggleOn();
}

bool AutomateZones(Player& player) {
    return player.TendEach<IStationZone>(IsAutomationDue, [&](IStationZone& zone) { return Automate(player, zone); });
}

bool NeedsAHand(const GoodsZoneV2& field) {
    return !field.IsAutoCollectionEnabled() &&
           (field.CurrentState().Is<GoodsZoneAvailableForCollection>() || field.IsCollectionInProgress());
}

// While there, the player switches automation on if it is offered, and spends small change on the field.
bool Harvest(Player& player, GoodsZoneV2& field) {
    if (!player.TapInWorld(field.HandTargetTM->Position()))
        return false;
    player.Game().Wait(k_SettleSeconds);
    if (field.IsZoneAutomatable() && !field.IsManualAutomationToggleOn())
        player.TapIfThere("AutomationSwitch");

    const auto button = TovakSDK::SceneRegistry->Get<Button>(TovakConstants::SceneRegistry_SingularPanelActionBtn);
    for (int holds = 0; holds < k_HoldsForAHarvest && NeedsAHand(field); ++holds)
        player.Press(button->Object(), k_HoldSeconds);

    ZoneUpgradeHandler& levels = *field.ZoneUpgradeHandler();
    while (!levels.IsAtMaxLevel(UpgradeProperty::Speed) &&
           levels.CostForNextUpgrade(UpgradeProperty::Speed) <= UpgradeBudget(player) * k_SmallChange &&
           Rewarded(player, player.TapIfThere("UpgradeButton")))
        continue;
    CloseFrontPanel(player);
    return !NeedsAHand(field);
}

bool HarvestFields(Player& player) {
    return player.TendEach<GoodsZoneV2>(NeedsAHand, [&](GoodsZoneV2& field) { return Harvest(player, field); });
}

bool IsTruckDue(Player& player, const IWarehouseZone& warehouse) {
    ZoneUpgradeHandler& levels = *warehouse.ZoneUpgradeHandler;
    return warehouse.IsUnlocked() && !levels.IsAtMaxLevel(UpgradeProperty::Capacity) &&
           levels.CostForNextUpgrade(UpgradeProperty::Capacity) <= UpgradeBudget(player);
}

bool BuyTruck(Player& player, const IWarehouseZone& warehouse) {
    if (!player.TapInWorld(warehouse.GetZonePointerTM()->Position()))
        return false;
    player.Game().Wait(k_SettleSeconds);
    const bool isBought = player.TapIfThere("UpgradeButton");
    CloseFrontPanel(player);
    return Rewarded(player, isBought);
}

bool BuyTrucks(Player& player) {
    return player.TendEach<IWarehouseZone>([&](IWarehouseZone& warehouse) { return IsTruckDue(player, warehouse); },
                                           [&](IWarehouseZone& warehouse) { return BuyTruck(player, warehouse); });
}

// The player leaves once the way is open, but not before it has claimed what the era's missions have earned.
bool IsTimeToTravel() {
    const SagaMapV2& map = *TovakSDK::SagaMap;
    return map.HasNextTown() && TravelRule::For(map.GetCurrentEraIndex(), *TownTrainSystem::Current()).IsMet &&
           !HasMissionToClaim();
}

bool HasBusinessOnTheMap(const SagaMapIngressUI& button) {
    return !button.IsLocked() && (TovakSDK::SagaMap->HasAnyPassiveIncomeAvailable() || IsTimeToTravel());
}

bool VisitTheMap(Player& player) {
    return player.TendEach<SagaMapIngressUI>(HasBusinessOnTheMap, [&](SagaMapIngressUI& button) {
        if (!PressButtonOf(player, button))
            return false;
        player.Game().Wait(k_NextHintSeconds);
        bool hasCollected = false;
        while (player.TapIfThere("CollectIncome"))
            hasCollected = true;
        if (IsTimeToTravel())
            player.TapIfThere("Travel");
        const bool isTravelling = TovakSDK::SagaMap->IsTravelling();
        if (!isTravelling)
            CloseFrontPanel(player);
        return Rewarded(player, hasCollected || isTravelling);
    });
}

} // namespace

std::span<const Habit> Reflexes() {
    static constexpr Habit k_Reflexes[] = {
        RateTheGame,       BackOutOfPurchases, KeepTheAds,    SitOutTheJourney, TapThroughNarration, OpenChests,
        FollowTheTutorial, DriveTheFirstTrain, FollowTheHand, FollowTheWayBack, TakeInvestment};
    return k_Reflexes;
}

std::span<const Habit> AllHabits() {
    static constexpr Habit k_Habits[] = {
        WatchVaultReveal, ClaimOfflineEarnings, TurnDownOffers,    CloseWhatIsInTheWay, CollectIncome,
        HarvestFields,    ClaimMissions,        UnlockZones,       BuildZones,          BuildStations,
        BuyOffers,        UpgradeCards,         UpgradeVaultCards, BuyTrucks,           UpgradeZones,
        AutomateZones,    VisitTheMap};
    return k_Habits;
}

} // namespace Playtest
