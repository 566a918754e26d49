/*
 * Checks when features open, and what the player is told about it. Tests can write their own
 * conditions into the first era's feature file, then raise a zone until they are met. The result
 * is read from the feature manager and from the menu bar, whose lock opens later because the icon
 * flies there first. An unlock is also followed through a restart and through travel to the next
 * era.
 */
#include "EraTest.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/ui/hud/MenuBar.h"

using namespace Tovak;

namespace Testing {
namespace {

class FeatureTest : public EraTest {
protected:
    void EnterTownWith(const std::string& conditions) {
        // The file has to be in place before the town is entered. P1 holds the shared part of a
        // zone condition, which a test merges in and completes with its own Value.
        Options.ExtraFiles["eras/1/features.yaml"] =
            "params: {P1: {Type: ZoneLevelReached, ServiceType: Service_Passenger_1}}\nFeatureConditions:\n" +
            conditions;
        EnterQuietTown();
    }
    static bool IsOpen(FeatureID feature) { return Sdk::Features->IsUnlocked(feature); }
    static bool IsLocked(MenuBarItem item) { return MenuBar::Current()->GetMenuBarBtn(item)->IsLocked(); }
};

TEST_F(FeatureTest, GroupsCombineTheirConditions) {
    EnterTownWith(R"(
  FreeCash: {Logic: Any}
  Gacha: {ABTestConditions: [{Type: ABTestTreatment, ABTestName: vault, RequiredTreatment: 0}]}
  SagaMap: {ABTestConditions: [{Type: ABTestTreatment, ABTestName: unknown, RequiredTreatment: -1}]}
  SecondaryUpgrade: {Logic: Any, Conditions: [{Type: MissionsCompleted, Value: 1}, {<<: $P1, Value: 3}]}
  Shop: {Conditions: [{Type: MissionsCompleted, Value: 1}, {<<: $P1, Value: 3}]}
  TimeTraveller: {Conditions: [{Type: GachaCardLevelReached, GachaCard: Automator_Zone5, Value: 2}]}
)");
    // A group without conditions is open even under Any. An unknown test counts as treatment -1,
    // which is what SagaMap asks for.
    EXPECT_TRUE(IsOpen(FeatureID::FreeCash));
    EXPECT_TRUE(IsOpen(FeatureID::SagaMap));
    // Level 2 is one short of the condition. At level 3 one of two conditions is enough for the
    // Any group, while Shop also wants a completed mission and stays closed.
    RaiseZone(ServiceType::Service_Passenger_1, 2);
    EXPECT_FALSE(IsOpen(FeatureID::SecondaryUpgrade));
    RaiseZone(ServiceType::Service_Passenger_1, 3);
    EXPECT_TRUE(IsOpen(FeatureID::SecondaryUpgrade));
    for (const FeatureID feature : {FeatureID::Gacha, FeatureID::Shop, FeatureID::TimeTraveller})
        EXPECT_FALSE(IsOpen(feature)) << EnumName(feature);
}

TEST_F(FeatureTest, AnEarnedFeatureIsAnnouncedOnceAndIsThereAtTheNextStart) {
    EnterTownWith("  ProfitBoost: {Conditions: [{<<: $P1, Value: 3}]}");
    {
        const Heard<FeatureUnlockedEventData> heard(TovakEvent::Features::FeatureUnlocked);
        // The zone passes level 3 and goes on to 5, and the feature must still be announced only
        // once.
        RaiseZone(ServiceType::Service_Passenger_1, 5);
        EXPECT_TRUE(IsLocked(MenuBarItem::ProfitBoost)) << "its icon is still in the air";
        EXPECT_TRUE(Game().WaitUntil([] { return !IsLocked(MenuBarItem::ProfitBoost); }, 5));

        // Unlocking by hand what is already open must not raise a second event.
        Sdk::Features->ManualUnlock(FeatureID::ProfitBoost, false);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].FeatureID, FeatureID::ProfitBoost);
        EXPECT_FALSE(heard[0].WasSilentUnlock);
    }
    Game().Restart();
    EnterTown();
    EXPECT_TRUE(IsOpen(FeatureID::ProfitBoost));
    EXPECT_FALSE(IsLocked(MenuBarItem::ProfitBoost));
}

TEST_F(FeatureTest, TravelLocksFeaturesAndTheNewEraOpensThoseAnnouncedBefore) {
    EnterQuietTown();
    Sdk::Features->ManualUnlock(FeatureID::Shop, false);
    Sdk::Features->ManualUnlock(FeatureID::TimeTraveller, false);
    // Listening starts after the two unlocks by hand, so only events from the journey onwards are
    // collected, and these must all be silent.
    const Heard<FeatureUnlockedEventData> heard(TovakEvent::Features::FeatureUnlocked);
    Travel();

    EXPECT_FALSE(IsLocked(MenuBarItem::SHOP));
    EXPECT_FALSE(IsOpen(FeatureID::TimeTraveller));
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(std::ranges::all_of(heard, &FeatureUnlockedEventData::WasSilentUnlock));
}

} // namespace
} // namespace Testing
