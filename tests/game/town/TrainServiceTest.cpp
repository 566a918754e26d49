/*
 * Plays the train services of a town: zones are opened, customers request trains, trains bring
 * income and levels reach game states. The helpers of the fixture set caps and levels directly,
 * and Run then lets game time pass so that the effects arrive. Several tests restart the game
 * midway to tell what is saved, or worked out anew at the start, from what lives only in the
 * running town.
 */
#include "RailwayTest.h"
#include "game/cards/gacha/data/GachaCard.h"
#include "game/sdk/events/TransactionPublisher.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/town/service/CustomerRequestManager.h"
#include "game/trains/core/TownTrainV2.h"
#include "game/trains/core/TrainStation.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

class TrainService : public RailwayTest {
protected:
    static CustomerRequestManager& Requests() { return *Trains().GetComponent<CustomerRequestManager>(); }
    static TrainStation& Platform(ServiceType service, std::size_t index = 0) {
        return *Zone(service).Stations().at(index).As<TrainStation>();
    }
    static bool IsReached(GameStates state) { return TovakSDK::GameData->IsGameStateActive(state); }

    // Only values that open no line are asked for. A fraction does not count.
    static void AllowCustomers(int count) {
        // The extra half shows that the cap is cut down to a whole number: 7.5 allows 7 customers.
        TovakSDK::Secondary->ApplyUpgrade(IBUpgrade::SERVICE_1_CUSTOMER, static_cast<float>(count) + 0.5f,
                                          Operation::ASSIGN, 0);
    }

    // The transaction follows when the coins have landed.
    void UpgradeTo(ServiceType service, int level) {
        ZoneUpgradeHandler& handler = *Zone(service).ZoneUpgradeHandler;
        // Pays the exact price of each level in turn, so the coins on hand are replaced every
        // time. A level already reached costs nothing and only the wait remains.
        while (handler.CurrentLevel(UpgradeProperty::Income) < level) {
            SetCoins(handler.CostForNextUpgrade(UpgradeProperty::Income));
            ASSERT_TRUE(handler.Upgrade(UpgradeProperty::Income));
        }
        Run(3);
    }
};

TEST_F(TrainService, EveryOpenStationHasItsTrainAndAServiceBecomesActiveOnce) {
    std::vector<ServiceType> announced;
    Trains().OnActiveServicesUpdated.Connect(&Trains(), [&](ServiceType service) { announced.push_back(service); });
    EXPECT_EQ(Trains().GetMaxZoneProductionValue(), 0);
    Open(k_First, 2);
    Open(k_Second);
    // The first service is announced once although two of its stations were opened.
    EXPECT_THAT(announced, ElementsAre(k_First, k_Second));

    RestartGame();
    EXPECT_THAT(Trains().ActiveServices(), ElementsAre(k_First, k_Second));
    EXPECT_EQ(Platform(k_First, 1).AssignedTrain->Object().Name(), "Passenger_2");
    EXPECT_FALSE(Platform(k_First, 2).AssignedTrain);
    // The highest value comes from the second zone, and it is the price of that zone's next income
    // level.
    EXPECT_EQ(Trains().GetMaxZoneProductionValue(),
              Zone(k_Second).ZoneUpgradeHandler->CostForNextUpgrade(UpgradeProperty::Income));
    EXPECT_EQ(Trains().GetZoneUpgradeHandlerByGachaCard(GachaCard::Automator_Zone3), Zone(k_Second).ZoneUpgradeHandler);
    EXPECT_FALSE(Trains().IconFor(ServiceType::Service_Goods_3));

    // The offer is for service 1 only, so the trains of the second service keep their speed of 80.
    Buy("SERVICE_1_SPEED_92");
    EXPECT_EQ(Platform(k_First).AssignedTrain->MaxSpeed, 92);
    EXPECT_EQ(Platform(k_Second).AssignedTrain->MaxSpeed, 80);
}

TEST_F(TrainService, RequestsStopAtTheCapAndAtEachServicesStations) {
    Open(k_First, 2);
    Open(k_Second, 3);
    Run(3);
    EXPECT_EQ(Requests().GetTotalCustomersSpawnedCount(), 0);

    // With no line open, no request ever closes.
    AllowCustomers(7);
    Run(2);
    EXPECT_EQ(Requests().OpenRequestsOf(k_Second), 2);
    EXPECT_EQ(Requests().OpenRequestsOf(k_First), 0);
    Open(ServiceType::Service_Passenger_3, 2);
    Run(30);
    // The cap decides here: the stations could take more than 7 requests, as the next step shows.
    EXPECT_EQ(Requests().GetTotalCustomersSpawnedCount(), 7);

    // Now the stations decide. The services hold 4, 3 and 2 requests, 9 in all, and the cap of 20
    // is never reached.
    AllowCustomers(20);
    Run(30);
    EXPECT_EQ(Requests().OpenRequestsOf(k_First), 4);
    EXPECT_EQ(Requests().OpenRequestsOf(k_Second), 3);
    EXPECT_EQ(Requests().OpenRequestsOf(ServiceType::Service_Passenger_3), 2);

    // Neither a request for the general line nor the return of a service that was not opened may
    // change the count.
    Requests().AddCustomer(ServiceType::GeneralRailwayLine);
    Requests().ReturnService(ServiceType::Service_Goods_3);
    EXPECT_EQ(Requests().GetTotalCustomersSpawnedCount(), 9);
}

