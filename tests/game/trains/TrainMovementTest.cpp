/*
 * Drives trains round the test track and checks that they keep their shape, their distance and
 * their turn at junctions. Positions are sampled frame by frame, and speed is worked out from
 * them, so a stop or a jump is seen as the player would see it. Two kinds of halt matter
 * throughout: StopMovement is a force-stop that only StartMovement lifts, while StopTrain and
 * StartTrain are the lighter pair. Most tests end by requiring that the trains still complete
 * their runs, which catches a train left standing for good.
 */
#include "TrackTest.h"
#include "engine/animation/Animator.h"
#include "engine/spline/SplineMesh.h"
#include "game/sdk/events/Events.h"
#include "game/services/store/IAPManager.h"
#include "game/trains/core/TownTrainV2Moving.h"
#include "game/trains/core/TownTrainV2States.h"

namespace Testing {
namespace {

class TrainMovementTest : public TrackTest {
protected:
    // Between the nearest pieces of two trains.
    static float Gap(Ref<TownTrainV2> a, Ref<TownTrainV2> b) {
        // Starts at the largest float so that the first pair replaces it. All 25 pairs are
        // compared, as the nearest pieces need not be head and tail. Distances run between piece
        // positions, not between the edges of their bodies.
        float gap = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < 5; ++i)
            for (std::size_t j = 0; j < 5; ++j)
                gap = std::min(gap, glm::distance(PositionOf(a, i), PositionOf(b, j)));
        return gap;
    }

