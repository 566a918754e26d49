/*
 * Follows goods from the field through the collector's load into the warehouse and out again, and
 * checks that their number and kind come out right. Build lays the override texts over the
 * standard setup, to swap components or change their limits. Harvest succeeds once the zone gets
 * to its reset, and Stored then tells what has arrived. The parameterised suites repeat one course
 * for several kinds of goods, while the single tests press on one limit each, such as a full
 * warehouse or a released button.
 */
#include "engine/core/Scenes.h"
#include "game/production/FieldTest.h"
#include "game/production/goods_zones/GoodsZoneGrowStates.h"
#include "game/sdk/pools/LevelPool.h"

namespace Testing {
namespace {

using Kind = Item::Type;

// Both the warehouse and the load count goods here instead of piling up items. The load's 25 is
// the smaller limit, so it bounds one harvest.
const std::string k_Counted = R"(
      Stock: {components: {ProceduralStockSystem: remove, CounterStock: {m_TotalCapacity: 100}}},
      Load: {components: {ProceduralStockSystem: remove, CounterStock: {m_TotalCapacity: 25}}})";

// Trees bring 72 items instead of the usual 12, so both piles are made higher to hold them.
const std::string k_Sawmill = R"(
      Collector: {components: {GoodsCollector: {m_TreeCutVFX: Effect}}},
      Stock: {components: {ProceduralStockSystem: {height: 12}}},
      Load: {components: {ProceduralStockSystem: {height: 12}}})";

// Oranges need a collector of their own, and it and the tree refer to each other. The twelve spawn
// points match the twelve oranges expected from a harvest.
const std::string k_Orchard = R"(
      Collector: {components: {GoodsCollector: remove,
          OrangeGoodsCollector: {m_GoodsZone: ../.., StockSystem: Load, ReturnSpeed: 200, m_OrangeTree: Crops}}},
      Crops: {components: {Animator: , GoodsZoneOrangeTree: {m_GoodsZone: .., m_OrangeGoodsCollector: Collector,
          m_SpawnPoints: [., ., ., ., ., ., ., ., ., ., ., .], m_LeavesVFX: Effect, m_ChopVFX: Effect, m_ParentTM: .,
          m_Animator: .}}})";

// Grown is what the field is built with and Yield what leaves the warehouse; they differ where
// harvesting changes the item, as from Oats to OatsPacket.
struct Produce {
    Kind Grown;
    Kind Yield;
    int Count = 12;
    std::string Overrides;
};

class EveryProduce : public FieldTest, public testing::WithParamInterface<Produce> {};

// The second round is made of the pooled items of the first.
TEST_P(EveryProduce, GoesFromTheFieldToTheWarehouseRoundAfterRound) {
    const Produce& produce = GetParam();
    // The limit of 5 per run explains the count of 5 for Fish and Shrimp; the other kinds are not
    // held to it.
    Build({.Produce = produce.Grown, .Components = "GoodsZoneV2: {MaxFishPerRun: 5}", .Overrides = produce.Overrides});
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Field->CurrentState(), GrowStateOf(produce.Grown));
        ASSERT_TRUE(Harvest()) << Field->CurrentState().Name();
        EXPECT_TRUE(Field->GetResourceStockSystem()->IsStockEmpty());
        // The next round begins by expecting the grow state, so the zone has to be out of its
        // reset by then.
        ASSERT_TRUE(RunUntil([&] { return !IsIn<GoodsZoneReset>(); }, 10));

        ASSERT_EQ(Stored(), produce.Count);
        // An empty warehouse gives null, which ends the loop. Emptying it lets the second round
        // count from zero, and the returned items are the ones that round reuses.
        while (const Ref<Item> item = Field->TryConsumeFromCapacity()) {
            EXPECT_EQ(item->ItemType(), produce.Yield);
            Field->StateDoc.LevelPool->ReturnItemToPool(item);
        }
    }
}

