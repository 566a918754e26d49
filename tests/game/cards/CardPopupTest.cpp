/*
 * Plays the card popup and its gap-filling offer by tapping their buttons, then checks levels,
 * balances and shown figures. Open puts a card, its fragments and both balances in place before it
 * shows the popup. TapUpgrade then upgrades or, when something is missing, leads to the offer that
 * TapBuy accepts. The last test leaves the tapping to a scripted player in a running town.
 */
#include "engine/ui/RectTransform.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/popup/GachaCardPopupUI.h"
#include "game/cards/gacha/popup/GachaGapFillingUI.h"
#include "game/cards/gacha/ui/GachaCardUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/ui/hud/MenuBar.h"
#include "support/PlayedGame.h"
#include "support/UiTest.h"

namespace {

using namespace Tovak;
using enum GachaCard;

int LevelOf(GachaCard card) {
    return TovakSDK::Gacha->GetCardDetails(card).CardData->CurrentLevel;
}

class CardPopup : public Testing::UiTest {
protected:
    static GachaCardPopupUI& Popup() { return *TovakSDK::Gacha->UI()->CardPopupUI(); }
    static GachaGapFillingUI& Offer() { return *TovakSDK::Gacha->UI()->GapsFillUI(); }
    static bool Shows(const Component& root, std::string_view button) {
        return Part<Button>(root, button)->IsActiveAndEnabled();
    }

