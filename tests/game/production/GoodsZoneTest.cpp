/*
 * Takes one field through growing, collecting and resetting, and checks the timers, skips,
 * upgrades, automation, cameras and saved state that hang on this cycle. A test builds the field,
 * moves time on with Run, Reaches or Harvest, and then reads the state, the time left or the
 * database. RestartAndBuild plays a return to the game after the given seconds away, so what is
 * expected after it has to come from saved data. Reaches also uses up play time while it waits,
 * which is why its limits are tight.
 */
#include "game/cards/vault/VaultManager.h"
#include "game/production/FieldTest.h"
#include "game/production/goods_zones/GoodsZoneGrowStates.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/services/abtest/ABTestManager.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

class GoodsZone : public FieldTest {
protected:
    static constexpr UpgradeProperty k_Speed = UpgradeProperty::Speed;

    // With 1e9 coins, price does not decide whether an upgrade goes through.
    GoodsZone() { TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, 1e9); }

    // The first growth is cut short, so tests that need one of full length harvest once and use
    // the next. A failed ASSERT here leaves only this helper, not the test that called it.
    void BeginSecondGrowth() {
        ASSERT_TRUE(Harvest());
        ASSERT_TRUE(Reaches<GoodsZoneGrowWheat>());
    }
    static void SetStockingBoost(PowerUpState state) {
        TovakSDK::StackedPowerUp->OnPowerUpStateChange(PowerUp::Automate_Stocking, state);
    }
};

TEST_F(GoodsZone, TheFirstGrowthWaitsForTheFirstStationAndIsShort) {
    Build({.FirstStation = IBAvailabilityState::AVAILABLE_FOR_UNLOCK});
    // Ten seconds are twice the first growth, so a timer that ran without the station would have
    // finished.
    Run(10);
    EXPECT_TRUE(IsIn<GoodsZoneIdle>());
    EXPECT_FALSE(TovakSDK::DB->HasKey("Wheat_time"));

    Line->GetFirstStation()->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
    EXPECT_TRUE(TovakSDK::DB->HasKey("Wheat_time"));
    EXPECT_EQ(Field->GetActionStateInfo().InfoString, "COLLECT in\n00:05");
    // The failed wait spends 4.9 seconds and the next ends at 5.6, so together they bracket the
    // five-second growth.
    EXPECT_FALSE(Reaches<GoodsZoneAvailableForCollection>(4.9));
    EXPECT_TRUE(Reaches<GoodsZoneAvailableForCollection>(0.7));
    EXPECT_EQ(Field->GetActionStateInfo().State, ActionState::ActionAllowed);
}

// The field stands beside a station still to be built: its button builds it, and its timer, which stands still, offers
// no skip until then.
TEST_F(GoodsZone, UntilItsStationIsBuiltTheCollectButtonBuildsItAndNothingIsSkipped) {
    Build({.FirstStation = IBAvailabilityState::AVAILABLE_FOR_UNLOCK});
    const ActionStateInfo& action = Field->GetActionStateInfo();
    EXPECT_EQ(action.State, ActionState::ActionAllowed);
    EXPECT_EQ(action.InfoString, "BUILD");
    EXPECT_FALSE(Field->HasSomethingToSkip());
    // Even a watched video must do nothing here: the ten seconds that follow find the zone idle
    // and no growth saved.
    Field->OnSkipClicked(true);
    Run(10);
    EXPECT_TRUE(IsIn<GoodsZoneIdle>());
    EXPECT_FALSE(TovakSDK::DB->HasKey("Wheat_time"));

    Field->OnStationActionStart();
    Field->OnStationActionEnd();
    const Ref<IStation> station = Line->GetFirstStation();
    ASSERT_TRUE(RunUntil([&] { return station->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE; }, 5));
    EXPECT_TRUE(Field->HasSomethingToSkip());
    EXPECT_THAT(Field->GetActionStateInfo().InfoString, testing::StartsWith("COLLECT in\n"));
    EXPECT_TRUE(Reaches<GoodsZoneAvailableForCollection>(6));
    // Building again a station that already stands must not take it back to an earlier state.
    station->StartBuilding();
    EXPECT_EQ(station->CurrentAvailabilityState(), IBAvailabilityState::AVAILABLE);
}

TEST_F(GoodsZone, ARestartCountsTheTimeAwayButNeverAddsToAGrowth) {
    Build({});
    ASSERT_TRUE(Harvest());
    // The next growth of 60 seconds already counts from the harvest. Twenty seconds away leave at
    // most 40, and the tolerance allows for the play time around the restart.
    RestartAndBuild({}, 20);
    EXPECT_NEAR(Field->RemainingTime(), 38, 2);
    // A clock set back by an hour must not lengthen the wait: the time left is capped at a whole
    // growth, 60.
    RestartAndBuild({}, -3600);
    EXPECT_EQ(Field->RemainingTime(), 60);
    RestartAndBuild({}, 3 * 3600);
    EXPECT_TRUE(Reaches<GoodsZoneAvailableForCollection>(0.6));
}

