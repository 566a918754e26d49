/*
 * Checks the card collection beneath its UI: the economy's figures and their loading from JSON,
 * unlocking by experience, and upgrades paid with fragments and currency. Asset gives the figures
 * of a card and Data its current state. LoadEconomy swaps in another economy file, after which
 * Asset answers from that file, or from the defaults where a table is missing. Restarts of the SDK
 * show which state comes back.
 */
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/data/GachaConfigLoader.h"
#include "game/progression/xp/XPManager.h"
#include "game/sdk/DBManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "platform/Host.h"
#include "platform/Json.h"
#include "platform/services/local/LocalServices.h"
#include "support/ServicesTest.h"

#include <list>

namespace {

using namespace Tovak;
using enum GachaCard;
using Bindings::Currency;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Gacha : public Testing::SdkTest {
protected:
    static const GachaCardSO& Asset(GachaCard card) { return *TovakSDK::Gacha->GetCardDetails(card).CardSO; }
    static const GachaCardData& Data(GachaCard card) { return *TovakSDK::Gacha->GetCardDetails(card).CardData; }

    void LoadEconomy(std::string json) {
        // The file has to be in place before Load reads it.
        AddFile("config/GachaConfig/gacha_config.json", std::move(json));
        GachaConfigLoader::Load();
    }
};

TEST_F(Gacha, TheTableEconomyMatchesTheFiguresWorkedOutByHand) {
    struct Row {
        GachaCard Card;
        int Level;
        float Value, Fragments, Cost;
    };
    // Fragments is what a card at that level needs to move on, while Cost is the price of reaching
    // that level. Automator_Zone1 thus goes from level 1 to 2 for 5 fragments and 45 potions,
    // taken from two different rows.
    const Row rows[] = {
        {Automator_Zone1, 0, 1, 5, 10},        {Automator_Zone1, 1, 1.25f, 5, 50},
        {Automator_Zone1, 2, 1.75f, 10, 45},   {Automator_Zone1, 3, 2.5f, 20, 300},
        {Automator_Zone2, 2, 1.75f, 10, 120},  {Automator_Zone2, 8, 14, 35, 5500},
        {Automator_Zone2, 9, 28, 35, 7500},    {Automator_Zone2, 10, 56, 35, 10000},
        {Automator_Zone2, 11, 112, 35, 25000}, {Automator_Zone6, 4, 3.5f, 20, 1400},
        {Automator_Zone6, 12, 224, 30, 42500}, {Resource_A, 2, 1.5f, 10, 90},
        {Resource_A, 40, 11, 35, 25000},       {Warehouse_B, 3, 7, 20, 600},
    };
    // High levels run past the tables. Automator values then double, 14, 28, 56, 112, while the
    // cost grows by 2.5 just once, from 10000 to 25000, and is still 25000 at level 40. Resource_A
    // gains a steady 0.25 a level: 1 + 40 * 0.25 = 11.
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumName(row.Card) + " at " + std::to_string(row.Level));
        EXPECT_EQ(Asset(row.Card).GetValueAtLevel(row.Level), row.Value);
        EXPECT_EQ(Asset(row.Card).GetCardFragmentsForLevelUp(row.Level), row.Fragments);
        EXPECT_EQ(Asset(row.Card).GetCostAtLevel(row.Level), row.Cost);
    }
    // The bonus is the value less 1: 1.75 at level 3 gives 75%.
    EXPECT_EQ(Asset(Resource_A).GetFormattedStats(3), "+75%");
    EXPECT_EQ(Asset(Automator_Zone1).GetFormattedStatsProgression(1),
              "<color=#CDBE19>x1.25</color> > <color=#51D200>x1.75</color>");
}

TEST_F(Gacha, TheGemEconomyFollowsTheCardsOwnCurves) {
    ABTestManager::IS_ECONOMY_ITERATION_AB_T1.Force(false);
    // 1.96 has no exact float, unlike the quarters in the table economy, hence the tolerant
    // comparison.
    EXPECT_FLOAT_EQ(Asset(Automator_Zone1).GetValueAtLevel(2), 1.96f);
    EXPECT_EQ(Asset(Automator_Zone1).GetCardFragmentsForLevelUp(3), 15);
    EXPECT_EQ(Asset(Automator_Zone1).GetCostAtLevel(4), 80);

    // Upgrades are paid in gems here, and reaching level 2 costs 20 of them.
    TovakSDK::Currency->SetCurrencyCount(Currency::Jewel, 100);
    TovakSDK::Gacha->AddCardFragments(Automator_Zone1, 5);
    TovakSDK::Gacha->UpgradeCard(Automator_Zone1);
    EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Currency::Jewel), 80);
}

