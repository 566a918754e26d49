#include "PanelUser.h"
#include "engine/ui/Image.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/ui/GachaCardUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/cards/vault/VaultManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/ui/panels/UIPanelManager.h"
#include "game/ui/panels/UpgradeEntrySingularUI.h"
#include "game/ui/panels/UpgradePanelUISingular.h"
#include "support/UiTest.h"

namespace {

using namespace Tovak;

constexpr UIPanelType k_Type = UIPanelType::UpgradePanelSingular;

class ZonePanel : public Testing::UiTest {
protected:
    static IUIPanel& Panel() { return *TovakSDK::UIPanel->GetUpgradePanelUIFor(k_Type); }
    static UpgradeEntrySingularUI& Row() { return *TovakSDK::UIPanel->GetSingularUpgradeEntry(k_Type); }
    static Ref<Button> ButtonNamed(std::string_view name) { return Part<Button>(Panel(), name); }
    static float Fill() { return Part<Image>(Row(), "Fill")->FillAmount(); }

    // The search is made without Inactive::Include, so rows and card views that are put away do
    // not count.
    template <class T>
    static std::size_t CountShown() {
        return Panel().Object().GetComponentsInChildren<T>().size();
    }

    // Presses and waits 0.5 s without letting go. A hold begins between 0.3 s and 0.4 s after the
    // press, so it is running when this returns, provided the zone can still upgrade.
    void Hold() {
        Row().HandlePointerDownOnUpgradeBtn();
        Run(0.5);
    }

    void RaiseCardToLevel2() {
        TovakSDK::Gacha->AddCardFragments(Zone.GachaCard(), 50);
        TovakSDK::Gacha->UpgradeCard(Zone.GachaCard());
    }

