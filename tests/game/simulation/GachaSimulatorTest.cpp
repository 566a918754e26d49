#include "engine/content/Content.h"
#include "game/cards/gacha/data/GachaCollectionSO.h"
#include "game/simulation/GachaChestSimulator.h"
#include "game/simulation/GachaSimulatorV2.h"
#include "game/simulation/GachaSimulatorV3.h"
#include "game/simulation/MissionManagerSimulator.h"
#include "support/TestWorld.h"

using namespace Tovak;
using enum GachaCard;
using testing::ElementsAre;

namespace {

class GachaProgressionTest : public Testing::TestWorld {
protected:
    Ref<GachaSimulatorV2> Make(std::string_view settings = "m_EraNumber: 1",
                               std::string_view cards = "cards/gacha/collection") {
        const Ref<GameObject> object = Spawn(fmt::format(R"(
components:
  MissionManagerSimulator:
  GachaSimulatorV2: {{m_MissionManager: ., m_CardCollectionSO: {}, {}}}
)",
                                                         cards, settings));
        Missions = object->GetComponent<MissionManagerSimulator>();
        Gacha = object->GetComponent<GachaSimulatorV2>();
        Gacha->Initialize();
        return Gacha;
    }

    // Completes missions up to `count`, at that minute, and lets the simulator see them.
    void CompleteUpTo(int count, float minute) {
        while (std::ssize(Missions->CompletedMissions) < count)
            Missions->CompletedMissions.push_back({static_cast<int>(Missions->CompletedMissions.size()), minute});
        Gacha->Tick(minute * 60);
    }

    Ref<MissionManagerSimulator> Missions;
    Ref<GachaSimulatorV2> Gacha;
};

TEST_F(GachaProgressionTest, TheFirstChestsOfEraOneMatchTheFiguresWorkedOutByHand) {
    Make();
    // Six missions pay 6 x 5 gems, and the sixth brings a chest with 24.67 more: the first automator is found with one
    // fragment and gets two. Its first level costs 50 gems and 5 fragments, so it waits.
    CompleteUpTo(6, 0);
    EXPECT_FLOAT_EQ(Gacha->TotalGems(), 30 + 24.67f);
    EXPECT_EQ(Gacha->GetCardLevel(Automator_Zone1), 1);
    EXPECT_EQ(Gacha->GetCardFragments(Automator_Zone1), 3);
    EXPECT_EQ(Gacha->LatestSnapshot().size(), 2u);

    // Missions 7 to 12 pay 30 gems and the second chest 24.67: three more fragments make 6, and the automator rises to
    // level 2 for 50 gems and 5 fragments. Level 3 would take 10 fragments. The wheat card is found with one fragment
    // and gets one, short of the 5 its level needs.
    CompleteUpTo(12, 1);
    EXPECT_EQ(Gacha->GetCardLevel(Automator_Zone1), 2);
    EXPECT_EQ(Gacha->GetCardFragments(Automator_Zone1), 1);
    EXPECT_EQ(Gacha->GetCardLevel(Resource_A), 1);
    EXPECT_EQ(Gacha->GetCardFragments(Resource_A), 2);
    EXPECT_FLOAT_EQ(Gacha->TotalGems(), 30 + 24.67f + 30 + 24.67f - 50);
    EXPECT_FLOAT_EQ(Gacha->TotalGemsConsumed(), 50);
    EXPECT_DOUBLE_EQ(Gacha->GetStatAtCurrentLevel(Automator_Zone1), 1.75);
    EXPECT_THAT(Gacha->UnlockedCards(), ElementsAre(Automator_Zone1, Resource_A));
    // One entry per card found and one of the totals, at each chest.
    ASSERT_EQ(Gacha->LatestSnapshot().size(), 5u);
    EXPECT_EQ(Gacha->LatestSnapshot().back().Card, NONE);
    EXPECT_FLOAT_EQ(Gacha->LatestSnapshot().back().TotalGems, 50);

    // The 13th mission brings gems and no chest.
    CompleteUpTo(13, 2);
    EXPECT_EQ(Gacha->ChestIndex(), 2);
    EXPECT_EQ(Gacha->MissionsCompletedCount(), 13);
}

TEST_F(GachaProgressionTest, AMissionIsPaidOnceAndOnlyWhenItsMinuteHasCome) {
    Make();
    Missions->CompletedMissions.push_back({0, 2});
    Gacha->Tick(60);
    EXPECT_EQ(Gacha->MissionsCompletedCount(), 0);
    Gacha->Tick(120);
    Gacha->Tick(121);
    EXPECT_EQ(Gacha->MissionsCompletedCount(), 1);
    EXPECT_FLOAT_EQ(Gacha->TotalGems(), 5);
}

