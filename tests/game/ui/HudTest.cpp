/*
 * Checks what the player reads and taps on the heads-up display: currency counters, the menu bar
 * with its locked items, and the gacha card collection. Tests change the game through the SDK
 * singletons, by a balance, a game state, an event or card fragments, and then read the live
 * widgets. Effects that take time are stepped with Run, while checks with no Run before them
 * demand that the change shows at once. The top bars are the state shared between screens: the
 * collection and the reward panel swap TopPanel for TopPanel_Gacha, and closing has to swap them
 * back.
 */
#include "engine/ui/Canvas.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/ui/GachaCardUI.h"
#include "game/cards/gacha/ui/GachaCardsPanelUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/progression/missions/MissionConfig.h"
#include "game/sdk/events/Events.h"
#include "game/ui/hud/MenuBar.h"
#include "game/ui/hud/UIMenuManager.h"
#include "support/UiTest.h"

namespace {

using namespace Tovak;

// The helpers look their widget up afresh at each call and keep nothing, so a test can go on using
// them after RestartGame.
class Hud : public Testing::UiTest {
protected:
    // Reads the canvas's enabled flag, which is separate from whether its object is active.
    static bool IsShown(std::string_view menu) { return Part<Canvas>(*TovakSDK::UIMenu, menu)->IsEnabled(); }
    static MenuBarBtnUI& Item(MenuBarItem item) { return *MenuBar::Current()->GetMenuBarBtn(item); }
    static GachaCardsPanelUI& Collection() { return *TovakSDK::Gacha->UI()->CardsPanelUI(); }
};

TEST_F(Hud, CountersFollowTheWallet) {
    // The rows stand on both sides of each change of format. Coins have two decimals even below a
    // thousand, while jewels stay whole up to 999999999 and shorten from 1e9. 1234567.9 reads
    // "1234567", so the fraction is cut and not rounded. 3e9 and 2147483648, one more than a
    // signed 32-bit integer holds, would come out wrong if an amount passed through an int.
    for (const auto& [currency, amount, text] : {std::tuple{Currency::Coin, 999.0, "999.00"},
                                                 {Currency::Coin, 1234567.0, "1.23M"},
                                                 {Currency::Jewel, 1234567.9, "1234567"},
                                                 {Currency::Jewel, 999999999.0, "999999999"},
                                                 {Currency::Jewel, 1e9, "1.00B"},
                                                 {Currency::Jewel, 3e9, "3.00B"},
                                                 {Currency::Jewel, 1e12, "1.00T"},
                                                 {Currency::Potion, 2.5e15, "2.50aa"},
                                                 {Currency::SkipIt, 2147483648.0, "2.15B"},
                                                 {Currency::Potion, 1e12, "1.00T"}}) {
        SetBalance(currency, amount);
        EXPECT_EQ(Text(*TovakSDK::UIMenu->GetCurrencyInfoUI(UIPanel::TopPanel, currency), "Label"), text);
    }
}

TEST_F(Hud, TheBarComesWithItsMilestoneAndAnUnlockIsSavedBeforeItsEffect) {
    EXPECT_FALSE(IsShown("MenuBar"));
    TovakSDK::GameData->SetGameStateIfNotActive(GameStates::SecondaryUpgradesUIUnlocked);
    EXPECT_TRUE(IsShown("MenuBar"));
    // The item still looks locked because its reveal waits for the effect. After the restart it is
    // unlocked although the effect never ran to its end, so the unlock must already have been in
    // the save.
    EXPECT_TRUE(Item(MenuBarItem::SECONDARY_UPGRADE).IsLocked());

    RestartGame();
    EXPECT_TRUE(IsShown("MenuBar"));
    EXPECT_FALSE(Item(MenuBarItem::SECONDARY_UPGRADE).IsLocked());
    // The item that was not unlocked stays locked, which shows that the restart does not simply
    // open the whole bar.
    EXPECT_TRUE(Item(MenuBarItem::Gacha).IsLocked());
}

TEST_F(Hud, UnlockEffectsTakeTurnsAndEachRevealsItsButtonOnLanding) {
    int unlocked = 0;
    // The callback counts by reference into the test's local, so the effects have to land before
    // the test returns.
    const auto unlock = [&](MenuBarItem item) {
        MenuBar::Current()->UnlockAndShowMenuBarItem(item, {MenuBar::Current(), [&] { ++unlocked; }}, true);
    };
    unlock(MenuBarItem::SHOP);
    unlock(MenuBarItem::Saga);
    // One effect lands between 1.9 and 2.2 seconds. At 2.2 only the shop is open, where effects
    // run side by side would have opened Saga too; the second lands by 4.4.
    Run(1.9);
    EXPECT_EQ(unlocked, 0);
    Run(0.3);
    EXPECT_FALSE(Item(MenuBarItem::SHOP).IsLocked());
    EXPECT_TRUE(Item(MenuBarItem::Saga).IsLocked());
    Run(2.2);
    EXPECT_EQ(unlocked, 2);

    // An item that is already unlocked has no effect to wait for: its callback runs within the
    // call, with no Run between, and the count goes from 2 to 3.
    unlock(MenuBarItem::SHOP);
    EXPECT_EQ(unlocked, 3);
}

TEST_F(Hud, TheCardsItemOpensTheCollectionUnderItsOwnTopBar) {
    // Selecting a locked item must do nothing, even when code asks for it and not a tap.
    MenuBar::Current()->SelectMenuBarItem(MenuBarItem::Gacha);
    EXPECT_FALSE(Collection().IsOpen());

    GameManager::Instance()->UnlockGacha({}, false);
    Tap(Item(MenuBarItem::Gacha).Btn());
    EXPECT_TRUE(Collection().IsOpen());
    EXPECT_TRUE(IsShown("TopPanel_Gacha"));
    EXPECT_FALSE(IsShown("TopPanel"));

    // A reward that closes over the open collection leaves its bar in place.
    TovakSDK::Events->TriggerEvent(TovakEvent::Gacha::RewardUIPanelOpen);
    // The reward's closing has to look at whether the collection is still open before it gives the
    // ordinary bar back.
    TovakSDK::Events->TriggerEvent(TovakEvent::Gacha::RewardUIPanelClosed);
    EXPECT_TRUE(IsShown("TopPanel_Gacha"));

    Tap(Part<Button>(Collection(), "Close"));
    EXPECT_FALSE(IsShown("TopPanel_Gacha"));
    EXPECT_TRUE(IsShown("TopPanel"));

    // A reward shown on its own brings the bar too, and a mission claimed meanwhile takes nothing away.
    TovakSDK::Events->TriggerEvent(TovakEvent::Gacha::RewardUIPanelOpen);
    TovakSDK::Events->TriggerEvent(TovakEvent::Mission::Claimed, MissionEventData(MissionConfig{}));
    EXPECT_TRUE(IsShown("TopPanel_Gacha"));
    EXPECT_FALSE(IsShown("TopPanel"));
    TovakSDK::Events->TriggerEvent(TovakEvent::Gacha::RewardUIPanelClosed);
    EXPECT_TRUE(IsShown("TopPanel"));
}

TEST_F(Hud, TheCollectionSortsItsCardsAndRepaintsAnUpgradedOne) {
    using enum GachaCard;
    // Seven cards receive fragments, which is where the seven children of FoundCards come from.
    for (const GachaCard card :
         {Automator_Zone1, Automator_Zone2, Automator_Zone3, Resource_A, Resource_B, Warehouse_A, Warehouse_B})
        TovakSDK::Gacha->AddCardFragments(card, 500);
    // The second Show must reuse or replace the views of the first; if it added them again, the
    // section would hold 14 cards and not 7.
    Collection().Show();
    Collection().Show();
    const Ref<RectTransform> found = Part<RectTransform>(Collection(), "FoundCards");
    EXPECT_EQ(found->Object().ChildCount(), 7);
    EXPECT_EQ(found->Height(), 1200);
    EXPECT_EQ(Part<RectTransform>(Collection(), "MissingCards")->Height(), 100);
    // A heading stands over cards, and goes with an empty section.
    for (const auto& [heading, isShown] :
         {std::pair{"FoundHeading", true}, {"MissingHeading", false}, {"LockedHeading", true}})
        EXPECT_EQ(Part<RectTransform>(Collection(), heading)->Object().IsActive(), isShown) << heading;
    EXPECT_FALSE(Part<RectTransform>(Collection(), "MissingCards")->Object().IsActive());

    // Each section runs from the least experience up, so the locked cards read their stars in order.
    const Ref<RectTransform> locked = Part<RectTransform>(Collection(), "LockedCards");
    // std::stoi takes the leading digits and ignores what follows them, but throws when the text
    // does not begin with a number. Comparing the whole vector checks the count of locked cards
    // along with their order.
    std::vector<int> stars;
    for (int index = 0; index < locked->Object().ChildCount(); ++index)
        stars.push_back(std::stoi(locked->Object().Child(index).GetComponent<GachaCardUI>()->XPDetailTM->Text()));
    EXPECT_EQ(stars, (std::vector{9, 12, 45, 47, 49}));

    // Relies on the sorting to put Automator_Zone1 first. The view is kept across the upgrade and
    // the panel is not shown again, so the "2" can only come from a repaint of that same card.
    const auto first = found->Object().Child(0).GetComponent<GachaCardUI>();
    EXPECT_TRUE(Part<RectTransform>(*first, "Ready")->Object().IsActive());
    TovakSDK::Gacha->UpgradeCard(Automator_Zone1);
    EXPECT_EQ(first->CardLevelTM->Text(), "2");
}

TEST_F(Hud, ACurrencyCardShowsAndPaysItsStoredAmount) {
    // The coin row tells the label from the payment: it reads "1.23M", yet all 1234567 must
    // arrive.
    for (const auto& [card, amount, text] :
         {std::tuple{GachaCard::Currency_Gems, 25.0, "25"}, {GachaCard::Currency_Coins, 1234567.0, "1.23M"}}) {
        TovakSDK::Gacha->AddCardFragments(card, amount);
        const Ref<GachaCardUI> view = TovakSDK::Gacha->UI()->GetCardUIFor(card, 3);
        EXPECT_EQ(view->CurrencyDetailTM->Text(), text);

        // Starting from zero makes the final balance equal to the payment alone; the run after
        // collecting gives the payment time to arrive.
        SetBalance(view->GetCurrency(), 0);
        view->CollectCurrency({});
        Run(3);
        EXPECT_DOUBLE_EQ(Balance(view->GetCurrency()), amount);
    }
}

} // namespace
