/*
 * Loads a small zone written in the test and compares its costs, values, milestones and card gates
 * with figures worked out by hand, then checks the real zones of the first era. The three
 * properties share their numbers and differ only in their curves, so a difference between their
 * results comes from the curve.
 */
#include "game/town/economy/ZoneSO.h"

#include "engine/content/Content.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "support/SdkTest.h"

using namespace Tovak;
using enum UpgradeProperty;

namespace {

class ZoneSOTest : public Testing::SdkTest {
protected:
    ZoneSOTest() {
        // The file has to be added before it is loaded by its name below. Income names no curve
        // and so shows the default one, which is exponential.
        AddFile("curves.yaml", R"(
params: {shared: {MaxLevel: 9, StartingCost: 10, CostGrowth: 1.15, StartingValue: 3, ValueGrowth: 1.1}}
SecondStatFormatter: "{0:0.0}{1}"
UpgradeCardLevelGates: {Speed: {Levels: [1, 4]}}
UpgradePropertiesDict:
  Income:
    <<: $shared
    SecondaryValGrowthProperty: {StartingGrowthValue: 2, GrowthExponent: 10}
  Capacity:
    <<: $shared
    CostGrowthCurve: Linear
    ValueGrowthCurve: Linear
    SecondaryValGrowthProperty: {GrowthCurve: Linear, StartingGrowthValue: 2, GrowthExponent: 10}
  Speed:
    <<: $shared
    CostGrowthCurve: CardLevelGated
    ValueGrowthCurve: CardLevelGated
    SecondaryValGrowthProperty: {GrowthCurve: CardLevelGated, StartingGrowthValue: 2, GrowthExponent: 10}
)");
        Zone = Content::Get().Load<ZoneSO>("curves");
    }

    Ref<ZoneSO> Zone;
};

TEST_F(ZoneSOTest, FollowsEachKindOfCurveAcrossAMilestone) {
    // At level 3 the first milestone doubles the growth. Income is 3 * 1.1^3 * 2 + 3 = 10.986 and
    // Capacity 3 + 1.1 * 2 * 2 = 7.4. Speed is 3 + 3 * 1.1 * 2 * 2 = 16.2, and its cost runs one
    // power ahead: 10 * 1.15^1 at level 1.
    const struct {
        UpgradeProperty Property;
        int Level;
        double Cost, Value, Second;
    } cases[] = {
        {Income, 1, 10, 6.3, 22}, {Income, 2, 11.5, 6.63, 202},  {Income, 3, 13.225, 10.986, 2002},
        {Capacity, 1, 10, 3, 2},  {Capacity, 2, 11.15, 4.1, 12}, {Capacity, 3, 12.3, 7.4, 42},
        {Speed, 1, 11.5, 3, 2},   {Speed, 2, 13.225, 6.3, 22},   {Speed, 3, 15.20875, 16.2, 42},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(EnumName(expected.Property) + " " + std::to_string(expected.Level));
        EXPECT_NEAR(Zone->GetCost(expected.Level, expected.Property), expected.Cost, 1e-4);
        EXPECT_NEAR(Zone->GetValue(expected.Level, expected.Property), expected.Value, 1e-4);
        EXPECT_NEAR(Zone->GetSecondaryValueAtLevel(expected.Level, expected.Property), expected.Second, 1e-4);
    }
    // 3 * 1.1^50 is about 352, and eight times that plus 3 is about 2820.
    EXPECT_EQ(Zone->GetFormattedValueFor(50, Income), "2.8K");
    EXPECT_EQ(Zone->GetFormattedSecondaryValueAtLevel(Income, 3), "2002");
    // Quantity is not in the zone's table, and asking for it throws instead of giving 0.
    EXPECT_THROW(Zone->GetCost(1, Quantity), std::out_of_range);
}

TEST_F(ZoneSOTest, PowersHaveSinglePrecision) {
    // 1.15f differs slightly from 1.15, and the exact comparison would notice a power taken in
    // double.
    EXPECT_EQ(Zone->GetCost(2, Income), 10 * double{1.15f});
    // 1.15^699 is about 10^42, beyond the range of a float though not of a double.
    EXPECT_TRUE(std::isinf(Zone->GetCost(700, Income)));
}

TEST_F(ZoneSOTest, MilestonesCountFromTheirOwnLevel) {
    // A milestone counts from its own level on: level 2 has none, level 3 has one.
    for (const auto [level, count] : {std::pair{0, 0}, {2, 0}, {3, 1}, {149, 3}, {150, 4}})
        EXPECT_EQ(Zone->MilestonesAchievedAt(Income, level), count) << level;

    UpgradePropertyConfig config;
    config.MultiplierConfig = MultiplierConfig::L5_Z5_EconomyIteration;
    EXPECT_EQ(ZoneSO::MultiplierAt(174, config), 8);
    // Multipliers build on each other: the milestone at 175 turns 8 into 64.
    EXPECT_EQ(ZoneSO::MultiplierAt(175, config), 64);
    config.MultiplierConfig = MultiplierConfig::None;
    EXPECT_EQ(ZoneSO::MultiplierAt(999, config), 1);
}

TEST_F(ZoneSOTest, OnlyListedLevelsAreGated) {
    // The list [1, 4] starts at level 1, so level 2 needs card level 4. Level 0 and levels past
    // the end need none.
    for (const auto [level, cardLevel] : {std::pair{0, 0}, {1, 1}, {2, 4}, {3, 0}})
        EXPECT_EQ(Zone->GetRequiredCardLevelForUpgrade(Speed, level), cardLevel) << level;
    EXPECT_EQ(Zone->GetRequiredCardLevelForUpgrade(Income, 1), 0);
}

TEST_F(ZoneSOTest, TheFirstErasZonesCanBePlayedToTheirLastStation) {
    // Starts below zero so that a first zone that costs nothing still counts as dearer than the
    // one before.
    double previousUnlockCost = -1;
    for (const std::string name : {"P1", "G1", "P2", "G2", "P3"}) {
        SCOPED_TRACE(name);
        const Ref<ZoneSO> zone = Content::Get().Load<ZoneSO>("eras/1/zones/" + name);
        const int lastLevel = zone->GetMaxLevelFor(Income);
        EXPECT_EQ(zone->MilestonesAchievedAt(Income, lastLevel) + 1, name[0] == 'P' ? 5 : 3);
        // Costs can overflow to infinity at high levels, which would make the last one impossible
        // to buy.
        EXPECT_TRUE(std::isfinite(zone->GetCost(lastLevel, Income)));
        // The exchange hands over the previous zone's cost and stores this one for the next round,
        // so the costs must rise strictly.
        EXPECT_GT(zone->UnlockCost, std::exchange(previousUnlockCost, zone->UnlockCost));
        EXPECT_EQ(TovakSDK::Gacha->GetCardDetails(zone->GachaCard).CurrentValue(), 1);
        for (const std::string& key : {zone->ZoneTitle, zone->GetNameFor(Income), zone->GetDescriptionFor(Income)})
            EXPECT_TRUE(TovakSDK::Localization->HasKey(key)) << key;
    }
}

} // namespace