TEST_F(GachaProgressionTest, RandomChestsShareTheirFragmentsOverDistinctPoolCards) {
    const struct {
        const char* Settings;
        int Fragments;
        int Picks;
    } cases[] = {
        {"m_EraNumber: 2", 6, 3},
        // Fewer fragments than picks: every pick still gets one, so there are only as many picks as fragments.
        {"m_EraNumber: 2, m_FragmentsPerChest: 2", 2, 2},
        {"m_EraNumber: 2, m_FragmentsPerChest: 0", 0, 0},
        // Fewer pool cards than picks: each is picked once.
        {"m_EraNumber: 2, m_MaxCardsPerChest: 6", 6, 4},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Settings);
        // Without gems no card levels up, which would spend its fragments.
        Make(std::string(expected.Settings) + ", m_GemsPerMission: 0, m_GemsPerChest: 0");
        for (const GachaCard card : {Automator_Zone3, Automator_Zone4, Resource_B, Warehouse_B})
            Gacha->AddCardToEligiblePool(card);
        CompleteUpTo(6, 0);  // era 2's first chest is scripted
        CompleteUpTo(12, 1); // and its second random
        int found = 0;
        int shared = 0;
        for (const GachaCard card : {Automator_Zone3, Automator_Zone4, Resource_B, Warehouse_B}) {
            if (!Gacha->UnlockedCards().Contains(card))
                continue;
            ++found;
            shared += Gacha->GetCardFragments(card) - 1; // one comes with the discovery
        }
        EXPECT_EQ(found, expected.Picks);
        EXPECT_EQ(shared, expected.Fragments);
    }
}

TEST_F(GachaProgressionTest, ACardTheCollectionLacksCountsAsNeutral) {
    AddFile("few.yaml", "GachaCardsDict: {Automator_Zone1: {SO: cards/gacha/Automator_Zone1}}");
    Make("m_EraNumber: 1", "few");
    Gacha->GiveFragments(Resource_C, 50);
    EXPECT_DOUBLE_EQ(Gacha->GetStatAtCurrentLevel(Resource_C), 1);
    CompleteUpTo(6, 0);
    EXPECT_EQ(Gacha->GetCardLevel(Resource_C), 1);
}

class GachaPlaybackTest : public Testing::TestWorld {
protected:
    Ref<GachaSimulatorV3> Play(std::string json, std::string_view era = "Era1") {
        AddFile("playback.json", std::move(json));
        Playback = Spawn(fmt::format(R"(
components:
  GachaSimulatorV3: {{m_JsonFile: playback.json, m_EraToSimulate: {}, m_CardCollectionSO: cards/gacha/collection}}
)",
                                     era))
                       ->GetComponent<GachaSimulatorV3>();
        Playback->Initialize();
        return Playback;
    }

    Ref<GachaSimulatorV3> Playback;
};

TEST_F(GachaPlaybackTest, EventsPlayWhenTheirMinuteComes) {
    Play(R"({"Era1": {"START_STATE": [{"card": "ZM1", "level": 1, "fragments": 6}, {"Card": "XX"}],
                       "events": [
      {"time": 0.5, "type": "chest_drop", "details": {"fragments": ["RA-3", "zm1-2", "ZM6-1"], "chest_type": "Gold"}},
      {"time": 0.5, "type": "upgrade", "details": {"card": "ZM1", "level": 2, "cost": 50}},
      {"time": 2, "type": "upgrade", "details": {"card": "RA", "level": 1}},
      {"time": 3, "type": "unknown"}]}})");
    EXPECT_THAT(Playback->Logs(), ElementsAre("✅ Initialized Era1. Loaded 2 cards from History.",
                                              "✅ Loaded 4 future events for playback."));
    Playback->Tick(29);
    EXPECT_EQ(Playback->EventIndex(), 0);

    Playback->Tick(30);
    EXPECT_EQ(Playback->EventIndex(), 2);
    // The chest: RA is new at level 0, the lower-case code is no card, ZM6 is the sixth automator.
    EXPECT_EQ(Playback->GetCardLevel(Resource_A), 0);
    EXPECT_EQ(Playback->GetCardFragments(Resource_A), 3);
    EXPECT_EQ(Playback->GetCardFragments(Automator_Zone6), 1);
    // The upgrade from level 1 takes its 5 fragments and spends no gems.
    EXPECT_EQ(Playback->GetCardLevel(Automator_Zone1), 2);
    EXPECT_EQ(Playback->GetCardFragments(Automator_Zone1), 1);
    EXPECT_DOUBLE_EQ(Playback->GetStatAtCurrentLevel(Automator_Zone1), 1.75);
    EXPECT_THAT(Playback->UnlockedCards(), ElementsAre(Automator_Zone1, Resource_A, Automator_Zone6));

    Playback->Tick(119);
    EXPECT_EQ(Playback->EventIndex(), 2);
    Playback->Tick(120);
    // From level 0 a card's level is set without taking fragments.
    EXPECT_EQ(Playback->GetCardLevel(Resource_A), 1);
    EXPECT_EQ(Playback->GetCardFragments(Resource_A), 3);
    Playback->Tick(1000);
    EXPECT_EQ(Playback->EventIndex(), 4);
    EXPECT_EQ(Playback->LatestSnapshot().size(), 3u);
}