    // The shop is unlocked first because the popup shows neither of its buttons without it.
    // Balances are set and not added to, so a test knows them exactly; gems are 0 unless given.
    static void Open(GachaCard card, int fragments, double potions, double gems = 0) {
        TovakSDK::Features->ManualUnlock(FeatureID::Shop, true);
        TovakSDK::Gacha->AcquireCard(card);
        TovakSDK::Gacha->AddCardFragments(card, fragments);
        SetBalance(Currency::Potion, potions);
        SetBalance(Currency::Jewel, gems);
        TovakSDK::Gacha->UI()->ShowCardPopupUI(card);
    }
    static void TapUpgrade() { Tap(Part<Button>(Popup(), "UpgradeCard")); }
    static void TapBuy() { Tap(Part<Button>(Offer(), "BuyMissing")); }
};

TEST_F(CardPopup, AnUpgradeTakesTheShownPriceOnceAndShowsTheNextLevel) {
    Open(Automator_Zone1, 17, 1000);
    EXPECT_EQ(Text(*Part<Component>(Popup(), "Price"), "Figure"), "<sprite=1>45");
    TapUpgrade();
    // This tap falls into the upgrade that is still being shown and must take nothing: 1000 - 45 =
    // 955, and the level stays at 2.
    TapUpgrade();
    EXPECT_EQ(LevelOf(Automator_Zone1), 2);
    EXPECT_EQ(Balance(Currency::Potion), 955);

    // After the wait the button works again. The first upgrade used 5 of the 17 fragments; the 12
    // left read as 10/10 because the figure stops at the number needed.
    Run(1.5);
    EXPECT_EQ(Text(Popup(), "Figure"), "10/10");
    TapUpgrade();
    EXPECT_EQ(LevelOf(Automator_Zone1), 3);
}

TEST_F(CardPopup, ItsButtonsWaitForTheShopAndFollowTheCard) {
    // A currency card has no popup to open.
    TovakSDK::Gacha->UI()->ShowCardPopupUI(Currency_Gems);
    EXPECT_FALSE(Popup().IsOpen());

    TovakSDK::Gacha->UI()->ShowCardPopupUI(Resource_B);
    EXPECT_FALSE(Shows(Popup(), "UpgradeCard") || Shows(Popup(), "GoToShop"));
    // A card that is owned offers the upgrade even with nothing to pay for it, while Resource_B,
    // which was not acquired, points to the shop.
    Open(Automator_Zone1, 0, 0);
    EXPECT_TRUE(Shows(Popup(), "UpgradeCard") && !Shows(Popup(), "GoToShop"));
    TovakSDK::Gacha->UI()->ShowCardPopupUI(Resource_B);
    EXPECT_TRUE(!Shows(Popup(), "UpgradeCard") && Shows(Popup(), "GoToShop"));
}

TEST_F(CardPopup, GemsBuyExactlyWhatIsMissingAndUpgrade) {
    // Automator_Zone1 needs 5 fragments and 45 potions. Two missing fragments cost 18 gems, so 9
    // each; 40 missing potions cost 20, so half a gem each; one missing potion is rounded up to a
    // whole gem; and both gaps together cost 18 + 20 = 38.
    const std::tuple<GachaCard, int, double, int> rows[] = {
        {Automator_Zone1, 3, 45, 18}, {Automator_Zone1, 5, 5, 20},   {Automator_Zone1, 5, 44, 1},
        {Automator_Zone1, 3, 5, 38},  {Automator_Zone5, 3, 250, 54},
    };
    // The same card comes up in several rows and must end at level 2 each time, which relies on
    // Open putting it back to level 1.
    for (const auto& [card, fragments, potions, gems] : rows) {
        Open(card, fragments, potions, 100);
        TapUpgrade();
        EXPECT_EQ(Text(Offer(), "Figure"), "<sprite=0>" + std::to_string(gems));
        TapBuy();
        EXPECT_EQ(Balance(Currency::Jewel), 100 - gems);
        EXPECT_EQ(Balance(Currency::Potion), 0);
        EXPECT_EQ(LevelOf(card), 2);
        EXPECT_EQ(TovakSDK::Gacha->GetCardDetails(card).CardData->FragmentCount, 0);
    }
}

TEST_F(CardPopup, GemsThatAChestIsStillTakingCannotFillAGap) {
    TovakSDK::Features->ManualUnlock(FeatureID::Shop, true);
    SetBalance(Currency::Jewel, 30);
    TovakSDK::IAP->UI()->Show(IAPUI::k_ChestsAndPotionsY);
    Run(1);
    Tap(Part<Button>(*Part<RectTransform>(*Part<RectTransform>(*TovakSDK::IAP->UI(), "Chests"), "Packed"), "Open"));
    // The chest's price of 20 is still to be taken when this sets the balance to 30. The gap costs
    // 18, which 30 would cover, but only 10 are really free, so the purchase has to be refused and
    // the offer stays.
    Open(Automator_Zone1, 3, 45, 30);
    TapUpgrade();
    TapBuy();
    EXPECT_EQ(LevelOf(Automator_Zone1), 1);
    EXPECT_TRUE(Part<Button>(Offer(), "BuyMissing")->IsActiveAndEnabled());

    // By now the chest has been paid, and the 10 gems left are too few for the same offer.
    Run(3);
    EXPECT_EQ(Balance(Currency::Jewel), 10);
    TapBuy();
    EXPECT_EQ(LevelOf(Automator_Zone1), 1);
    EXPECT_EQ(Balance(Currency::Jewel), 10);
}

TEST_F(CardPopup, TooFewGemsBuyNothing) {
    // One gem short of the 18 that two missing fragments cost.
    Open(Automator_Zone1, 3, 45, 17);
    EXPECT_EQ(Text(Popup(), "Figure"), "<color=red>3</color>/5");
    TapUpgrade();
    TapBuy();
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(Balance(Currency::Jewel), 17);
    EXPECT_EQ(LevelOf(Automator_Zone1), 1);
}

TEST_F(CardPopup, ClosingDuringTheSpinLeavesTheViewToItsNextUser) {
    Open(Automator_Zone1, 5, 45);
    const auto view = Popup().Object().GetComponentInChildren<GachaCardUI>();
    TapUpgrade();
    Run(0.2);
    Popup().Hide();
    // Card views are reused. Asking for views until the popup's own one comes back hands it to
    // Resource_A; the loop ends only if Hide has released it.
    while (TovakSDK::Gacha->UI()->GetCardUIFor(Resource_A) != view) {
    }
    // Runs past the moment at which the upgrade would have shown the next level. Had Hide not
    // stopped that, it would write over the name of Resource_A.
    Run(1.5);
    EXPECT_EQ(view->CardNameTM->Untranslated(), "gacha.Resource_A.name");
    EXPECT_FALSE(Popup().IsOpen());
}

using CardPlay = Testing::PlayedGame;

TEST_F(CardPlay, TheScriptedPlayerUpgradesACardByTaps) {
    EnterGrownTown();
    TovakSDK::Features->ManualUnlock(FeatureID::Shop, true);
    MenuBar::Current()->UnlockAndShowMenuBarItem(MenuBarItem::Gacha, {}, false);
    TovakSDK::Gacha->AddCardFragments(Resource_A, 5);
    // Exactly the price of level 2 for Resource_A, so the player can afford one upgrade.
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Potion, 90);
    Play("autoplay for 0.5");
    EXPECT_EQ(LevelOf(Resource_A), 2);
}

} // namespace