// Tests are named after Grown, so a kind may appear only once in this list: GoogleTest requires
// unique names.
INSTANTIATE_TEST_SUITE_P(Goods, EveryProduce,
                         testing::ValuesIn(std::vector<Produce>{
                             {Kind::Wheat, Kind::WheatCollectable},
                             {Kind::Fish, Kind::Fish, 5},
                             {Kind::Shrimp, Kind::Shrimp, 5},
                             {Kind::Coal, Kind::Coal},
                             {Kind::Iron, Kind::Iron},
                             {Kind::Watermelon, Kind::WatermelonCollectable},
                             {Kind::Cotton, Kind::CottonCollectable},
                             {Kind::Orange, Kind::Orange, 12, k_Orchard},
                             {Kind::Oats, Kind::OatsPacket},
                             {Kind::Strawberry, Kind::StrawberryCollectable},
                             {Kind::WeedCrop, Kind::WeedCollectible},
                             {Kind::CarScrapProduced, Kind::CarScrapCollectible},
                             {Kind::OilProduced, Kind::OilCollectible},
                             {Kind::WoodProduced, Kind::WoodCollectible},
                             {Kind::ComputerProduced, Kind::ComputerCollectible},
                             {Kind::CellphoneProduced, Kind::CellphoneCollectible},
                             {Kind::TreeProduced, Kind::TreeCollectible, 72, k_Sawmill}}),
                         [](const auto& test) { return std::string(EnumName(test.param.Grown)); });

using Harvesting = FieldTest;

TEST_F(Harvesting, TheCollectorWorksOnlyWhileTheButtonIsDown) {
    Build({});
    ASSERT_TRUE(Reaches<GoodsZoneAvailableForCollection>());
    Field->OnStationActionStart();
    Run(1);
    Field->OnStationActionEnd();
    // Three seconds without the button must not move the collector at all, hence the exact
    // comparison, and it keeps the load it has.
    const Vec3 halt = Collector().Object().Position();
    Run(3);
    EXPECT_EQ(Collector().Object().Position(), halt);
    EXPECT_GT(Collector().StockSystem->OccupiedCapacity(), 0);

    Field->OnStationActionStart();
    ASSERT_TRUE(Reaches<GoodsZoneCollectionComplete>());
    // Once the collection is complete the way home needs no button, so the zone grows again after
    // the release.
    Field->OnStationActionEnd();
    EXPECT_TRUE(Reaches<GoodsZoneGrowWheat>());
}

TEST_F(Harvesting, AFullWarehouseHoldsTheCollectorUntilGoodsLeave) {
    Build({.Capacities = "[7]"});
    EXPECT_FALSE(Field->TryConsumeFromCapacity());
    // Only 7 of the 12 goods fit, so the harvest cannot finish and the collector waits with the
    // other 5.
    EXPECT_FALSE(Harvest());
    EXPECT_TRUE(Field->HasPickupItemCount(7));
    EXPECT_FALSE(Field->HasPickupItemCount(8));

    // Taking 5 out makes room for the 5 still waiting: 7 - 5 + 5 = 7.
    for (int taken = 0; taken < 5; ++taken)
        EXPECT_TRUE(Field->TryConsumeFromCapacity());
    EXPECT_TRUE(Reaches<GoodsZoneReset>(1));
    EXPECT_EQ(Stored(), 7);
}

class OneLongStep : public FieldTest, public testing::WithParamInterface<Kind> {};

TEST_P(OneLongStep, OverTheWholeWayMissesNothing) {
    Build({.Produce = GetParam(), .Components = "GoodsZoneV2: {MaxFishPerRun: 12}"});
    // At this speed a single step spans the whole way, so goods must be found along the path and
    // not just where the step ends.
    Collector().NormalSpeed = 1e5f;
    EXPECT_TRUE(Harvest());
    EXPECT_EQ(Stored(), 12);
}

INSTANTIATE_TEST_SUITE_P(Goods, OneLongStep, testing::Values(Kind::Wheat, Kind::Fish, Kind::Shrimp));

TEST_F(Harvesting, ALateReportDoesNotSendTheZoneBack) {
    Build({});
    ASSERT_TRUE(Harvest());
    // The zone is already resetting, so a second report of completion has to be ignored.
    Collector().OnCollectionComplete();
    EXPECT_TRUE(IsIn<GoodsZoneReset>());
}

class AFullCollector : public FieldTest, public testing::WithParamInterface<Kind> {};

TEST_P(AFullCollector, StillCountsWhatItTakesAndPoolsIt) {
    // The smaller load cannot hold a whole harvest, yet the harvest has to come to its end.
    Build({.Produce = GetParam(), .Overrides = "Load: {components: {ProceduralStockSystem: {placeCount: 2}}}"});
    ASSERT_TRUE(Harvest());
    Run(1);
    EXPECT_LT(Stored(), 12);
    // Items that found no room must not stay in the scene: each one left lying there would make
    // the left side larger than stored and loaded goods together.
    EXPECT_EQ(std::ssize(Scenes::Get().FindAll<Item>()), Stored() + Collector().StockSystem->OccupiedCapacity());
}