TEST_F(GachaPlaybackTest, MalformedEntriesAreLeftOutAndTheRestPlays) {
    Play(R"({"Era1": {"start_state": [7, {"Card": "RA", "Level": 1}],
                       "events": [
      {"time": "soon", "type": "chest_drop"},
      {"time": 1, "type": "chest_drop", "details": {"fragments": ["RA3", "RA-x", "RA-", "RA-2"]}},
      {"time": 1, "type": "upgrade", "details": {"card": "WB", "level": 3}},
      {"time": 1, "type": "upgrade", "details": {"card": "RA", "level": 2}}]}})");
    Playback->Tick(60);
    EXPECT_EQ(Playback->EventIndex(), 3);
    EXPECT_EQ(Playback->GetCardFragments(Resource_A), 2 - 5);
    EXPECT_EQ(Playback->GetCardLevel(Resource_A), 2);
    // An upgrade of a card that was never found has no level to start from.
    EXPECT_EQ(Playback->GetCardLevel(Warehouse_B), 0);
    EXPECT_FALSE(Playback->UnlockedCards().Contains(Warehouse_B));
}

TEST_F(GachaPlaybackTest, AFileThatCannotBePlayedIsReportedAndNothingPlays) {
    const struct {
        const char* Json;
        const char* Era;
        const char* Error;
    } cases[] = {
        {R"({"Era1": {"start_state": [], "events": []}})", "Era7", "❌ Era 'Era7' not found in JSON."},
        {R"({"Era1": {"start_state": [})", "Era1", "❌ JSON Parse Error: "},
        {R"({"Era1": {"start_state": []}})", "Era1", "❌ JSON Parse Error: "},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Json);
        const Testing::ExpectedError error(expected.Error);
        Play(expected.Json, expected.Era);
        Playback->Tick(1e6);
        EXPECT_EQ(Playback->EventIndex(), 0);
    }
    EXPECT_EQ(GachaSimulatorV3::ParseCardCode("ZM6"), Automator_Zone6);
    EXPECT_EQ(GachaSimulatorV3::ParseCardCode("zm6"), NONE);
}

class GachaChestTest : public Testing::TestWorld {};

TEST_F(GachaChestTest, TheFirstTwoChestsGrantTheFirstAutomatorAndLaterOnesAreRandom) {
    std::vector<Ref<GachaCardSO>> cards;
    const Ref<GachaCollectionSO> collection = Content::Get().Load<GachaCollectionSO>("cards/gacha/collection");
    for (const auto& [card, config] : collection->GachaCardsDict)
        if (!IsCurrencyCard(card))
            cards.push_back(config.SO);
    GachaChestSimulator chests(cards);

    // Chest 1 lays the 5 fragments of level 1 out, and chest 2 those of levels 1 and 2 (5 and 10), but a chest's gems
    // (25 to 40) never reach the 50 and 45 that the levels cost, so nothing is bought.
    chests.GrantChestReward_Common();
    EXPECT_EQ(chests.GetFragments(Automator_Zone1), 5);
    chests.GrantChestReward_Common();
    EXPECT_EQ(chests.GetLevel(Automator_Zone1), 0);
    EXPECT_EQ(chests.GetFragments(Automator_Zone1), 5 + 5 + 10);
    EXPECT_GE(chests.GetTotalGems(), 50);
    EXPECT_LE(chests.GetTotalGems(), 80);

    // Later chests hand out 1 to 4 draws of 2 to 4 fragments each among the nine common cards.
    const auto total = [&] {
        int sum = 0;
        for (const GachaCard card : {Automator_Zone1, Automator_Zone2, Automator_Zone3, Automator_Zone4,
                                     Automator_Zone5, Resource_A, Resource_B, Warehouse_A, Warehouse_B})
            sum += chests.GetFragments(card);
        return sum;
    };
    for (int chest = 0; chest < 20; ++chest) {
        const int before = total();
        chests.GrantChestReward_Common();
        EXPECT_GE(total() - before, 2);
        EXPECT_LE(total() - before, 16);
    }
    EXPECT_EQ(chests.GetFragments(Automator_Zone6), 0);
}

TEST_F(GachaChestTest, ACardItWasNotGivenIsLeftOut) {
    const Ref<GachaCardSO> automator = Content::Get().Load<GachaCardSO>("cards/gacha/Automator_Zone1");
    GachaChestSimulator chests({automator});
    for (int chest = 0; chest < 30; ++chest)
        chests.GrantChestReward_Common();
    EXPECT_EQ(chests.ChestCount(), 30);
    EXPECT_GT(chests.GetFragments(Automator_Zone1), 5 + 5 + 10) << "random chests still reach the card it has";
    EXPECT_EQ(chests.GetFragments(Resource_A), 0);
    EXPECT_EQ(chests.GetLevel(Warehouse_B), 0);
}

} // namespace