TEST_F(GoodsZone, OnlyAWatchedVideoSkipsAndTheSkipIsSaved) {
    Build({});
    BeginSecondGrowth();
    Field->OnSkipClicked(false);
    EXPECT_FALSE(Reaches<GoodsZoneAvailableForCollection>(1));
    Field->OnSkipClicked(true);
    EXPECT_TRUE(Reaches<GoodsZoneAvailableForCollection>(0.6));
    // No time passes in this restart, so a remaining time of 0 can only be the saved skip.
    RestartAndBuild({});
    EXPECT_EQ(Field->RemainingTime(), 0);
}

TEST_F(GoodsZone, ASkipOnTheWayHomeEndsTheComingGrowthOverAFullField) {
    Build({});
    ASSERT_TRUE(Harvest());
    // The zone is still resetting, so the skip falls on a growth that has not begun. It must
    // neither break off the reset nor leave the field without crops.
    Field->SkipCooldown();
    Run(1);
    EXPECT_TRUE(IsIn<GoodsZoneReset>());
    ASSERT_TRUE(Reaches<GoodsZoneAvailableForCollection>(3));
    EXPECT_TRUE(Field->GetResourceStockSystem()->IsStockFull());
}

TEST_F(GoodsZone, AnUpgradeCutsOnlyAGrowthThatHasLongerToGoThanANewOne) {
    Build({});
    BeginSecondGrowth();
    Run(5);
    // 55 of 60 seconds are left and a new growth takes 45, so the time left drops to 45.
    Field->OnUpgradeClicked(k_Speed);
    EXPECT_EQ(Field->RemainingTime(), 45);
    Run(20);
    // Now 25 seconds are left and a new growth takes 30, so the running one keeps its 25.
    Field->OnUpgradeClicked(k_Speed);
    EXPECT_EQ(Field->ActionTimeInSeconds(), 30);
    EXPECT_NEAR(Field->RemainingTime(), 25, 0.6);
}

TEST_F(GoodsZone, AHoldBuysAsFarAsTheCardAllowsAndOneReleaseEndsAllHolds) {
    Build({.Economy = "UpgradeCardLevelGates: {Speed: {Levels: [0, 0, 2, 2]}}"});
    ZoneUpgradeHandler& levels = *Field->ZoneUpgradeHandler();
    Field->OnUpgradeHeld(k_Speed);
    // The second hold comes without a release in between, and the one release below has to end
    // both.
    Field->OnUpgradeHeld(k_Speed);
    Run(1);
    EXPECT_EQ(levels.CurrentLevel(k_Speed), 2);
    Field->OnUpgradeReleased(k_Speed);
    // The higher card lifts the gate, so a hold that was still running would buy again and show up
    // here.
    RaiseCard(GachaCard::Resource_C, 2);
    Run(1);
    EXPECT_EQ(levels.CurrentLevel(k_Speed), 2);

    // Unlocking a field that is already open must not reset its levels.
    Field->Unlock();
    EXPECT_EQ(levels.CurrentLevel(k_Speed), 2);
}

TEST_F(GoodsZone, ACardSpeedsTheCollectorUpAndOffersTheSwitchWhichIsSaved) {
    Build({});
    ASSERT_TRUE(Reaches<GoodsZoneAvailableForCollection>());
    RaiseCard(GachaCard::Resource_C, 2);
    EXPECT_GT(Collector().NormalSpeed, Collector().DefaultSpeed());
    EXPECT_TRUE(Field->IsZoneAutomatable());
    // The card only makes the switch available; collecting waits until it is turned on.
    EXPECT_FALSE(Field->IsCollectionInProgress());

    Field->SetManualAutomationToggleState(true);
    EXPECT_TRUE(Field->IsCollectionInProgress());
    // Nobody presses the button after the restart, so only the saved switch can bring the zone to
    // its reset.
    RestartAndBuild({}, 100);
    EXPECT_TRUE(Reaches<GoodsZoneReset>());
}