INSTANTIATE_TEST_SUITE_P(Goods, AFullCollector, testing::Values(Kind::Coal, Kind::Oats));

TEST_F(Harvesting, ACountedHarvestFillsTheCounterAndLeavesItAsItems) {
    Build({.Produce = Kind::Watermelon,
           .Components = "GoodsZoneV2: {m_DefaultGrowthTime: 200}",
           .Overrides = k_Counted,
           .Economy =
               "IsPartOf3VectorSystem: true\n        UpgradePropertiesDict: "
               "{Quantity: {MaxLevel: 5, MultiplierConfig: None, ValueGrowthCurve: Linear, StartingValue: 25}}"});
    ASSERT_TRUE(Harvest());
    EXPECT_EQ(Stored(), 25);
    EXPECT_EQ(Field->RemainingTime(), 200);

    // A counter holds no items, so taking one out has to produce an item of the right kind and
    // lower the count from 25 to 24.
    const Ref<Item> item = Field->TryConsumeFromCapacity();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ItemType(), Kind::WatermelonCollectable);
    EXPECT_EQ(Stored(), 24);
}

// A level-2 collector yields one in three of its 36 items, one in two from the first milestone of the goods line that
// rules its kind, and every one from the second: the line of "GS_1_1" rules ore, that of "GS_2_2" the thrown crops.
// The other line is at its second milestone throughout, and changes nothing.
struct LineYield {
    Kind Grown;
    // The views point at string literals, so they stay valid after LineYields returns.
    std::string_view Ruler;
    std::string_view Other;
    int Milestones;
    int Stored;
};

std::vector<LineYield> LineYields() {
    std::vector<LineYield> cases;
    // Five kinds at three milestone counts give fifteen cases, storing 36 / 3 = 12, 36 / 2 = 18
    // and 36 / 1 = 36.
    for (const auto [kind, ruler, other] : {std::tuple{Kind::Coal, "GS_1_1", "GS_2_2"},
                                            {Kind::Iron, "GS_1_1", "GS_2_2"},
                                            {Kind::Oats, "GS_2_2", "GS_1_1"},
                                            {Kind::Strawberry, "GS_2_2", "GS_1_1"},
                                            {Kind::WeedCrop, "GS_2_2", "GS_1_1"}})
        for (const auto [milestones, stored] : {std::pair{0, 12}, {1, 18}, {2, 36}})
            cases.push_back({kind, ruler, other, milestones, stored});
    return cases;
}

// GoogleTest finds this printer through the namespace of LineYield, so the two have to stay
// together.
void PrintTo(const LineYield& yield, std::ostream* out) {
    *out << EnumName(yield.Grown) << " with " << yield.Milestones << " milestones of " << yield.Ruler;
}

class ALevel2Collector : public FieldTest, public testing::WithParamInterface<LineYield> {};

TEST_P(ALevel2Collector, YieldsMoreWithTheMilestonesOfTheLineThatRulesItsKind) {
    const LineYield& yield = GetParam();
    // The store has room for a whole harvest.
    Build({.Produce = yield.Grown,
           .Overrides = "Collector: {components: {GoodsCollector: {m_Level2Onwards: true}}},\n"
                        "      Stock: {components: {ProceduralStockSystem: {height: 6}}}"});
    ReachMilestones(yield.Ruler, yield.Milestones);
    // A collector that read the wrong line would store 36 here, which shows in the cases that
    // expect 12 or 18.
    ReachMilestones(yield.Other, 2);
    ASSERT_TRUE(Harvest());
    EXPECT_EQ(Stored(), yield.Stored);
}

INSTANTIATE_TEST_SUITE_P(Goods, ALevel2Collector, testing::ValuesIn(LineYields()), [](const auto& test) {
    // Kind and milestones together make the name unique, as in Coal_0; either alone would repeat.
    return fmt::format("{}_{}", EnumName(test.param.Grown), test.param.Milestones);
});

// A collector that does not read the lines keeps one in three.
TEST_F(Harvesting, AnOrdinaryCollectorIgnoresTheLinesMilestones) {
    Build({.Produce = Kind::Oats});
    // With both lines at their second milestone, reading either would raise the yield from 12 to
    // 36.
    ReachMilestones("GS_1_1", 2);
    ReachMilestones("GS_2_2", 2);
    ASSERT_TRUE(Harvest());
    EXPECT_EQ(Stored(), 12);
}

} // namespace
} // namespace Testing
