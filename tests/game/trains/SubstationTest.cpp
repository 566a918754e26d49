#include "TrackTest.h"
#include "engine/render/MeshRenderer.h"
#include "game/sdk/progress/GameData.h"
#include "game/ui/world/customers/CustomerRequestUI.h"

namespace Testing {
namespace {

class SubstationTest : public TrackTest {
protected:
    bool AreCustomersWaiting(int stop) const { return Stop(stop)->Object().Find("Customers")->IsActive(); }

    // Counts over all scenes and not per stop, so a second bubble for the same request shows up as
    // 2. A bubble that is switched off does not count.
    static auto BubbleCount() {
        return std::ranges::count_if(Scenes::Get().FindAll<CustomerRequestUI>(), &Component::IsActiveAndEnabled);
    }
};

TEST_F(SubstationTest, ATrainPicksUpOnceInACycleAndOnlyForItsService) {
    const Ref<TownTrainV2> train = BuildTrain(0, 120);
    // Stop 0 comes first on the way but asks for another service, so the train must pass it by and
    // still have room at stop 1.
    Stop(0)->AssignService(ServiceType::Service_Passenger_3);
    Stop(1)->AssignService(k_Service);
    Depart(0, 0);
    ASSERT_TRUE(RunUntil([&] { return train->IsPickupDone; }, 30));
    EXPECT_TRUE(AreCustomersWaiting(0));
    EXPECT_FALSE(AreCustomersWaiting(1));
    EXPECT_TRUE(TovakSDK::GameData->IsGameStateActive(GameStates::FirstCustomerPickedUp));
    // The stop stays occupied for 1.4 s after the pickup and is free by 1.6 s, which pins the
    // length of the boarding to that window.
    Run(1.4);
    EXPECT_EQ(Stop(1)->Occupancy(), Occupancy::Occupied);
    EXPECT_TRUE(train->Object().Find("Piece2/Riders")->IsActive());
    Run(0.2);
    EXPECT_EQ(Stop(1)->Occupancy(), Occupancy::Free);
    EXPECT_EQ(Stop(1)->CurrentAssignedServiceType, ServiceType::NONE);

    // Now full, it only flashes at customers who have no train yet.
    const Ref<MeshRenderer> wagon = train->Object().Find("Piece1/Body")->GetComponent<MeshRenderer>();
    Stop(0)->AssignService(k_Service);
    // Called directly, so the train need not drive round again. The rim is read with no frame in
    // between: the flash must start within the call itself.
    train->ReachedSubStation(Stop(0));
    EXPECT_EQ(wagon->FindColor(MaterialProperty::k_Rim).value().A, 1);
    Run(2);
    EXPECT_EQ(wagon->FindColor(MaterialProperty::k_Rim).value().A, 0);
    EXPECT_TRUE(AreCustomersWaiting(0));
}

TEST_F(SubstationTest, AfterAFailedPickupTheBubbleReturnsOnlyForARequestThatStillWaits) {
    Stop(0)->AssignService(k_Service);
    Stop(0)->ShowFailedPickupUI();
    Run(1);
    // The second failure comes 1 s after the first. At 2 s there is still no bubble, and at 3 s
    // there is exactly one: the two failures must not each bring one back.
    Stop(0)->ShowFailedPickupUI();
    Run(1);
    EXPECT_EQ(BubbleCount(), 0);
    Run(1);
    EXPECT_EQ(BubbleCount(), 1) << "one bubble, however many trains passed";

    // The other stop borrows the bubble that this one gave back, and must keep it.
    Stop(0)->ShowFailedPickupUI();
    Stop(1)->AssignService(k_Service);
    // Stop 0 drops its request while its bubble is still due to return. If it cleared a bubble it
    // no longer holds, stop 1 would lose its own and the count would be 0.
    Stop(0)->PickupCustomers();
    EXPECT_EQ(BubbleCount(), 1);
    Stop(1)->PickupCustomers();
    // Longer than the bubble took to return above, so a return left pending for a served request
    // would be seen.
    Run(3);
    EXPECT_EQ(BubbleCount(), 0);
}

TEST_F(SubstationTest, OpeningKeepsItOccupiedUntilStopAndHouseStand) {
    // The fixture has set this stop free, so the occupied state below comes from the opening. Both
    // buildings stand by 2.7 s, and the stop is released by 3 s.
    Stop(0)->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
    const Ref<GameObject> house = Stop(0)->Object().Find("House");
    EXPECT_FALSE(house->IsActive());
    Run(2.7);
    EXPECT_TRUE(house->IsActive() && Stop(0)->Object().Find("Stop")->IsActive());
    EXPECT_EQ(house->LocalScale(), Vec3(1));
    EXPECT_EQ(Stop(0)->Occupancy(), Occupancy::Occupied);
    Run(0.3);
    EXPECT_EQ(Stop(0)->Occupancy(), Occupancy::Free);
}

TEST_F(SubstationTest, AnOverrideTakesThePickupAndItsFiguresJumpAboard) {
    const Ref<TownTrainV2> train = BuildTrain(0, 80);
    const Ref<TrainSubStation> stop =
        Spawn("{template: templates/town/substation, with: {point: [0, 0, 0], heading: 0, stickmen: true}}", Track)
            ->GetComponent<TrainSubStation>();
    // Has to be in place before the train reaches the stop. By setting isHandled it keeps the
    // stop's own pickup from starting.
    train->SubstationReachedOverride = [](Ref<TrainSubStation>, bool& isHandled) { isHandled = true; };
    stop->AssignService(k_Service);
    train->ReachedSubStation(stop);
    EXPECT_FALSE(stop->HasPickupBeenInitiated);

    // Figures are spawned as children of the stop, so counting the children before and after tells
    // how many there are: two more once spawned, and none left after the jump.
    const int fixtures = stop->Object().ChildCount();
    stop->SpawnStickmen();
    Run(3);
    EXPECT_EQ(stop->Object().ChildCount(), fixtures + 2);
    int completions = 0;
    const Ref<TrainWagon> wagon = train->GetMovementConfig().GetWagons().at(0);
    stop->TweenStickmenToTargets({wagon}, 0.5f, 0.2f, {Track, [&] { ++completions; }});
    // The wagon swells only for a moment as a figure lands, so the scale is watched while time
    // runs and not read at the end.
    EXPECT_TRUE(RunUntil([&] { return wagon->Object().LocalScale().x > 1.1f; }, 0.7));
    Run(1);
    // One completion for the whole group, although two figures jump.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stop->Object().ChildCount(), fixtures);
}

} // namespace
} // namespace Testing