    Testing::PanelUser Zone;
};

TEST_F(ZonePanel, OnlyTheCloseButtonTellsTheZone) {
    UIPanelPainter::PaintPanel(UIPanelType::OneActionButtonPanel, Zone);
    // Hiding the painted panel of another type must leave this one closed.
    UIPanelPainter::HidePanel(UIPanelType::OneActionButtonPanel);
    EXPECT_FALSE(TovakSDK::UIPanel->IsPanelOpen(k_Type));

    Zone.Open();
    EXPECT_TRUE(TovakSDK::UIPanel->IsPanelOpen(k_Type));
    // Hiding from code closes the panel without a call back to the zone; a tap on Close does both.
    UIPanelPainter::HidePanel(k_Type);
    EXPECT_EQ(Zone.Closes, 0);

    Zone.Open();
    Tap(ButtonNamed("Close"));
    EXPECT_EQ(Zone.Closes, 1);
    EXPECT_FALSE(TovakSDK::UIPanel->IsPanelOpen(k_Type));
}

TEST_F(ZonePanel, TheButtonFollowsTheCoinsAndThePriceOfTheNewLevel) {
    const Ref<Button> upgrade = ButtonNamed("UpgradeButton");
    // The first price is paid out of 25 coins, and the rest is below the 20.00 of the next level,
    // so the button goes dead.
    SetBalance(Currency::Coin, 25);
    Zone.Open();
    Tap(upgrade);
    // What is left would have bought the old level again.
    EXPECT_EQ(Text(Row(), "Cost"), "20.00");
    EXPECT_FALSE(upgrade->IsInteractable());
    // Nothing is refreshed here: the button has to react to the balance alone, and exactly the
    // price is enough.
    SetBalance(Currency::Coin, 20);
    EXPECT_TRUE(upgrade->IsInteractable());

    // The level is written straight into the zone, so the panel learns of it through Refresh. At
    // the last level no amount of coins enables the button.
    Zone.Level = 40;
    Zone.Refresh();
    SetBalance(Currency::Coin, 1e9);
    EXPECT_FALSE(upgrade->IsInteractable());
    EXPECT_EQ(Text(Row(), "Level"), "MAX");
}

TEST_F(ZonePanel, AHoldStartsAfterItsDelayAndEndsWithTheFingerOrTheCoins) {
    SetBalance(Currency::Coin, 10);
    Zone.Open();
    Row().HandlePointerDownOnUpgradeBtn();
    Run(0.3);
    EXPECT_FALSE(Zone.IsHeld);
    Run(0.1);
    EXPECT_TRUE(Zone.IsHeld);
    Row().HandlePointerUpOnUpgradeBtn();
    EXPECT_FALSE(Zone.IsHeld);

    Hold();
    // The next level costs 20.00, as the test above shows, so one upgrade out of 10 coins leaves
    // too little to go on holding.
    Zone.OnUpgrade(UpgradeProperty::Income);
    EXPECT_FALSE(Zone.IsHeld);
}

TEST_F(ZonePanel, AHoldEndsAtTheCardGateWhichACardUpgradeOpens) {
    // The second gate asks for card level 2, so the hold ends after one upgrade. With 1000 coins
    // the price cannot be what ends it.
    Zone.Economy.UpgradeCardLevelGates[UpgradeProperty::Income].Levels = {0, 2};
    SetBalance(Currency::Coin, 1000);
    Zone.Open();
    Hold();
    ASSERT_TRUE(Zone.IsHeld);
    Zone.OnUpgrade(UpgradeProperty::Income);
    EXPECT_FALSE(Zone.IsHeld);
    EXPECT_EQ(Text(Row(), "GateLevel"), "Lvl.2");
    EXPECT_FALSE(Row().UpgradeBtnTransform()->IsActive());

    // The gate opens as the card is upgraded, without a Refresh or a new Open.
    RaiseCardToLevel2();
    EXPECT_TRUE(Row().UpgradeBtnTransform()->IsActive());
}

// The fill is the share of the way from the last milestone to the next. Level 3 of 5 gives 0.6,
// level 7 between 5 and 10 gives 2 / 5 = 0.4, and level 9 gives 4 / 5 = 0.8. Level 10 starts an
// empty bar, and level 30 has a full one.
TEST_F(ZonePanel, TheBarShowsTheWayToTheNextMilestone) {
    // Each is another zone, so level 10 is no milestone that has just been reached.
    for (const auto& [level, fill, multiplier] :
         {std::tuple{3, 0.6f, "x2"}, {7, 0.4f, "x3"}, {10, 0.0f, "x5"}, {30, 1.0f, "x5"}, {9, 0.8f, "x3"}}) {
        Zone.Level = level;
        Zone.Open();
        Run(0.2);
        EXPECT_FLOAT_EQ(Fill(), fill) << level;
        EXPECT_EQ(Text(Row(), "Multiplier"), multiplier) << level;
    }

    // The loop ends on level 9, so this upgrade reaches the milestone at 10. The bar first runs
    // full and then drops to empty, while the multiplier stays at x3 until the next Refresh.
    Zone.OnUpgrade(UpgradeProperty::Income);
    Run(0.12);
    EXPECT_GT(Fill(), 0.9f);
    Run(0.3);
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(Text(Row(), "Multiplier"), "x3");
    Zone.Refresh();
    EXPECT_EQ(Text(Row(), "Multiplier"), "x5");
}

TEST_F(ZonePanel, AnotherZoneInheritsNoRowsAndNoHold) {
    Testing::PanelUser warehouse;
    warehouse.Properties = {UpgradeProperty::Capacity, UpgradeProperty::Speed};
    SetBalance(Currency::Coin, 1000);
    warehouse.Open();
    EXPECT_EQ(CountShown<UpgradeEntrySingularUI>(), 2);
    // The warehouse is still held when the other zone takes over the panel, so opening has to end
    // that hold as well as remove the second row.
    Hold();
    Zone.Open();
    EXPECT_EQ(CountShown<UpgradeEntrySingularUI>(), 1);
    EXPECT_FALSE(warehouse.IsHeld);
}

// The panel borrows a card view. Opening twice must not borrow a second one, and hiding again
// after it was returned must not pull a view out of the cards panel that uses it by then.
TEST_F(ZonePanel, TheCardViewGoesBackExactlyOnce) {
    Zone.Open();
    Zone.Open();
    EXPECT_EQ(CountShown<GachaCardUI>(), 1);
    UIPanelPainter::HidePanel(k_Type);
    EXPECT_EQ(CountShown<GachaCardUI>(), 0);

    GachaUI& cards = *TovakSDK::Gacha->UI();
    cards.ShowCardsPanel();
    const auto views = cards.Object().GetComponentsInChildren<GachaCardUI>();
    UIPanelPainter::HidePanel(k_Type);
    EXPECT_EQ(cards.Object().GetComponentsInChildren<GachaCardUI>(), views);
}

TEST_F(ZonePanel, TheSwitchComesWithTheCardsLevelAndTakesOverTheAction) {
    Zone.Action.emplace();
    Zone.Open();
    EXPECT_EQ(Text(Panel(), "Requirement"), "Lvl. 2 <br>required");
    // The card is still below level 2, so this tap must do nothing.
    Tap(ButtonNamed("AutomationSwitch"));
    EXPECT_FALSE(Zone.IsAutomated);

    RaiseCardToLevel2();
    EXPECT_TRUE(ButtonNamed("ActionButton")->IsInteractable());
    // Once automated, the zone acts by itself and the manual button is disabled.
    Tap(ButtonNamed("AutomationSwitch"));
    EXPECT_TRUE(Zone.IsAutomated);
    EXPECT_FALSE(ButtonNamed("ActionButton")->IsInteractable());
}

TEST_F(ZonePanel, CompletingNowChargesOnceAndOnlyThoseWhoCanPay) {
    // With 44 s left the price is 3 gems, as the table in the last test shows. 2 gems are too few,
    // and 10 leave 7.
    Zone.Action = {.State = ActionState::ActionNotAllowed, .TotalActionTime = 60, .RemainingTimeInSeconds = 44};
    SetBalance(Currency::Jewel, 2);
    Zone.Open();
    Tap(ButtonNamed("CompleteNow"));
    EXPECT_EQ(Zone.Skips, 0);

    SetBalance(Currency::Jewel, 10);
    Tap(ButtonNamed("CompleteNow"));
    // The second tap comes before the zone has been refreshed, and the third after the time has
    // run out. Neither may charge again.
    Tap(ButtonNamed("CompleteNow"));
    Zone.Action->RemainingTimeInSeconds = 0;
    Zone.Refresh();
    Tap(ButtonNamed("CompleteNow"));
    EXPECT_EQ(Zone.Skips, 1);
    EXPECT_EQ(Balance(Currency::Jewel), 7);
}

TEST_F(ZonePanel, TwoMilestonesInQuickSuccessionBothPayTheirGems) {
    constexpr VaultItem k_Luck = VaultItem::Common_GemMilestoneChance;
    ABTestManager::IS_VAULT_AB_T1.Force(true);
    TovakSDK::Vault->UnlockItem(k_Luck);
    TovakSDK::Vault->AddItemFragments(k_Luck, 1);
    SetBalance(Currency::Jewel, 0);
    Zone.Open();

    const auto isRewardShown = [] { return Part<Image>(Panel(), "Milepost")->Object().IsActive(); };
    int rewards = 0;
    // Whether a milestone pays gems is a matter of chance, so milestones are repeated until two
    // have shown a reward, with 500 as the limit that keeps the loop finite. No time runs in
    // between, so the second reward comes while the first is still being shown.
    for (int milestones = 0; rewards < 2 && milestones < 500; ++milestones) {
        UIPanelPainter::HandleMilestoneEffect(k_Type);
        rewards += isRewardShown();
    }
    // Gives both rewards time to arrive before the balances are read; two rewards of 5 gems make
    // 10.
    Run(6);
    EXPECT_EQ(Balance(Currency::Jewel), 10);
    EXPECT_GE(Balance(Currency::Star), 2);
    EXPECT_FALSE(isRewardShown());
}

TEST(ZonePanelGems, PricesAreCutOffAndRewardsRoundedToEven) {
    // One gem, plus one for each full 15 s in era 1 or 20 s in era 2: 44 s gives 1 + 2 = 3, and 19
    // s in era 2 gives 1.
    for (const auto& [seconds, era, gems] :
         {std::tuple{0.0f, 1, 1}, {14.9f, 1, 1}, {15.0f, 1, 2}, {44.0f, 1, 3}, {19.0f, 2, 1}, {20.0f, 2, 2}})
        EXPECT_EQ(UpgradePanelUISingular::GemsToCompleteNow(seconds, era), gems) << seconds;
    // The reward is five times the multiplier, with halves going to the even number: 0.5 gives 2.5
    // and so 2, 0.7 gives 3.5 and so 4. A multiplier of 0 counts as none and pays the plain 5.
    for (const auto& [multiplier, gems] : {std::pair{0.0f, 5}, {0.05f, 0}, {0.5f, 2}, {0.7f, 4}, {1.1f, 6}})
        EXPECT_EQ(UpgradePanelUISingular::MilepostGems(multiplier), gems) << multiplier;
}

} // namespace