TEST_F(GoodsZone, WithoutTheSwitchItsOwnCardAutomatesIt) {
    // Forced before Build, so that the field is set up without the switch from the start.
    ABTestManager::IS_AUTOMATION_ONBOARDING_AB_T1.Force(false);
    Build({});
    ASSERT_TRUE(Reaches<GoodsZoneAvailableForCollection>());
    // Another resource's card serves as the control: raising it must not start this field.
    RaiseCard(GachaCard::Resource_A, 2);
    EXPECT_FALSE(Field->IsCollectionInProgress());
    RaiseCard(GachaCard::Resource_C, 2);
    EXPECT_TRUE(Field->IsCollectionInProgress());
}

TEST_F(GoodsZone, TheStockingBoostAutomatesItWhileItLastsAndLeavesTheCameraAlone) {
    // The collection camera is turned on, so that the default camera seen below is due to the
    // automation and not to the setup.
    Build({.Components = "GoodsZoneV2: {m_UseCollectionCam: true}"});
    ASSERT_TRUE(Reaches<GoodsZoneAvailableForCollection>());
    SetStockingBoost(PowerUpState::Active);
    ASSERT_TRUE(Reaches<GoodsZoneReset>());
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Bindings::Cameras::Default);
    SetStockingBoost(PowerUpState::Inactive);
    EXPECT_FALSE(Field->IsAutoCollectionEnabled());
}

TEST_F(GoodsZone, TheCameraFollowsAHarvestByHandAndTheSelectionEndsOnce) {
    Build({.Components = "GoodsZoneV2: {m_UseCollectionCam: true}"});
    ASSERT_TRUE(Reaches<GoodsZoneAvailableForCollection>());
    int closes = 0;
    Field->OnSelect({Field, [&] { ++closes; }});
    Field->OnStationActionStart();
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Bindings::Cameras::ResourceCollectCamera1);
    ASSERT_TRUE(Reaches<GoodsZoneReset>());
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Bindings::Cameras::ActionCam);

    // The callback belongs to one selection: the second close finds it used up, and the count
    // stays at 1.
    Field->OnPanelClose();
    Field->OnPanelClose();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Bindings::Cameras::Default);
}

TEST_F(GoodsZone, LuckEndsAGrowthAndIsMarkedUntilTheHarvestIsIn) {
    constexpr VaultItem k_Luck = VaultItem::Epic_InstantProductionResourceC;
    Build({});
    TovakSDK::Vault->UnlockItem(k_Luck);
    TovakSDK::Vault->AddItemFragments(k_Luck, 1);
    TovakSDK::Vault->ArmChanceRig(k_Luck);
    // Each round harvests and starts a new growth, until luck strikes or eight rounds are over.
    for (int round = 0; round < 8 && !Field->IsInstantLuckActive(); ++round)
        BeginSecondGrowth();
    // A growth of normal length could not end within 0.6 seconds.
    EXPECT_TRUE(Reaches<GoodsZoneAvailableForCollection>(0.6));
    EXPECT_THAT(Field->GetInstantBadgeText(), testing::MatchesRegex("<sprite=.VaultIcons. index=[0-9]+> INSTANT"));

    RestartAndBuild({});
    EXPECT_TRUE(Field->IsInstantLuckActive());
    ASSERT_TRUE(Harvest());
    EXPECT_FALSE(Field->IsInstantLuckActive());
}

TEST_F(GoodsZone, TheLinesMilestonesEnlargeTheWarehouseAsFarAsItsListGoes) {
    Build({.Capacities = "[6, 12]"});
    EXPECT_TRUE(TovakSDK::DB->HasKey("TownFieldStation_Key_Cotton"));
    EXPECT_EQ(Field->TotalWarehouseCapacity(), 6);
    Line->ZoneUpgradeHandler->Unlock();
    // The ASSERT also ends the loop if an upgrade is refused before the milestone is reached.
    while (Line->ZoneUpgradeHandler->MilestonesAchievedFor(UpgradeProperty::Income) < 1)
        ASSERT_TRUE(Line->ZoneUpgradeHandler->Upgrade(UpgradeProperty::Income));
    EXPECT_EQ(Field->TotalWarehouseCapacity(), 12);

    // The milestone outlives the restart and points at index 1 of a list with one entry, so the
    // last entry, 9, applies and the error is logged. The expectation is set up first because the
    // message comes during the rebuild.
    const ExpectedError beyond("milestone (1) is out of range for m_ZoneCapacityForMilestones (Count: 1) in TestLine");
    RestartAndBuild({.Capacities = "[9]"});
    EXPECT_EQ(Field->TotalWarehouseCapacity(), 9);

    const ExpectedError empty("m_ZoneCapacityForMilestones is null or empty in TestLine");
    // With no entry to fall back on, the capacity becomes 1.
    RestartAndBuild({.Capacities = "[]"});
    EXPECT_EQ(Field->TotalWarehouseCapacity(), 1);
}

} // namespace
} // namespace Testing