TEST_F(Gacha, AFaultyEconomyFileIsLoggedAndTheDefaultsAnswer) {
    const std::string emergency = "will use emergency defaults";
    // From text that does not parse to keys that are there but empty or null, which count as
    // missing just like absent ones.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"{ not json", {"[GachaConfigLoader] Failed to load gacha config: ", emergency}},
        {"null", {"[GachaConfigLoader] Deserialized config is null.", emergency}},
        {"{}",
         {"[GachaConfigLoader] Missing fragment_requirements keys (Common/Rare).",
          "[GachaConfigLoader] Missing potion_costs keys (Common/Rare).", "[GachaConfigLoader] Missing chest_configs.",
          "[GachaConfigLoader] Missing or empty growth_values."}},
        {R"({"fragment_requirements": {"Common": [], "Rare": null}, "potion_costs": null, "growth_values": [],
             "chest_configs": {"Mission": {}, "Ad": {}, "Packed": {}}})",
         {"Missing fragment_requirements", "Missing potion_costs",
          "[GachaConfigLoader] Missing chest_configs key: Gold", "growth_values"}},
    };
    for (const auto& [json, errors] : cases) {
        SCOPED_TRACE(json);
        // The expected errors must exist before the load that logs them.
        const std::list<Testing::ExpectedError> expected(errors.begin(), errors.end());
        LoadEconomy(json);
        // Whatever was wrong with the file, the default figures answer, the same 28 as in the
        // table economy.
        EXPECT_EQ(Asset(Automator_Zone2).GetValueAtLevel(9), 28);
        EXPECT_EQ(Asset(Automator_Zone2).GetCardFragmentsForLevelUp(4), 25);
        EXPECT_EQ(Asset(Automator_Zone6).GetCostAtLevel(2), 250);
    }
    // The last file had no Gold entry. Asking for its potions logs the gap at that moment and
    // answers with the fallback.
    const Testing::ExpectedError fallback("Missing chest_configs key: Gold, using fallback 360");
    EXPECT_EQ(GachaConstants::BASE_GOLD_CHEST_POTION_REWARD(), 360);
}

TEST_F(Gacha, AFileFromTheBalancingToolsLoadsAndKeepsTheTablesItHas) {
    // The file has costs for Common but not for Rare, which is logged and leaves the rest of the
    // file in use.
    const Testing::ExpectedError gap("Missing potion_costs");
    LoadEconomy(R"({"unknown": 1, "fragment_requirements": {"Common": [0, 3], "Rare": [0, 4]}, "growth_values": [1, 3],
        "potion_costs": {"Common": [0, 5]},
        "chest_configs": {"Mission": {"potions_base": 70, "rare_phase": {"fragments": 3}}, "Ad": {}, "Packed": {}, "Gold": {}},
        "rigged_chests": {"1": [{"fixed_drops": [["Resource_A", 4], ["Automator_Zone1"], 7, ["Automator_Zone2", 2, 9]]}]}})");
    // A level is an index into growth_values, and past the end the last value doubles: level 1 is
    // 3, level 2 is 6 and level 3 is 12.
    EXPECT_EQ(Asset(Automator_Zone2).GetValueAtLevel(3), 12);
    // Level 2 lies one past the end of the Common costs, so it is 5 * 2.5.
    EXPECT_EQ(Asset(Automator_Zone2).GetCostAtLevel(2), 12) << "12.5 goes to the even side";
    // The Rare costs are missing from the file, so this is the default.
    EXPECT_EQ(Asset(Automator_Zone6).GetCostAtLevel(2), 250);
    EXPECT_EQ(GachaConstants::BASE_MISSION_CHEST_POTION_REWARD(), 70);

    // An entry without a count and one that is no list are dropped; a surplus third element is
    // ignored.
    const std::vector<FixedDrop>& drops = GachaConfigLoader::Config().rigged_chests.At("1").at(0).fixed_drops;
    EXPECT_EQ(Platform::WriteJson(ToSaved(drops)), R"([["Resource_A",4],["Automator_Zone2",2]])");
}

