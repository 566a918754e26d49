/*
 * Exercises drawing, revealing and upgrading vault cards, first on the manager and then through
 * the screens. The draw tests call the manager and compare the cards that come back, while the
 * screen tests tap buttons by name and read the labels. Both work on the same manager behind
 * TovakSDK, so a card set up by a helper is what the panel and popup go on to show. Animations and
 * delayed messages need time to be run between a tap and its check. The last test leaves the
 * tapping to a scripted player.
 */
#include "engine/ui/Canvas.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/data/VaultCollectionSO.h"
#include "game/cards/vault/ui/VaultIngressUI.h"
#include "game/cards/vault/ui/VaultItemPopupUI.h"
#include "game/cards/vault/ui/VaultItemUI.h"
#include "game/cards/vault/ui/VaultPanelUI.h"
#include "game/cards/vault/ui/VaultUI.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/services/store/IAPManager.h"
#include "game/tutorials/framework/TutorialManagerV2.h"
#include "support/PlayedGame.h"
#include "support/ServicesTest.h"
#include "support/UiTest.h"

#include <set>

namespace {

using namespace Tovak;
using enum VaultItem;
using ::testing::ElementsAre;

VaultManager& TheVault() {
    return *TovakSDK::Vault;
}

VaultCollectionSO& Collection() {
    return *TheVault().Collection();
}

// Adds to the fragments already held but overwrites the level without spending any. Own(card, 1,
// 4) followed by Own(card, 1, 1) thus leaves level 1 with five fragments.
void Own(VaultItem item, int level, double fragments) {
    TheVault().UnlockItem(item);
    TheVault().AddItemFragments(item, fragments);
    TheVault().GetOrCreateItemData(item).CurrentLevel = level;
}

std::set<VaultItem> Distinct(const std::vector<VaultItem>& cards) {
    return {cards.begin(), cards.end()};
}

using VaultDraws = Testing::TownTest;

// The place in the script is saved: two cards come before the restart and the third after it.
// Setting the flag between pulls already changes the next card.
TEST_F(VaultDraws, TheScriptRunsAcrossPullsAndRestartsAndSkipsWhatARoyalPlayerCannotUse) {
    EXPECT_THAT(TheVault().DrawAndReveal(2), ElementsAre(Common_ProfitBoostDuration, Common_MissionRewardChance));
    RestartGame();
    EXPECT_THAT(TheVault().DrawAndReveal(1), ElementsAre(Common_OfflineIncome));
    TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED = true;
    EXPECT_THAT(TheVault().DrawAndReveal(1), ElementsAre(Common_GemMilestoneChance));
}

TEST_F(VaultDraws, RandomCardsHeedTheEraAndTheExclusionsWhileAnyOtherIsLeft) {
    TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED = true;
    // Level 8 is the top level, which keeps both rare cards out of the draw as long as other cards
    // can still be drawn.
    Own(Rare_InvestorCash, 8, 1);
    Own(Rare_InvestorGemChance, 8, 1);
    const std::set allowed{Common_OfflineIncome, Common_OfflineEarningsTime, Common_GemMilestoneChance,
                           Common_MissionRewardChance, Epic_InstantProductionResourceA};
    // The sets must be equal, so each allowed card has to turn up at least once; 300 draws make a
    // miss very unlikely.
    EXPECT_EQ(Distinct(TheVault().Draw(300)), allowed);

    // With these at the top level too, leaving out finished cards would leave nothing to draw, so
    // the whole pool comes back, rare cards included.
    for (const VaultItem item : allowed)
        Own(item, 8, 1);
    EXPECT_EQ(Distinct(TheVault().Draw(500)).size(), Collection().DrawablePool(1).size());
}

TEST_F(VaultDraws, RaritiesComeByWeight) {
    std::map<VaultRarity, int> counts;
    for (int i = 0; i < 9700; ++i)
        ++counts[Collection().DrawRandomRarity()];
    // 9700 draws give whole expected counts, 6000 common and 1200 epic, with 2500 for the rest.
    // Both margins are about four standard deviations, so chance alone seldom fails the test.
    EXPECT_NEAR(counts[VaultRarity::Common], 6000, 200);
    EXPECT_NEAR(counts[VaultRarity::Epic], 1200, 130);
}

TEST_F(VaultDraws, OffersGrantByRarityAndLeaveTheFreePull) {
    const std::array pool{Common_OfflineIncome, Epic_SpeedBoostValue};
    // The counts are for common, rare and epic. The pool has no rare card, so that copy is picked
    // from outside it.
    EXPECT_THAT(TheVault().GrantFastLaneLadderFromPool(2, 1, 1, pool),
                ElementsAre(Common_OfflineIncome, Common_OfflineIncome,
                            ::testing::AnyOf(Rare_TruckSpeed, Rare_InvestorGemChance, Rare_InvestorCash),
                            Epic_SpeedBoostValue));
    EXPECT_EQ(TheVault().GetItemDetails(Common_OfflineIncome).value().ItemData->FragmentCount, 2);
    EXPECT_EQ(Distinct(TheVault().GrantFastLaneLadderEraGated(0, 0, 40)),
              (std::set{Epic_InstantProductionResourceA, Epic_ProfitBoostValue}));
    // A grant opens the reveal just as a draw does, but does not count as one, so the free first
    // pull is still to come.
    EXPECT_TRUE(TheVault().UI()->UnlockUI()->IsShowing());
    EXPECT_FALSE(TheVault().HasDrawnBefore());
}

class VaultScreens : public Testing::UiTest {
protected:
    static VaultUI& UI() { return *TovakSDK::Vault->UI(); }
    static VaultPanelUI& Panel() { return *UI().GetVaultPanel(); }
    static VaultItemPopupUI& Popup() { return *UI().GetItemPopup(); }
    static int LevelOf(VaultItem item) { return TovakSDK::Vault->GetItemDetails(item).value().ItemData->CurrentLevel; }