    static bool IsTrotting(Ref<TownTrainV2> train) {
        return train->GetMovementConfig().HeadTransform().GetComponent<Animator>()->CurrentState() == "Trotting";
    }
};

TEST_F(TrainMovementTest, DrivesAWholeCycleInOnePieceAndReportsItOnce) {
    const Ref<TownTrainV2> train = BuildTrain(1, 80);
    const Vec3 stop = Track->TransformPoint({0, 0, 22});
    Run(1);
    EXPECT_LT(glm::distance(PositionOf(train), stop), 0.1f);
    EXPECT_FALSE(IsTrotting(train));

    for (const int run : {1, 2}) {
        Depart(1, run - 1);
        Run(2);
        EXPECT_NEAR(SpeedOf(train), 80, 0.5);
        EXPECT_TRUE(IsTrotting(train));
        bool hasRunTheLine = false;
        // SpeedOf in the body advances the frame. The limit of 1500 keeps a train that gets stuck
        // from looping for ever.
        for (int frame = 0; frame < 1500 && Runs[1] < run; ++frame) {
            // At a top speed of 80, a skip where one spline hands over to the next would show as a
            // far higher speed for a single frame.
            ASSERT_LT(SpeedOf(train), 90) << "it jumped";
            // Neighbours stay 14 apart, give or take 1, even while the head is already on the next
            // spline and the tail still on the last.
            for (std::size_t piece = 1; piece < 5; ++piece)
                ASSERT_NEAR(glm::distance(PositionOf(train, piece - 1), PositionOf(train, piece)), 14, 1);
            // Gathered over the whole loop, because the train is on the line for only part of its
            // cycle.
            hasRunTheLine |= train->CurrentSpline == Line(run - 1);
        }
        Run(1);
        EXPECT_TRUE(hasRunTheLine);
        EXPECT_EQ(Runs[1], run);
        EXPECT_TRUE(train->CurrentState().Is<TownTrainV2CompletedOneCycle>());
        EXPECT_LT(glm::distance(PositionOf(train), stop), 6);
    }
}

TEST_F(TrainMovementTest, WaitsBehindATrainOnItsLineAndFollowsIt) {
    const Ref<TownTrainV2> first = BuildTrain(0, 120);
    const Ref<TownTrainV2> second = BuildTrain(1, 120, false, "passenger-train");
    Depart(0, 0);
    Run(11);
    first->StopMovement();
    Depart(1, 0);
    Run(15);
    EXPECT_EQ(SpeedOf(second), 0);
    // The lower bound rules out running into the tail, the upper one stopping far too early.
    EXPECT_THAT(Gap(first, second), testing::AllOf(testing::Gt(10), testing::Lt(60)));
    EXPECT_FALSE(IsTrotting(first));
    // As a junction lets it go: it still waits for the tail that it sees.
    second->StartMovement();
    Run(1);
    EXPECT_EQ(SpeedOf(second), 0);

    first->StartTrain();
    // Two calls sample two successive frames. Distances cannot be negative, so the sum is zero
    // only if the train stood still in both.
    EXPECT_EQ(SpeedOf(first) + SpeedOf(first), 0) << "a force-stop holds";
    first->StartMovement();
    EXPECT_TRUE(RunUntil([&] { return Runs[0] + Runs[1] == 2; }, 30));
}

// Platforms share their way out, each on a spline of its own: the train behind sees the other's tail all the same.
TEST_F(TrainMovementTest, WaitsBehindATrainFromAnotherPlatformOnTheTrackTheyShare) {
    const Ref<TownTrainV2> first = BuildTrain(0, 80);
    const Ref<TownTrainV2> second = BuildTrain(1, 80);
    Depart(0, 0);
    Run(0.5);
    // Half a second at 80 puts the second train about 40 units behind, on its own platform's
    // spline.
    Depart(1, 0);
    // Clear of the junction, whose queue would start its first train again.
    ASSERT_TRUE(RunUntil([&] { return first->CurrentSpline == Line(0) && PositionOf(first, 4).x > 340; }, 20));
    first->StopMovement();
    // Time for 640 units, more than enough to reach the standing train if nothing held the second
    // back.
    Run(8);
    EXPECT_EQ(SpeedOf(second), 0);
    EXPECT_GT(Gap(first, second), 10);

    first->StartMovement();
    EXPECT_TRUE(RunUntil([&] { return Runs[0] == 1 && Runs[1] == 1; }, 60));
}

TEST_F(TrainMovementTest, TheFirstAtAJunctionDrivesOnWhileAnotherWaitsForIt) {
    const std::array trains{BuildTrain(0, 80), BuildTrain(1, 80)};
    Depart(0, 0);
    Depart(1, 1);
    // Either train may be the one made to wait, so the test looks for it and does not assume an
    // order.
    ASSERT_TRUE(RunUntil([&] { return trains[0]->IsForceStopped() || trains[1]->IsForceStopped(); }, 10));

    // As its sensor does on meeting the tail of a train that has slid past it.
    trains[trains[0]->IsForceStopped() ? 1 : 0]->StopTrain();
    // The waiting train is held until the other has passed, so both would stand for ever if the
    // StopTrain above were left in force.
    EXPECT_TRUE(RunUntil([&] { return Runs[0] == 1 && Runs[1] == 1; }, 60));
}

TEST_F(TrainMovementTest, TakesTurnsAtAJunction) {
    const Ref<TownTrainV2> first = BuildTrain(1, 80);
    const Ref<TownTrainV2> second = BuildTrain(2, 80);
    Depart(1, 0);
    // A lead of three frames decides which train reaches the junction first.
    Step(3);
    Depart(2, 1);
    // Lets the second train get under way; its standstill at the platform would otherwise satisfy
    // the search for speed 0 at once.
    Run(1);
    ASSERT_TRUE(RunUntil([&] { return SpeedOf(second) == 0; }, 10));
    // The junction lies at x 300, so a head short of 280 leaves the crossing clear for the other
    // train.
    EXPECT_LT(PositionOf(second).x, 280) << "held short of the box";
    EXPECT_GT(SpeedOf(first), 79);

    ASSERT_TRUE(RunUntil([&] { return SpeedOf(second) > 0; }, 10));
    EXPECT_GT(PositionOf(first, 4).x, 320) << "released once the tail has left";
    EXPECT_TRUE(RunUntil([&] { return Runs[1] + Runs[2] == 2; }, 40));
}

// The guided first ride stops its train wherever the finger is lifted, a junction's box included.
TEST_F(TrainMovementTest, AJunctionLetsGoOnlyTheTrainsThatItHolds) {
    const Ref<TownTrainV2> train = BuildTrain(1, 80);
    Depart(1, 0);
    // Close to the junction at x 300, where it takes note of trains. With no other train about, a
    // junction that started this one again would break the hold below.
    ASSERT_TRUE(RunUntil([&] { return PositionOf(train).x > 270; }, 20));
    train->StopMovement();
    Run(3);
    EXPECT_EQ(SpeedOf(train), 0);
    train->StartMovement();
    EXPECT_TRUE(RunUntil([&] { return Runs[1] == 1; }, 40));
}

TEST_F(TrainMovementTest, KeepsEveryTrainRunningAtTheHighestBoostedSpeed) {
    for (const int station : {0, 1, 2}) {
        BuildTrain(station, 120)->PowerUpActivated();
        // Set after the power-up, so that this value is the one that stands.
        Station(station)->AssignedTrain->MaxSpeed = 120 * TownTrainV2::MAX_TRAIN_SPEED_BOOST_MULTIPLIER;
    }
    for (int frame = 0; frame < 9000; ++frame, Step())
        for (const int station : {0, 1, 2})
            if (!Station(station)->AssignedTrain->CurrentState().Is<TownTrainV2Moving>())
                Depart(station, (frame / 7 + station) % 2);
    EXPECT_THAT(Runs, testing::Each(testing::Gt(15)));
}

TEST_F(TrainMovementTest, RampsToTheBoostAndCanStillBeHeldAfterASecondOne) {
    const Ref<TownTrainV2> train = BuildTrain(0, 80);
    Depart(0, 0);
    Run(1);
    TovakSDK::Events->TriggerEvent(TovakEvent::IAP::ProductPurchased,
                                   IAPProductPurchasedEventData(IAPProduct::PERMANENT_SPEED_BOOST));
    Run(0.5);
    // The boost multiplies by 1.75, so 80 becomes 140, and half a second is enough for the ramp.
    EXPECT_NEAR(SpeedOf(train), 140, 0.5);
    train->PowerUpDeactivated();
    Run(0.5);
    EXPECT_NEAR(SpeedOf(train), 80, 0.5);

    train->StopTrain();
    train->StartTrain();
    Run(0.5);
    // Two boosts and the force-stop come with no frame in between. A ramp that outlived the stop
    // would set the train moving again within the second that follows.
    train->PowerUpActivated();
    train->PowerUpActivated();
    train->StopMovement();
    Run(1);
    EXPECT_EQ(SpeedOf(train), 0);
}

TEST_F(TrainMovementTest, ANewStationGrowsItsTrackAndRaisesItsTrainBeforeItIsFree) {
    const Ref<TownTrainV2> train = BuildTrain(0, 80, true);
    const Ref<SplineMesh> track = Station(0)->GetSpline()->GetComponent<SplineMesh>();
    // Equal clip ends mean that no part of the track is drawn yet, and the train waits 50 below
    // the ground.
    EXPECT_EQ(track->ClipFrom(), track->ClipTo());
    EXPECT_EQ(PositionOf(train).y, -50);

    // By 1.3 s the track is whole while the train is still rising, by 1.6 s the train is up and
    // idle, and by 2.1 s the station is free. Freeing it earlier would let a service claim a train
    // still being built.
    Run(1.3);
    EXPECT_EQ(track->ClipFrom(), 0);
    EXPECT_EQ(track->ClipTo(), 1);
    EXPECT_TRUE(train->CurrentState().Is<TownTrainV2Build>());
    Run(0.3);
    EXPECT_TRUE(train->CurrentState().Is<TownTrainV2Idle>());
    EXPECT_EQ(PositionOf(train, 4).y, 0);
    EXPECT_EQ(Station(0)->Occupancy(), Occupancy::Occupied);
    Run(0.5);
    EXPECT_EQ(Station(0)->Occupancy(), Occupancy::Free);
}

} // namespace
} // namespace Testing
