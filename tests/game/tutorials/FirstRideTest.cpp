/*
 * Tests the two variants of the first train on a test track, where touches, clicks and collections
 * are raised directly and time is advanced by Run, RunUntil and Step. In the hand-driven ride the
 * train goes from waiting for a touch to the halt, loads by a button and drives home; in the
 * faster loop it merely runs above its own speed. Both end by the same two milestones, the first
 * and second income collection, and the train's MaxSpeed is the value that shows the phase.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameData.h"
#include "game/sdk/touch/TouchManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/town/MapInputManager.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/trains/TrackTest.h"
#include "game/tutorials/first_ride/ActiveFTUEController.h"
#include "game/tutorials/first_ride/ActiveFTUELoadPassengersUI.h"
#include "game/tutorials/first_ride/ActiveFTUEStates.h"
#include "game/tutorials/first_ride/FunnelFixOnboarding.h"
#include "game/tutorials/first_ride/TownFTUEManager.h"
#include "game/tutorials/onboarding/pointers/TutorialManager.h"
#include "game/tutorials/onboarding/pointers/TutorialMarker.h"
#include "game/ui/world/income/IncomeCollectionUI.h"

namespace Testing {
namespace {

// The train's own speed, on which the expected boosts build: 160 during the ride, 120 in the fast
// loop after it, and 120 then 96 with the funnel.
constexpr float k_Speed = 80;

bool IsReached(GameStates state) {
    return TovakSDK::GameData->IsGameStateActive(state);
}

// Raises the collection event by itself, with default data, so no service has to end and no bubble
// has to be clicked.
void CollectIncome() {
    TovakSDK::Events->TriggerEvent(TovakEvent::IStationZone::IncomeCollectedAtZone, IncomeCollectedAtZoneEventData());
}

// A train of the test track, driven by the town's own first ride: its screen, its button and the pointer are real.
class FirstRideTest : public TrackTest {
protected:
    FirstRideTest() {
        Ride = Scenes::Get().FindAll<ActiveFTUEController>().at(0);
        Train = BuildTrain(0, k_Speed);
        Zone->Unlock();
        // Between the two stops of the first line, with figures that stroll there.
        Halt = Spawn("{template: templates/town/substation, with: {point: [0, 0, 300], heading: 270, stickmen: true}}",
                     Track)
                   ->GetComponent<TrainSubStation>();
        Halt->Init(2);
        Halt->SetOccupancy(Occupancy::Free);
    }

    static Ref<TouchManager> Touches() { return Manager<TouchManager>(); }
    // The finger events go straight to the TouchManager and carry no position.
    static void TouchDown() { Touches()->OnFingerDownForPan(); }
    static void TouchUp() { Touches()->OnFingerUp(); }
    static Ref<TutorialManager> Pointer() { return Manager<TutorialManager>(); }

    bool IsPromptShown() const { return Ride->Object().Find("Screen/SafeArea/HoldPrompt")->IsActive(); }
    StateType State() const { return Ride->CurrentState(); }

    // The train is taken over, and a customer waits at the halt.
    void BeginAndRequest() {
        // The ride holds the train before the service departs, so after the half second below it
        // still stands. The document is kept because EndService needs it later.
        Ride->Begin(Train);
        Halt->AssignService(k_Service);
        Halt->SpawnStickmen();
        Document = Depart(0, 0);
        Run(0.5);
    }

    // Returns with the finger still down, which the callers have to reckon with.
    void DriveToTheHalt() {
        BeginAndRequest();
        TouchDown();
        ASSERT_TRUE(RunUntil([&] { return State().Is<ActiveFTUEStoppedAtSubstation>(); }, 30));
    }

    void Load() { Ride->LoadPassengersUI()->Object().GetComponentInChildren<Button>()->OnClick(); }

    void DriveHome() {
        DriveToTheHalt();
        Run(0.5);
        Load();
        // The loading puts the ride into a wait of its own, so the way home takes another
        // touch-down, even though the finger was never lifted.
        TouchDown();
        ASSERT_TRUE(RunUntil([&] { return Runs[0] == 1; }, 40));
    }

    Ref<ActiveFTUEController> Ride;
    Ref<TownTrainV2> Train;
    Ref<TrainSubStation> Halt;
    std::shared_ptr<TrainDocument> Document;
};

TEST_F(FirstRideTest, TheTrainRunsOnlyWhileAFingerIsDown) {
    BeginAndRequest();
    EXPECT_TRUE(State().Is<ActiveFTUEWaitForTouch>());
    EXPECT_EQ(Train->MaxSpeed, 2 * k_Speed);
    EXPECT_TRUE(IsPromptShown());
    EXPECT_TRUE(Pointer()->IsHandHolding());
    EXPECT_FALSE(Pointer()->TutorialUIMarker->InfoTextTM()->Object().IsActive()) << "no empty plate under the hand";
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Bindings::Cameras::Default) << "only the unlock plays the train's shot";
    Run(2);
    EXPECT_EQ(SpeedOf(Train), 0) << "the service began, but it waits for the player";

    TouchDown();
    EXPECT_TRUE(State().Is<ActiveFTUEMovingToSubstation>());
    EXPECT_FALSE(IsPromptShown());
    EXPECT_FALSE(Pointer()->HandPoint());
    Run(1);
    EXPECT_GT(SpeedOf(Train), k_Speed);

    TouchUp();
    EXPECT_TRUE(IsPromptShown());
    Run(1.5);
    EXPECT_EQ(SpeedOf(Train), 0);
    EXPECT_TRUE(State().Is<ActiveFTUEMovingToSubstation>());

    TouchDown();
    EXPECT_FALSE(IsPromptShown());
    Run(1);
    EXPECT_GT(SpeedOf(Train), 0) << "touching again goes on without a change of state";
    EXPECT_TRUE(State().Is<ActiveFTUEMovingToSubstation>());

    // Coasting into the stop after the finger is lifted.
    TouchUp();
    // The arrival is reported directly, since without a finger the train may stop short of the
    // halt; the change of state must not depend on a touch.
    Train->ReachedSubStation(Halt);
    EXPECT_TRUE(State().Is<ActiveFTUEStoppedAtSubstation>());
    EXPECT_FALSE(IsPromptShown()) << "no driving is asked for at the stop";
}

TEST_F(FirstRideTest, AtTheFirstStopOnlyTheButtonLoads) {
    DriveToTheHalt();
    Run(1);
    EXPECT_EQ(SpeedOf(Train), 0);
    EXPECT_FALSE(Halt->HasPickupBeenInitiated) << "the train's own pickup is skipped";
    EXPECT_FALSE(Train->IsPickupDone);
    EXPECT_TRUE(Ride->LoadPassengersUI()->IsShown());
    EXPECT_FALSE(Pointer()->AimedAt());
    // The hand is absent one second after the stop and there at 1.6, so its delay must lie between
    // the two.
    Run(0.6);
    EXPECT_EQ(Pointer()->AimedAt(), Ride->LoadPassengersHandTarget()) << "the hand comes to the button after a while";

    // The finger is down since the drive, so it is lifted first to make a fresh touch.
    TouchUp();
    TouchDown();
    Run(1);
    EXPECT_EQ(SpeedOf(Train), 0) << "a touch does nothing here";
    EXPECT_TRUE(State().Is<ActiveFTUEStoppedAtSubstation>());

    Load();
    EXPECT_TRUE(State().Is<ActiveFTUEWaitForTouchReturn>());
    EXPECT_FALSE(Ride->LoadPassengersUI()->IsShown());
    EXPECT_TRUE(Halt->HasPickupBeenInitiated);
    EXPECT_TRUE(Train->IsPickupDone);
    EXPECT_TRUE(IsReached(GameStates::FirstCustomerPickedUp));
    // The pickup counts as done at the click, while the figures may take up to 1.5 seconds more to
    // get aboard; the prompt waits for them.
    EXPECT_FALSE(IsPromptShown()) << "not before the figures are aboard";
    EXPECT_TRUE(RunUntil([&] { return IsPromptShown(); }, 1.5));
    EXPECT_TRUE(Pointer()->IsHandHolding());
    EXPECT_FALSE(Halt->HasStickmen());
    EXPECT_TRUE(Train->Object().Find("Piece2/Riders")->IsActive()) << "they sit in the carriages";
}

TEST_F(FirstRideTest, WhereNobodyJumpsAboardTheWayHomeIsAskedForAtOnce) {
    Ride->Begin(Train);
    // As in BeginAndRequest but without SpawnStickmen, so there is nobody to wait for and a single
    // Step after loading is enough.
    Halt->AssignService(k_Service);
    Document = Depart(0, 0);
    TouchDown();
    ASSERT_TRUE(RunUntil([&] { return State().Is<ActiveFTUEStoppedAtSubstation>(); }, 30));
    Load();
    Step();
    EXPECT_TRUE(IsPromptShown());
    EXPECT_TRUE(Pointer()->IsHandHolding());
}

TEST_F(FirstRideTest, AStopWithoutAClosedBoxKeepsItsLook) {
    Halt->SetAvailabilityState(IBAvailabilityState::AVAILABLE);
    Halt->SwitchToClosedBoxDisplay();
    EXPECT_TRUE(Halt->Object().Find("Stop")->IsActive());
}

TEST_F(FirstRideTest, AHomeRunHandsTheTrainBackFasterUntilTheSecondCollection) {
    ABTestManager::IS_ACTIVE_FTUE_AB_T1.Force(true);
    DriveHome();
    Run(0.1);
    EXPECT_TRUE(State().Is<ActiveFTUEComplete>());
    EXPECT_FALSE(Ride->IsActive());
    // 120 lies between the ride's 160 and the train's own 80: the ride is over, the fast loop is
    // not.
    EXPECT_EQ(Train->MaxSpeed, 1.5f * k_Speed);
    EXPECT_FALSE(Train->IsForceStopped());
    EXPECT_FALSE(Train->SubstationReachedOverride);

    // Ending the service brings up the bubble. While the hand points at it the map's Track is off,
    // and the collection turns it on again.
    Station(0)->EndService(Document, {});
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Pointer()->AimedAt()); }, 2))
        << "the first bubble is pointed at";
    EXPECT_FALSE(Manager<MapInputManager>()->Track);
    TovakSDK::Secondary->ApplyUpgrade(IBUpgrade::SERVICE_3_SPEED, 100, Operation::ASSIGN, 0);
    EXPECT_EQ(Train->MaxSpeed, 1.5f * k_Speed) << "an upgrade does not end the fast loop";
    for (const Ref<IncomeCollectionUI>& bubble : Scenes::Get().FindAll<IncomeCollectionUI>())
        bubble->HandleCollectionBtnClick();
    Run(1);
    EXPECT_TRUE(IsReached(GameStates::FirstIncomeCollected));
    EXPECT_FALSE(IsReached(GameStates::SecondIncomeCollected));
    EXPECT_TRUE(Manager<MapInputManager>()->Track);
    EXPECT_FALSE(Pointer()->HandPoint());

    // The second run is begun by an ordinary service. With the override gone the train stops and
    // loads without the button.
    Halt->AssignService(k_Service);
    Document = Depart(0, 0);
    ASSERT_TRUE(RunUntil([&] { return Runs[0] == 2; }, 40));
    EXPECT_TRUE(Train->IsPickupDone) << "the train picks up by itself now";
    Station(0)->EndService(Document, {});
    Run(1);
    EXPECT_FALSE(Pointer()->AimedAt()) << "the second bubble is not pointed at";
    for (const Ref<IncomeCollectionUI>& bubble : Scenes::Get().FindAll<IncomeCollectionUI>())
        bubble->HandleCollectionBtnClick();
    Run(1);
    EXPECT_TRUE(IsReached(GameStates::SecondIncomeCollected));
    EXPECT_EQ(Train->MaxSpeed, Ride->OriginalMaxSpeed());
    TovakSDK::Secondary->ApplyUpgrade(IBUpgrade::SERVICE_3_SPEED, 90, Operation::ASSIGN, 0);
    EXPECT_EQ(Train->MaxSpeed, 90) << "and the train's speed is its own again";
}

TEST_F(FirstRideTest, AStandingTrainsWagonsWobbleAboutTheirRestAndTheHeadNever) {
    const std::vector<Ref<TrainWagon>> pieces = Train->GetMovementConfig().TrainPieces;
    // Copies the places and turns in the order of TrainPieces, so index 0 is the head and the same
    // index can be compared between two snapshots.
    const auto poses = [&] {
        std::vector<std::pair<Vec3, Quat>> all;
        all.reserve(pieces.size());
        for (const Ref<TrainWagon>& piece : pieces)
            all.emplace_back(piece->Object().Position(), piece->Object().Rotation());
        return all;
    };
    const auto rest = poses();
    Ride->Begin(Train);
    TouchDown(); // before any request, so that the train cannot move
    float largestTurn = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        const auto now = poses();
        EXPECT_EQ(now[0], rest[0]);
        for (std::size_t piece = 1; piece < pieces.size(); ++piece) {
            // The inverse of the rest rotation times the present one leaves only the turn between
            // them; for a wagon tilted by 3 degrees that is 3. The largest over all wagons and
            // frames is kept.
            largestTurn =
                std::max(largestTurn, glm::degrees(glm::angle(glm::inverse(rest[piece].second) * now[piece].second)));
            EXPECT_LT(glm::distance(now[piece].first, rest[piece].first), 0.05f);
        }
    }
    // Without the lower bound, wagons that never move would pass.
    EXPECT_GT(largestTurn, 1);
    EXPECT_LT(largestTurn, 4) << "the wobbles must not add up";
}

TEST_F(FirstRideTest, PreparedItBeginsWithTheFirstStopOfTheFirstLineOnly) {
    Ride->Prepare(Train);
    // Index 1 has to come first: once index 0 has started the ride, the state would stay
    // WaitForTouch and the check for 1 would fail.
    for (const int index : {1, 0}) {
        TovakSDK::Events->TriggerEvent(TovakEvent::TrainSubstation::UnlockComplete,
                                       SubstationUnlockEventData(index, Halt));
        EXPECT_EQ(State().Is<ActiveFTUEWaitForTouch>(), index == 0) << index;
    }
    // Begun through the unlock, the ride switches to the train's camera, whereas a direct Begin
    // leaves the default one.
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Bindings::Cameras::TrainFollowCamera);
    EXPECT_TRUE(Ride->Object().Find("Screen")->GetComponent<Canvas>()->IsEnabled());
}

// The town's hand-over to the ride, by the milestones saved so far: the whole ride, only the fast second loop, or
// nothing.
TEST_F(FirstRideTest, TheFirstTrainGoesToTheRideByTheMilestonesSavedSoFar) {
    // The three parts share one train and one ride, and each builds on the milestones left by the
    // one before, so their order cannot be changed.
    const Ref<TownFTUEManager> handOver = Scenes::Get().FindAll<TownFTUEManager>().at(0);
    handOver->SetFirstTrain(Train);
    TovakSDK::Events->TriggerEvent(TovakEvent::TrainSubstation::UnlockComplete, SubstationUnlockEventData(0, Halt));
    EXPECT_FALSE(Ride->CurrentState()) << "not without the variant";
    EXPECT_EQ(Train->MaxSpeed, k_Speed);

    ABTestManager::IS_ACTIVE_FTUE_AB_T1.Force(true);
    // The milestone is set by hand, as if an earlier session had left it; the ride is then skipped
    // and only the wait for the second collection remains.
    TovakSDK::GameData->SetGameStateSilent(GameStates::FirstIncomeCollected);
    handOver->SetFirstTrain(Train);
    TovakSDK::Events->TriggerEvent(TovakEvent::TrainSubstation::UnlockComplete, SubstationUnlockEventData(0, Halt));
    EXPECT_FALSE(Ride->CurrentState()) << "after the first collection the ride itself is over";
    EXPECT_TRUE(Ride->IsWaitingForIncomeCollection());
    EXPECT_EQ(Train->MaxSpeed, 1.5f * k_Speed);
    // The assigned 100 shows neither now nor after the collection, which puts back the 80 from
    // before the loop.
    TovakSDK::Secondary->ApplyUpgrade(IBUpgrade::SERVICE_3_SPEED, 100, Operation::ASSIGN, 0);
    EXPECT_EQ(Train->MaxSpeed, 1.5f * k_Speed);
    CollectIncome();
    EXPECT_TRUE(IsReached(GameStates::SecondIncomeCollected));
    EXPECT_EQ(Train->MaxSpeed, k_Speed);
    EXPECT_FALSE(Ride->IsWaitingForIncomeCollection());

    handOver->SetFirstTrain(Train);
    EXPECT_FALSE(Ride->IsWaitingForIncomeCollection()) << "never again after both collections";
    EXPECT_EQ(Train->MaxSpeed, k_Speed);
}

// The faster first train: twice its speed by half before the first collection, a fifth more before the second.
class FunnelFixTest : public TrackTest {
protected:
    FunnelFixTest() { Train = BuildTrain(0, k_Speed); }

    // Members are initialised after the TrackTest base and before the constructor body, so the
    // scene must already hold the funnel; at(0) throws if it does not.
    Ref<FunnelFixOnboarding> Funnel = Scenes::Get().FindAll<FunnelFixOnboarding>().at(0);
    Ref<TownTrainV2> Train;
};

TEST_F(FunnelFixTest, TheFirstTrainSlowsStepByStepWithTheCollectionsOfAnyZone) {
    Funnel->OnFirstTrainSpawned(Train);
    EXPECT_EQ(Train->MaxSpeed, 1.5f * k_Speed);
    TovakSDK::Secondary->ApplyUpgrade(IBUpgrade::SERVICE_3_SPEED, 100, Operation::ASSIGN, 0);
    EXPECT_EQ(Train->MaxSpeed, 1.5f * k_Speed) << "an upgrade puts the loop's speed on again";

    CollectIncome();
    EXPECT_TRUE(IsReached(GameStates::FirstIncomeCollected));
    // 1.2 times 80 is 96, reckoned from the original speed and not from the boosted 120, which
    // would give 144.
    EXPECT_EQ(Train->MaxSpeed, 1.2f * k_Speed);
    Funnel->OnFirstTrainSpawned(BuildTrain(1, 50));
    EXPECT_EQ(Train->MaxSpeed, 1.2f * k_Speed) << "a second train is not taken while one is";

    CollectIncome();
    EXPECT_TRUE(IsReached(GameStates::SecondIncomeCollected));
    EXPECT_EQ(Train->MaxSpeed, k_Speed);
    EXPECT_FALSE(Funnel->IsActive());
    CollectIncome();
    EXPECT_EQ(Train->MaxSpeed, k_Speed);

    Funnel->OnFirstTrainSpawned(Train);
    EXPECT_FALSE(Funnel->IsActive()) << "never again after both collections";
}

TEST_F(FunnelFixTest, AfterARestartBetweenTheCollectionsOnlyTheSecondLoopRuns) {
    TovakSDK::GameData->SetGameStateSilent(GameStates::FirstIncomeCollected);
    // With the first milestone already set the train starts at 96 and never has the 120; one
    // collection then ends the loop.
    Funnel->OnFirstTrainSpawned(Train);
    EXPECT_EQ(Train->MaxSpeed, 1.2f * k_Speed);
    CollectIncome();
    EXPECT_EQ(Train->MaxSpeed, k_Speed);
    EXPECT_TRUE(IsReached(GameStates::SecondIncomeCollected));
}

} // namespace
} // namespace Testing