TEST_F(Gacha, ExperienceUnlocksCardsInPlayAndSilentlyAtTheStart) {
    // Of the 15 cards 3 are currencies, which count as found from the start and are not among the
    // 12 locked ones.
    EXPECT_EQ(TovakSDK::Gacha->GetAllCardDetails().size(), 15u);
    EXPECT_EQ(TovakSDK::Gacha->SortedLockedGachaList().size(), 12u);
    EXPECT_THAT(TovakSDK::Gacha->GetAllNonLockedCardDetails(), IsEmpty());
    EXPECT_TRUE(TovakSDK::Gacha->IsCardFound(Currency_Potion));

    Testing::EventRecorder log({TovakEvent::Gacha::CardUnlocked});
    TovakSDK::XP->CollectXPSilent(5);
    EXPECT_EQ(log.Take().size(), 3u);
    // Unlocked means only that the card can turn up; it is not owned yet.
    EXPECT_EQ(Data(Resource_A).CardState, GachaCardState::NotFound);
    EXPECT_EQ(TovakSDK::Gacha->SortedLockedGachaList().front().Card, Automator_Zone3);

    // While its object is inactive the manager misses the experience gained. The restart has to
    // catch up on it, taking the locked cards from 9 to 8.
    TovakSDK::Gacha->Object().SetActive(false);
    TovakSDK::XP->CollectXPSilent(1);
    EXPECT_FALSE(TovakSDK::Gacha->IsCardUnlocked(Automator_Zone3));
    RestartSdk();
    EXPECT_EQ(Data(Automator_Zone3).CardState, GachaCardState::NotFound);
    EXPECT_EQ(TovakSDK::Gacha->SortedLockedGachaList().size(), 8u);
}

TEST_F(Gacha, FragmentsFindACardAndAnUpgradePaysThePriceOfTheNextLevel) {
    Testing::EventRecorder log({TovakEvent::Gacha::CardUnlocked, TovakEvent::Gacha::CardFragmentsAdded,
                                TovakEvent::Gacha::CardReadyForUpgrade, TovakEvent::Gacha::CardUpgraded});
    TovakSDK::Currency->SetCurrencyCount(Currency::Potion, 200);
    // Without fragments this does nothing: no event follows, and the 200 potions stay.
    TovakSDK::Gacha->UpgradeCard(Automator_Zone2);
    // Fragments of an ordinary card are whole numbers, so 2.9 counts as 2. That is below the 5
    // needed, and no ready event is raised.
    TovakSDK::Gacha->AddCardFragments(Automator_Zone2, 2.9);
    EXPECT_THAT(log.Take(), ElementsAre("Gacha.CardFragmentsAdded"));
    EXPECT_FALSE(TovakSDK::Gacha->DoWeHaveCardsToUpgrade());

    TovakSDK::Gacha->AddCardFragments(Automator_Zone2, 5);
    EXPECT_THAT(log.Take(), ElementsAre("Gacha.CardFragmentsAdded", "Gacha.CardReadyForUpgrade"));
    // The 7 fragments must come back after the restart even though the database was deleted.
    TovakSDK::DB->DeleteDB();
    RestartSdk();
    Run(1); // for analytics to come up
    EXPECT_TRUE(TovakSDK::Gacha->DoWeHaveCardsToUpgrade());

    // Taken before the upgrade, yet it shows the new level afterwards, because it refers to the
    // card's live data.
    const GachaCardDetails held = TovakSDK::Gacha->GetCardDetails(Automator_Zone2);
    EXPECT_EQ(held.UpgradePrice(), 120);
    TovakSDK::Gacha->UpgradeCard(Automator_Zone2);
    EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Currency::Potion), 80);
    EXPECT_EQ(held.CurrentValue(), 1.75f);
    // 2 + 5 - 5 = 2, too few for the 10 that level 2 asks for.
    EXPECT_EQ(held.CardData->FragmentCount, 2);
    EXPECT_FALSE(TovakSDK::Gacha->DoWeHaveCardsToUpgrade());

    std::string reports;
    for (const Value& line : World().Host().StandIns().Journal.Read("analytics", "event"))
        reports += Platform::WriteJson(line);
    EXPECT_THAT(reports, ::testing::HasSubstr(R"("new_level":2,"fragments_spent":5,"potions_spent":120)"));
}

TEST_F(Gacha, ACurrencyCardOnlyCarriesItsLatestAmount) {
    Testing::EventRecorder log({TovakEvent::Gacha::CardFragmentsAdded});
    TovakSDK::Gacha->AddCardFragments(Currency_Coins, 500);
    TovakSDK::Gacha->AddCardFragments(Currency_Coins, 12.5);
    // The second amount replaces the first instead of adding to it, and it keeps its fraction,
    // unlike the fragments of an ordinary card.
    EXPECT_EQ(Data(Currency_Coins).FragmentCount, 12.5);
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_FALSE(TovakSDK::Gacha->DoWeHaveCardsToUpgrade());
}

} // namespace
