/*
 * Checks the vault's rules without its screens: what a card is worth at each level, how fragments
 * turn into levels, when a roll is guaranteed, and what a restart keeps. Most tests grant cards
 * through the shared manager, restart the SDK midway and read the saved record back. Rolls are
 * sorted by whether they used up a random number, which tells a guaranteed success from a lucky
 * one. The final test goes through the data of the gacha and vault collections for texts and
 * pictures.
 */
#include "engine/content/Content.h"
#include "engine/data/Random.h"
#include "engine/ui/Sprite.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/data/VaultCollectionSO.h"
#include "game/cards/vault/ui/VaultHelper.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "support/ServicesTest.h"

namespace {

using namespace Tovak;
using enum VaultItem;
using ::testing::ElementsAre;

class Vault : public Testing::SdkTest {
protected:
    static VaultItemDetails Details(VaultItem item) { return TovakSDK::Vault->GetItemDetails(item).value(); }

    static void Grant(VaultItem item, double fragments = 1) {
        TovakSDK::Vault->UnlockItem(item);
        TovakSDK::Vault->AddItemFragments(item, fragments);
    }

    // Rolls, and tells whether that was left to chance.
    static bool RollDrawsANumber(VaultItem item, bool& result) {
        // Copies the shared generator before the roll and compares its next output with that of a
        // copy made afterwards. Equal output means that the roll drew nothing; working on copies
        // keeps the check itself from moving the shared sequence.
        RandomGenerator before = Random::Shared();
        result = TovakSDK::Vault->RollChance(item);
        return before.NextBits() != RandomGenerator(Random::Shared()).NextBits();
    }

