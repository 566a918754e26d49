/*
 * Checks what chests hold in both economies: scripted drops, amounts of currency and totals of
 * fragments. Chest asks the reward manager for the contents of one source, and Fragments adds up
 * its card lines while checking their form. The tests that count full totals unlock the cards
 * first, because outside the scripted mission chests fragments go only to unlocked cards.
 */
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/GachaRewardManager.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/abtest/ABTestManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Tovak {
namespace {

using enum GachaCard;
using enum GachaCurrencySource;
using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Ge;
using testing::Le;

class ChestRewardsTest : public Testing::TownTest {
protected:
    static std::vector<GachaReward> Chest(GachaCurrencySource source) {
        return TovakSDK::Gacha->Reward()->GetChestRewardsFor(source);
    }
    static void UnlockAll() {
        for (const GachaCardDetails& details : TovakSDK::Gacha->GetAllCardDetails())
            if (!IsCurrencyCard(details.Card))
                TovakSDK::Gacha->UnlockCard(details.Card);
    }
    // The amount may stray by 2 to either side: Potions(50) accepts 48 to 52.
    static auto Potions(int middle) { return FieldsAre(Currency_Potion, AllOf(Ge(middle - 2), Le(middle + 2))); }

    // Also expects each card once, with at least one fragment.
    static double Fragments(const std::vector<GachaReward>& chest) {
        double sum = 0;
        for (const GachaReward& line : chest) {
            EXPECT_EQ(std::ranges::count(chest, line.GachaCard, &GachaReward::GachaCard), 1);
            // Currency lines must be unique too, but they do not count as fragments.
            if (IsCurrencyCard(line.GachaCard))
                continue;
            EXPECT_GE(line.RewardValue, 1);
            sum += line.RewardValue;
        }
        return sum;
    }
};

TEST_F(ChestRewardsTest, AnErasMissionChestsFollowItsScriptAcrossRestarts) {
    const auto coins = FieldsAre(Currency_Coins, _);
    // The script hands out cards that are not unlocked yet, 4 + 1 + 2 = 7 fragments in all.
    EXPECT_THAT(Chest(MissionChest), ElementsAre(coins, Potions(50), FieldsAre(Automator_Zone1, 4),
                                                 FieldsAre(Resource_A, 1), FieldsAre(Automator_Zone2, 2)));
    RestartGame();
    for (const GachaCard card : {Automator_Zone1, Resource_A, Automator_Zone3})
        TovakSDK::Gacha->UnlockCard(card);
    // The last line tells this chest from the one before the restart: Automator_Zone3 in place of
    // Automator_Zone2.
    EXPECT_THAT(Chest(MissionChest), ElementsAre(coins, Potions(50), FieldsAre(Automator_Zone1, 4),
                                                 FieldsAre(Resource_A, 1), FieldsAre(Automator_Zone3, 2)));

    TovakSDK::GameLevel->CompleteLevel();
    // The next era has a script of its own, with more potions and Resource_A as its first card.
    const std::vector<GachaReward> firstOfEra2 = Chest(MissionChest);
    EXPECT_THAT(firstOfEra2.at(1), Potions(60));
    EXPECT_THAT(firstOfEra2.at(2), FieldsAre(Resource_A, 4));
}

TEST_F(ChestRewardsTest, FragmentsGoOnlyToUnlockedCards) {
    // With no card unlocked the chest holds potions alone. Once Resource_B is the only one
    // unlocked, it receives all 55 fragments of the gold chest.
    EXPECT_THAT(Chest(PackedChest), ElementsAre(Potions(160)));
    TovakSDK::Gacha->UnlockCard(Resource_B);
    EXPECT_THAT(Chest(GoldChest), ElementsAre(Potions(360), FieldsAre(Resource_B, 55)));
    EXPECT_TRUE(TovakSDK::Gacha->Reward()->FindAndDistributeFragmentsMinMax(0, 1, 3, 0).empty());
}

TEST_F(ChestRewardsTest, EveryChestHoldsItsFullCountAndFitsTheReveal) {
    UnlockAll();
    // The contents can differ from one call to the next, so a single chest would prove little.
    for (int round = 0; round < 100; ++round) {
        for (const auto& [source, fragments] :
             {std::pair(FreeChest, 4), {PackedChest, 25}, {GoldChest, 55}, {MissionChest, 7}}) {
            const std::vector<GachaReward> chest = Chest(source);
            EXPECT_EQ(Fragments(chest), fragments);
            EXPECT_LE(chest.size(), 8u);
        }
        // Common cards are unlocked as well, yet this call may pick only rare ones.
        for (const GachaReward& line : TovakSDK::Gacha->Reward()->FindAndDistributeFragmentsMinMax(11, 2, 3, 1))
            EXPECT_EQ(TovakSDK::Gacha->GetCardDetails(line.GachaCard).CardSO->Rarity, GachaRarity::Rare);
    }
}

TEST_F(ChestRewardsTest, TheGemEconomyPaysGemsAndFewerFragments) {
    UnlockAll();
    // False selects the gem economy, whose mission chest pays 20 to 30 gems in place of potions
    // and 3 fragments where the other gives 7.
    ABTestManager::IS_ECONOMY_ITERATION_AB_T1.Force(false);
    EXPECT_THAT(Chest(MissionChest),
                ElementsAre(FieldsAre(Currency_Coins, _), FieldsAre(Currency_Gems, AllOf(Ge(20), Le(30))),
                            FieldsAre(Automator_Zone1, 3)));
    for (int round = 0; round < 50; ++round) {
        EXPECT_EQ(Fragments(Chest(FreeChest)), 3);
        EXPECT_EQ(Fragments(Chest(PackedChest)), 6);
        // A gold chest may name a card on several lines here. They are merged first because
        // Fragments expects each card once.
        EXPECT_EQ(Fragments(GachaRewardManager::MergeRewards(Chest(GoldChest))), 12);
    }
}

} // namespace
} // namespace Tovak
