/*
 * Covers what a train's service means for the rest of the game: income, top speed, new stations
 * and the flash of a full wagon. Income takes the longest path: Depart runs the train, EndService
 * puts up a bubble, and only its collection pays the coins, completes the service and frees the
 * station. The other tests change an upgrade, a boost or a wagon directly and look at the result.
 * The alias below gives these tests their own suite name on the shared track fixture.
 */
#include "TrackTest.h"
#include "engine/render/MeshRenderer.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/services/store/IAPManager.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/trains/core/TownTrainV2States.h"
#include "game/ui/world/income/IncomeCollectionUI.h"

namespace Testing {
namespace {

using TrainServiceTest = TrackTest;

TEST_F(TrainServiceTest, ARunHoldsItsStationUntilItsIncomeIsCollected) {
    const Ref<TownTrainV2> train = BuildTrain(0, 120);
    Zone->Unlock();
    const auto coins = [] { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin); };
    for (const int run : {1, 2}) {
        // The second run has the profit boost, so the run number is also the expected factor: one
        // income for run 1, two for run 2.
        TovakSDK::IAP->IS_PERMANENT_PROFIT_BOOST_ACQUIRED = run == 2;
        // Taken before departure, so coins paid at any point of the run count too, and a payment
        // on arrival as well as on collection would show as too much.
        const double before = coins();
        const std::shared_ptr<TrainDocument> document = Depart(0, 0);
        ASSERT_TRUE(RunUntil([&] { return Runs[0] == run; }, 40));
        int completions = 0;
        Station(0)->EndService(document, {Track, [&] { ++completions; }});
        Run(3);
        // Three seconds without a tap must change nothing: the station is held and the completion
        // has not come.
        EXPECT_EQ(Station(0)->Occupancy(), Occupancy::Occupied);
        EXPECT_EQ(completions, 0);

        // The bubbles are searched for in all scenes and each is clicked, so the test need not
        // know which one belongs to this station.
        for (const Ref<IncomeCollectionUI>& bubble : Scenes::Get().FindAll<IncomeCollectionUI>())
            bubble->HandleCollectionBtnClick();
        Run(3);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Station(0)->Occupancy(), Occupancy::Free);
        EXPECT_TRUE(train->CurrentState().Is<TownTrainV2Idle>());
        EXPECT_NEAR(coins() - before, run * Zone->GetIncome(UpgradeProperty::Income), 0.01) << "the boost doubles it";
    }
}

TEST_F(TrainServiceTest, TheTopSpeedFollowsTheServicesUpgradeAndAnOwnedBoost) {
    const Ref<TownTrainV2> train = BuildTrain(0, 80);
    // The upgrade with a 3 in its name is the one that moves this Service_Passenger_2 train. Its
    // value replaces the top speed and is read back with no frame in between.
    TovakSDK::Secondary->ApplyUpgrade(IBUpgrade::SERVICE_3_SPEED, 100, Operation::ASSIGN, 0);
    EXPECT_EQ(train->MaxSpeed, 100);
    TovakSDK::IAP->IS_PERMANENT_SPEED_BOOST_ACQUIRED = true;
    // The owned boost is applied as the speed is worked out again: 120 × 1.75 = 210.
    TovakSDK::Secondary->ApplyUpgrade(IBUpgrade::SERVICE_3_SPEED, 120, Operation::ASSIGN, 0);
    EXPECT_EQ(train->MaxSpeed, 210);
    // Falling back to the plain upgrade value here would give 120.
    TovakSDK::StackedPowerUp->OnPowerUpStateChange(PowerUp::Train_Speed_2x, PowerUpState::Inactive);
    EXPECT_EQ(train->MaxSpeed, 210) << "the end of a timed boost leaves the owned one on";
}

TEST_F(TrainServiceTest, AMilestoneOffersOneMoreStation) {
    BuildTrain(0, 80);
    // Enough coins that the upgrades below are not refused for want of money.
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, 1e12);
    Zone->Unlock();
    // Stops at the first milestone, so just one station is due. The assertion leaves the test if
    // an upgrade is refused, which would otherwise loop for ever.
    while (Zone->ZoneUpgradeHandler->GetMilestonesAchievedFor(UpgradeProperty::Income) == 0)
        ASSERT_TRUE(Zone->ZoneUpgradeHandler->Upgrade(UpgradeProperty::Income));
    Run(4);
    EXPECT_EQ(Station(0)->CurrentAvailabilityState(), IBAvailabilityState::AVAILABLE);
    EXPECT_EQ(Station(1)->CurrentAvailabilityState(), IBAvailabilityState::AVAILABLE_FOR_UNLOCK);
    // The fixture hid all the stations and BuildTrain opened the first, so one milestone must
    // bring up the second alone.
    EXPECT_EQ(Station(2)->CurrentAvailabilityState(), IBAvailabilityState::HIDDEN);
}

TEST_F(TrainServiceTest, OnlyAMiddleWagonFlashesAndASecondWarningStartsItsFlashAgain) {
    const std::vector<Ref<TrainWagon>> pieces = BuildTrain(0, 80)->GetMovementConfig().TrainPieces;
    const auto rim = [](const Ref<TrainWagon>& piece) {
        // The result is an optional colour, so the comparisons below also tell a rim that is not
        // set from one that is.
        return piece->Object().Find("Body")->GetComponent<MeshRenderer>()->Properties().FindColor(
            MaterialProperty::k_Rim);
    };
    const auto headBefore = rim(pieces.front());
    pieces.front()->HighlightWagonFull();
    Step();
    EXPECT_EQ(rim(pieces.front()), headBefore) << "the head never flashes";

    const Ref<TrainWagon> wagon = pieces.at(1);
    wagon->HighlightWagonFull();
    Step();
    const auto highlight = rim(wagon);
    // After 0.2 s the rim is back at its resting colour for the moment. A second warning must then
    // show the highlight on the very next frame, as the first one did, and not wait for the
    // running flash to come round.
    Run(0.2);
    const auto resting = rim(wagon);
    ASSERT_NE(resting, highlight);
    wagon->HighlightWagonFull();
    Step();
    EXPECT_EQ(rim(wagon), highlight) << "the flash starts again";
    // Long enough for the restarted flash to finish; a highlight left behind would stay on the
    // wagon.
    Run(2);
    EXPECT_EQ(rim(wagon), resting) << "and ends on the resting colours";
}

} // namespace
} // namespace Testing