    static void Pull(std::string_view button) { Tap(Part<Button>(Panel(), button)); }
    static std::string PriceOf(std::string_view button) { return Text(*Part<Button>(Panel(), button), "Figure"); }
    static void TapUpgrade() { Tap(Part<Button>(Popup(), "UpgradeCard")); }
};

TEST_F(VaultScreens, TheFirstPullIsFreeAndLaterOnesCostGemsOnceATap) {
    UI().ShowVaultPanel();
    EXPECT_EQ(PriceOf("DrawOne"), "FREE");
    // The free pull covers a single card, so tapping the ten-card button here adds nothing to the
    // grid.
    Pull("DrawTen");
    EXPECT_TRUE(Panel().ActiveCards().empty());
    Pull("DrawOne");
    EXPECT_EQ(Panel().ActiveCards().size(), 1u);
    EXPECT_EQ(PriceOf("DrawOne"), "<sprite=0>100");

    SetBalance(Currency::Jewel, 250);
    Run(1);
    // No time passes between the two taps and one of them counts: 250 - 100 leaves 150, and the
    // grid grows from one card to two.
    Pull("DrawOne");
    Pull("DrawOne");
    EXPECT_EQ(Balance(Currency::Jewel), 150);
    EXPECT_EQ(Panel().ActiveCards().size(), 2u);
}

TEST_F(VaultScreens, APaidPullEndsTheFreeOne) {
    SetBalance(Currency::Jewel, 900);
    Pull("DrawTen");
    EXPECT_EQ(Balance(Currency::Jewel), 0);
    EXPECT_EQ(PriceOf("DrawOne"), "<sprite=0>100");
}

TEST_F(VaultScreens, NoGemsAreTakenWhenNoCardCanBeDrawn) {
    // Cards come from the script or from the pool, so both are shut off: the script is emptied and
    // each card is put off to era 2.
    Collection().FirstDraws.clear();
    for (const Ref<VaultItemSO>& card : Collection().VaultItems)
        card->UnlockEra = 2;
    SetBalance(Currency::Jewel, 900);
    Pull("DrawTen");
    EXPECT_EQ(Balance(Currency::Jewel), 900);
}

TEST_F(VaultScreens, ARevealFeaturesEachCardAndClosesOnce) {
    Testing::EventRecorder events({TovakEvent::Vault::RevealClosed});
    VaultUnlockUI& reveal = *UI().UnlockUI();
    TovakSDK::Vault->DrawAndReveal(3);
    for (const std::string_view name : {"Golden Hourglass", "Four-Leaf Clover", "Night Shift"}) {
        EXPECT_TRUE(reveal.IsShowing());
        EXPECT_EQ(Text(*Part<Component>(reveal, "Featured"), "CardName"), name);
        reveal.OnTapToContinue();
    }
    // The last card has already been tapped away, so this tap and the Hide after it must not send
    // the closing event again.
    reveal.OnTapToContinue();
    reveal.Hide();
    EXPECT_THAT(events.Take(), ElementsAre("Vault.RevealClosed"));
    // Inactive objects are searched as well, since a card view that was merely hidden would
    // otherwise be missed.
    EXPECT_FALSE(reveal.Object().GetComponentInChildren<VaultItemUI>(Inactive::Include));
}

TEST_F(VaultScreens, TheGridPutsRarityBeforeLevel) {
    // Levels run against rarity here: the common card has the highest and comes last. Level
    // decides between the two rare cards, 5 before 2.
    Own(Common_OfflineIncome, 7, 1);
    Own(Rare_InvestorGemChance, 2, 1);
    Own(Rare_InvestorCash, 5, 1);
    Own(Epic_ProfitBoostValue, 1, 7);
    UI().ShowVaultPanel();
    std::vector<VaultItem> shown;
    for (const Ref<VaultItemUI>& view : Panel().ActiveCards())
        shown.push_back(view->Item());
    EXPECT_THAT(shown,
                ElementsAre(Epic_ProfitBoostValue, Rare_InvestorCash, Rare_InvestorGemChance, Common_OfflineIncome));
    // The epic card holds seven fragments, but the label stops at the five that its next level
    // costs.
    EXPECT_EQ(Text(*Part<VaultItemSliderUI>(Panel(), "Fragments"), "Label"), "5/5");
}

TEST_F(VaultScreens, TheOpenGridMarksACardAsItBecomesReady) {
    Own(Common_OfflineIncome, 1, 4);
    UI().ShowVaultPanel();
    EXPECT_FALSE(Part<Component>(Panel(), "Ready")->Object().IsActive());
    Own(Common_OfflineIncome, 1, 1);
    EXPECT_TRUE(Part<Component>(Panel(), "Ready")->Object().IsActive());
}

// An Upgrade that cannot act says why, on the screen, and upgrades nothing.
TEST_F(VaultScreens, AnUpgradeWithTooFewFragmentsSaysWhy) {
    Own(Common_OfflineIncome, 1, 2);
    UI().ShowItemPopup(Common_OfflineIncome);
    TapUpgrade();
    Run(0.3);
    EXPECT_TRUE(Playtest::IsTextVisible("Not enough fragments"));
    EXPECT_EQ(LevelOf(Common_OfflineIncome), 1);
}

TEST_F(VaultScreens, ThePopupUpgradesAsFarAsFragmentsAndLevelsGo) {
    // The second tap falls within the first one's spin and is ignored. One upgrade takes 7 - 5 = 2
    // fragments, short of the three needed next, so the third tap changes nothing.
    Own(Common_OfflineIncome, 1, 7);
    UI().ShowItemPopup(Common_OfflineIncome);
    EXPECT_EQ(Text(Popup(), "Figure"), "5/5");
    TapUpgrade();
    TapUpgrade();
    Run(1.5);
    EXPECT_EQ(Text(Popup(), "Figure"), "2/3");
    TapUpgrade();
    EXPECT_EQ(LevelOf(Common_OfflineIncome), 2);

    Own(Rare_InvestorCash, 8, 9);
    UI().ShowItemPopup(Rare_InvestorCash);
    TapUpgrade();
    EXPECT_EQ(Text(Popup(), "Figure"), "MAX");
    EXPECT_EQ(Text(Popup(), "Stats"), "x3");
    EXPECT_EQ(LevelOf(Rare_InvestorCash), 8);
}

TEST_F(VaultScreens, ClosingThePopupDuringTheSpinLeavesTheViewToItsNextUser) {
    Own(Common_OfflineIncome, 1, 5);
    Own(Epic_ProfitBoostValue, 1, 1);
    UI().ShowItemPopup(Common_OfflineIncome);
    TapUpgrade();
    // Stops partway through the spin. The later Run(1.5) lets the rest of its time pass, when a
    // leftover step could still reopen the popup or change a card in the grid.
    Run(0.2);
    UI().HideItemPopup();
    UI().ShowVaultPanel();
    Run(1.5);
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(Panel().ActiveCards().at(0)->Item(), Epic_ProfitBoostValue);
}

TEST_F(VaultScreens, TheButtonComesWithTheFeatureAndGoesWithTheEra) {
    const Ref<Canvas> button = UI().IngressUI()->IngressCanvas();
    UI().ShowIngress();
    EXPECT_FALSE(button->IsEnabled());
    TovakSDK::Features->ManualUnlock(FeatureID::Vault, true);
    EXPECT_TRUE(button->IsEnabled());
    UI().IngressUI()->OnEvent(TovakEvent::GameLevel::Complete, EmptyEventData());
    EXPECT_FALSE(button->IsEnabled());
}

using VaultPlay = Testing::PlayedGame;

TEST_F(VaultPlay, TheScriptedPlayerFollowsTheTutorialAndUpgradesACard) {
    EnterTown();
    TovakSDK::Features->ManualUnlock(FeatureID::Vault, false);
    Play("autoplay for 0.7");
    ASSERT_TRUE(TheVault().IsItemAcquired(Common_ProfitBoostDuration));
    // The pull gave one fragment, so four more make the five that level 2 costs.
    TheVault().AddItemFragments(Common_ProfitBoostDuration, 4);
    Play("autoplay for 0.3");
    EXPECT_EQ(TheVault().GetItemDetails(Common_ProfitBoostDuration).value().ItemData->CurrentLevel, 2);
    EXPECT_TRUE(TovakSDK::Tutorial->IsTutorialCompleted(Tutorial::VaultOnboardingTutorial));
}

} // namespace