TEST_F(TrainService, ARequestClosesWhenItsTrainIsBackAndCompletesWhenTheIncomeIsTaken) {
    Open(k_First);
    Line(1).OpenAtOnce({0});
    Requests().AddCustomer(k_First);
    Requests().AddCustomer(k_First);
    // Two requests share one open station, so only the first can be served. Its train is back when
    // the number of open requests falls to 1.
    ASSERT_TRUE(RunUntil([] { return Requests().OpenRequestsOf(k_First) < 2; }, 60));
    Run(5);
    EXPECT_EQ(Requests().OpenRequestsOf(k_First), 1);
    // The request is closed but its income still waits in a bubble, so the run does not count as
    // completed and the speed bonus is still whole.
    EXPECT_EQ(Trains().OnboardingTrainSpeedMultiplier(), 2);

    // The second request has the substation by now, and waits for the station.
    const TrainSubStation& substation = *Line(1).GetSubStations()[0];
    EXPECT_EQ(substation.Occupancy(), Occupancy::Occupied);
    EXPECT_FALSE(substation.HasTrainBeenAssigned);

    SetCoins(0);
    Zone(k_First).SetManualAutomationToggleState(true); // collects the bubble that waits
    Run(3);
    // Exactly one run has been paid. Taking it also freed the station, which is why the second
    // request gets its train below.
    EXPECT_NEAR(Coins(), Zone(k_First).GetIncome(UpgradeProperty::Income), 1e-6);
    EXPECT_LT(Trains().OnboardingTrainSpeedMultiplier(), 2);
    EXPECT_TRUE(substation.HasTrainBeenAssigned);
}

TEST_F(TrainService, TheOnboardingSpeedFallsToOneOverThirtyRunsAndIsSaved) {
    // Publishes the completion directly, so no train has to run.
    const auto complete = [](int runs) {
        while (runs-- > 0)
            Manager<TransactionPublisher>()->TrainCompletedService(k_First);
    };
    complete(15);
    RestartGame();
    // The multiplier falls from 2 by one thirtieth per run: after 15 runs it is 2 - 15/30 = 1.5.
    // The restart in between shows that the count is kept.
    EXPECT_FLOAT_EQ(Trains().OnboardingTrainSpeedMultiplier(), 1.5f);
    complete(20);
    // 35 runs are more than the 30 that count, and the multiplier stays at 1 instead of falling
    // further.
    EXPECT_EQ(Trains().OnboardingTrainSpeedMultiplier(), 1);
}

TEST_F(TrainService, ZoneLevelsReachTheirMilestonesInPlayOrAtTheNextStart) {
    Open(k_First);
    UpgradeTo(k_First, 2);
    EXPECT_FALSE(IsReached(GameStates::FirstMilestoneAchievedOnZone1));
    UpgradeTo(k_First, 3);
    EXPECT_TRUE(IsReached(GameStates::FirstMilestoneAchievedOnZone1));

    Open(ServiceType::Service_Passenger_3);
    UpgradeTo(ServiceType::Service_Passenger_3, 64);
    EXPECT_FALSE(IsReached(GameStates::ExitReachedOnZone5));
    // With the train system switched off nothing reacts to level 65 in play, so the state can only
    // come from the check at the next start.
    Trains().SetEnabled(false);
    UpgradeTo(ServiceType::Service_Passenger_3, 65);
    RestartGame();
    EXPECT_TRUE(IsReached(GameStates::ExitReachedOnZone5));
}

TEST_F(TrainService, OneZoneAtItsLastLevelIsNoWayOutUnderTheFunnelExperiment) {
    Open(k_First);
    UpgradeTo(k_First, Zone(k_First).ZoneUpgradeHandler->MaxLevel(UpgradeProperty::Income));
    Restart();
    LoadStartScene({});
    // The experiment is forced after the restart and before the town is entered, so that it
    // already holds when the town looks at the saved levels.
    ABTestManager::IS_FUNNEL_FIX_AB_T1.Force(true);
    EnterTown();
    EXPECT_FALSE(IsReached(GameStates::ExitReachedOnZone5));
}

} // namespace
} // namespace Testing