    // A letter a roll: G is guaranteed, r is random, and - fails outright.
    static std::string Rolls(VaultItem item, int count) {
        std::string kinds;
        // The roll runs in the condition and fills in the result before it is read. A random roll
        // gives r whether it succeeds or not.
        for (bool result = false; count > 0; --count)
            kinds += RollDrawsANumber(item, result) ? 'r' : result ? 'G' : '-';
        return kinds;
    }
};

TEST_F(Vault, ValuesMatchTheFiguresWorkedOutByHand) {
    const std::tuple<VaultItem, int, float, std::string> rows[] = {
        {Common_ProfitBoostDuration, 0, 0, "+0s"}, {Common_ProfitBoostDuration, 3, 60, "+60s"},
        {Common_OfflineIncome, 3, 1.3f, "x1.3"},   {Common_OfflineEarningsTime, 8, 135, "+135m"},
        {Common_GemMilestoneChance, 4, 25, "25%"}, {Epic_InstantProductionResourceB, 8, 20, "20%"},
        {Epic_SpeedBoostValue, 8, 1.08f, "x1.08"}, {Epic_MissionGemMultiplier, 4, 2, "x2"},
    };
    for (const auto& [item, level, value, text] : rows) {
        EXPECT_FLOAT_EQ(Details(item).ItemSO->GetValueAtLevel(level), value) << EnumName(item);
        EXPECT_EQ(Details(item).ItemSO->GetFormattedStats(level), text);
    }

    // A card built by hand, so the curves are tested apart from the game's data. The two figures
    // lie one growth step apart: 1.1 x 1.1 = 1.21, shown as 110% and 121%.
    VaultItemSO card;
    card.GrowthCurve = card.GrowthCostCurve = GrowthCurve::Exponential;
    card.GrowthRate = 1.1f;
    card.GrowthCostRate = 1.5f;
    card.ShowPercentage = true;
    card.StatsValueFormatter = "+{0}%";
    EXPECT_EQ(card.GetFormattedStatsProgression(2), "<color=#FFEB04>+110%</color> → <color=#00FF00>+121%</color>");
    EXPECT_EQ(card.GetCostAtLevel(3), 68);
    card.GrowthCurve = GrowthCurve::CardLevelGated;
    EXPECT_EQ(card.GetValueAtLevel(5), 1);
    EXPECT_EQ(VaultManager::BoostColorHex(), "FFD633");
}

TEST_F(Vault, FragmentsLevelACardUpToItsLimit) {
    Testing::EventRecorder log({TovakEvent::Vault::ItemUnlocked, TovakEvent::Vault::ItemAcquired,
                                TovakEvent::Vault::ItemFragmentsAdded, TovakEvent::Vault::ItemReadyForUpgrade});
    const VaultItem item = Rare_InvestorCash;
    Grant(item);
    EXPECT_THAT(log.Take(), ElementsAre("Vault.ItemUnlocked", "Vault.ItemAcquired", "Vault.ItemFragmentsAdded"));
    EXPECT_FALSE(TovakSDK::Vault->CanUpgradeItem(item));
    TovakSDK::Vault->AddItemFragments(item, 4);
    // The card goes from five fragments to nine. It was ready already, so being ready is not
    // announced again.
    TovakSDK::Vault->AddItemFragments(item, 4);
    EXPECT_THAT(log.Take(),
                ElementsAre("Vault.ItemFragmentsAdded", "Vault.ItemReadyForUpgrade", "Vault.ItemFragmentsAdded"));

    TovakSDK::Vault->UpgradeItem(item);
    RestartSdk();
    // The first upgrade took five of the nine, and the four left were saved. They are enough for
    // the next upgrade as well.
    EXPECT_EQ(Details(item).ItemData->FragmentCount, 4);
    EXPECT_TRUE(TovakSDK::Vault->IsItemReadyForUpgrade(item));
    TovakSDK::Vault->UpgradeItem(item);
    EXPECT_EQ(Details(item).ItemData->CurrentLevel, 3);
    EXPECT_EQ(TovakSDK::Vault->GetReadyForUpgradeCount(), 0);

    TovakSDK::Vault->AddItemFragments(item, 20);
    // Five upgrades lead from level 3 to 8. The other two calls do nothing and leave the six spare
    // fragments alone.
    for (int i = 0; i < 7; ++i)
        TovakSDK::Vault->UpgradeItem(item);
    EXPECT_EQ(Details(item).ItemData->CurrentLevel, 8);
    EXPECT_EQ(Details(item).ItemData->FragmentCount, 6);
    EXPECT_EQ(TovakSDK::Vault->GetAcquiredItems().size(), 1u);
    EXPECT_FALSE(TovakSDK::Vault->HasDrawnBefore());
}

TEST_F(Vault, TheFirstAndThirdRollsAreGuaranteedOnceTheChanceCardIsOwned) {
    const VaultItem chance = Common_MissionRewardChance;
    Grant(Epic_MissionGemMultiplier, 5);
    // The multiplier card alone is no help: until the chance card itself is owned, a roll fails
    // without drawing a number.
    EXPECT_EQ(Rolls(chance, 2), "--");
    TovakSDK::Vault->AddItemFragments(chance, 1);
    EXPECT_EQ(Rolls(chance, 1), "G");
    RestartSdk();
    // The count goes on over the restart. With the G before it, the series reads GrGrr, guaranteed
    // at the first and third rolls.
    EXPECT_EQ(Rolls(chance, 4), "rGrr");

    TovakSDK::Vault->UpgradeItem(Epic_MissionGemMultiplier);
    EXPECT_EQ(Rolls(chance, 1), "G");
    TovakSDK::Vault->UnlockItem(chance);
    // One guaranteed roll was still to come after the upgrade, which would have given rG.
    // Unlocking the card again starts the series afresh, so it opens with G.
    EXPECT_EQ(Rolls(chance, 4), "GrGr");
}

// A rig that its rolls used up is gone from the record, and its copy in an older backup is no part that the save lost.
TEST_F(Vault, ARigUsedUpStaysGoneAcrossRestarts) {
    const VaultItem chance = Common_MissionRewardChance;
    Grant(Epic_MissionGemMultiplier, 5);
    TovakSDK::Vault->AddItemFragments(chance, 1);
    // Committed with its rolls to come, so that the backups hold it.
    RestartSdk();
    EXPECT_EQ(Rolls(chance, 3), "GrG");
    for (int start = 0; start < 3; ++start) {
        RestartSdk();
        // A rig brought back from a backup would show up as a G in one of these rolls.
        EXPECT_EQ(Rolls(chance, 3), "rrr") << "start " << start;
    }
}

TEST_F(Vault, AChanceIsAPercentageAndNothingWithoutTheExperiment) {
    // Level 4 stands for 25%, so 4000 rolls should give about 1000 successes. The margin of 100 is
    // more than three standard deviations.
    TovakSDK::Vault->GetOrCreateItemData(Common_GemMilestoneChance).CurrentLevel = 4;
    Grant(Epic_ProfitBoostValue);
    const auto successesOf4000 = [] {
        int successes = 0;
        for (int i = 0; i < 4000; ++i)
            successes += VaultManager::Roll(Common_GemMilestoneChance);
        return successes;
    };
    ABTestManager::IS_VAULT_AB_T1.Force(false);
    EXPECT_EQ(successesOf4000(), 0);
    EXPECT_EQ(VaultManager::MultiplierOf(Epic_ProfitBoostValue), 1);
    ABTestManager::IS_VAULT_AB_T1.Force(true);
    EXPECT_NEAR(successesOf4000(), 1000, 100);
    EXPECT_EQ(VaultManager::MultiplierOf(Epic_ProfitBoostValue), 1.1f);
}

TEST_F(Vault, ACardOutsideTheCollectionIsReportedAndGoneAtTheNextStart) {
    // Set up ahead of the grant, so that it is in place when the error is reported.
    const Testing::ExpectedError error("'NONE' not in collection");
    Grant(NONE, 9);
    EXPECT_TRUE(TovakSDK::Vault->IsItemAcquired(NONE));
    EXPECT_EQ(TovakSDK::Vault->GetCurrentValue(NONE), 0);
    RestartSdk();
    EXPECT_FALSE(TovakSDK::Vault->IsItemAcquired(NONE));
}

TEST_F(Vault, EveryCardOfBothCollectionsHasItsTextsAndAPictureOfItsOwn) {
    OrderedSet<Ref<Sprite>> pictures;
    const auto check = [&](Ref<Sprite> icon, const std::vector<std::string>& keys) {
        // The set is shared by both collections, and Add refuses a picture it already has, so a
        // repeat within or between them fails.
        EXPECT_TRUE(icon && pictures.Add(icon)) << keys.front();
        // A text that comes back equal to its key counts as missing.
        for (const std::string& key : keys)
            EXPECT_NE(TovakSDK::Localization->GetText(key), key);
    };
    for (const GachaCardDetails& details : TovakSDK::Gacha->GetAllCardDetails()) {
        EXPECT_EQ(details.CardSO->GachaCard, details.Card);
        check(details.CardSO->Icon, {details.CardSO->Name, details.CardSO->Description});
    }
    const auto sheet = Content::Get().Load<SpriteSheet>("VaultIcons");
    for (const auto& [item, card] : TovakSDK::Vault->Collection()->VaultItemsDict) {
        check(card->Icon, {card->Name, card->Title, card->Description});
        EXPECT_EQ(sheet->At(card->TmpSpriteIndex), card->Icon) << card->Name;
        EXPECT_TRUE(EnumName(item).starts_with(VaultHelper::GetRarityName(card->Rarity))) << card->Name;
    }
    // The total of 33 also notices a card added to or dropped from either collection.
    EXPECT_EQ(pictures.Count(), 15 + 18);
}

} // namespace
