/*
 * Plays the two guided variants of the first train from a fresh start, by taps alone, until the
 * player is back in the ordinary onboarding. Each test brings the game up, forces its variant and
 * then waits on predicates that read milestones, ride state and onboarding step. The train's
 * MaxSpeed, compared with the speed the controller remembers as original, shows which phase is
 * running.
 */
#include "GuideTest.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/trains/core/TownTrainV2.h"
#include "game/tutorials/first_ride/ActiveFTUEController.h"
#include "game/tutorials/first_ride/ActiveFTUEStates.h"
#include "game/tutorials/first_ride/FunnelFixOnboarding.h"
#include "playtest/autoplay/AutoPlayer.h"

using namespace Tovak;

namespace {

constexpr double k_RideSeconds = 120;

bool IsReached(GameStates state) {
    return TovakSDK::GameData && TovakSDK::GameData->IsGameStateActive(state);
}

// The scene is searched on every call, so predicates can ask before the controller exists and
// again after a restart; null means there is none yet.
Ref<ActiveFTUEController> Ride() {
    const auto rides = Scenes::Get().FindAll<ActiveFTUEController>();
    return rides.empty() ? nullptr : rides.front();
}

Ref<FunnelFixOnboarding> Funnel() {
    const auto funnels = Scenes::Get().FindAll<FunnelFixOnboarding>();
    return funnels.empty() ? nullptr : funnels.front();
}

// A new player with the real onboarding and one of the guided variants of the first train, who plays by taps alone:
// only by following the hand and the prompts, or as the scripted player.
class FirstRidePlayTest : public Testing::GuideTest {
protected:
    FirstRidePlayTest() { Options.ExtraFiles.erase(k_OnboardingFile); }

    bool PlayUntil(const std::function<bool()>& test, double limitSeconds) {
        return Playtest::AutoPlayer(Game()).PlayUntil(test, limitSeconds);
    }
    bool FollowUntil(const std::function<bool()>& test, double limitSeconds) {
        return Playtest::AutoPlayer(Game(), {}).PlayUntil(test, limitSeconds);
    }

    static bool IsRiding() { return Ride() && Ride()->IsActive(); }
    // It reads nothing of the ride or the funnel, so it serves both variants. The collection is
    // not enough: the onboarding must stand at index 9 or later.
    static bool IsGuidedRideOver() {
        return IsReached(GameStates::SecondIncomeCollected) && TovakSDK::Onboarding &&
               TovakSDK::Onboarding->ActiveOnboardingIndex() > 8;
    }
};

TEST_F(FirstRidePlayTest, TheHandDrivenRideLeadsBackIntoTheOnboarding) {
    // The bare call brings the game up before the variant is forced; the order is the same after
    // the Restart and the Kill below.
    Game();
    ABTestManager::IS_ACTIVE_FTUE_AB_T1.Force(true);
    ASSERT_TRUE(FollowUntil(IsRiding, k_RideSeconds)) << "stuck at step " << ActiveStep();
    const Ref<TownTrainV2> train = Ride()->Train();
    EXPECT_EQ(train->MaxSpeed, 2 * Ride()->OriginalMaxSpeed());

    ASSERT_TRUE(FollowUntil([] { return IsReached(GameStates::FirstIncomeCollected); }, k_RideSeconds));
    EXPECT_TRUE(IsReached(GameStates::FirstCustomerPickedUp));
    // The boost drops from double to one and a half times with the first collection, and to the
    // original speed with the second.
    EXPECT_EQ(train->MaxSpeed, 1.5f * Ride()->OriginalMaxSpeed());

    ASSERT_TRUE(FollowUntil([] { return TovakSDK::Onboarding->IsOnboardingComplete(); }, k_RideSeconds))
        << "stuck at step " << ActiveStep();
    EXPECT_TRUE(IsReached(GameStates::SecondIncomeCollected));
    EXPECT_EQ(train->MaxSpeed, Ride()->OriginalMaxSpeed());
    EXPECT_FALSE(Ride()->IsWaitingForIncomeCollection());
}

// Nothing of the ride is saved but its milestones, so after a quit the next first train takes the ride up again.
TEST_F(FirstRidePlayTest, QuittingOrDyingDuringTheRideStartsItAgainWithTheNextTrain) {
    Game();
    ABTestManager::IS_ACTIVE_FTUE_AB_T1.Force(true);
    // The quit falls on the way out. The second run must get beyond that, to the wait for the way
    // home, before the game is killed.
    ASSERT_TRUE(FollowUntil([] { return IsRiding() && Ride()->CurrentState().Is<ActiveFTUEMovingToSubstation>(); },
                            k_RideSeconds));
    Game().Restart();
    ABTestManager::IS_ACTIVE_FTUE_AB_T1.Force(true);
    ASSERT_TRUE(FollowUntil([] { return IsRiding() && Ride()->CurrentState().Is<ActiveFTUEWaitForTouchReturn>(); },
                            k_RideSeconds))
        << "the open stop lets the ride begin when the train first starts";

    Game().Kill();
    ABTestManager::IS_ACTIVE_FTUE_AB_T1.Force(true);
    ASSERT_TRUE(PlayUntil(IsGuidedRideOver, 2 * k_RideSeconds)) << "stuck at step " << ActiveStep();
}

TEST_F(FirstRidePlayTest, TheFasterFirstTrainAloneRunsWhenBothVariantsAreOn) {
    Game();
    ABTestManager::IS_ACTIVE_FTUE_AB_T1.Force(true);
    ABTestManager::IS_FUNNEL_FIX_AB_T1.Force(true);
    ASSERT_TRUE(FollowUntil([] { return Funnel() && Funnel()->IsActive(); }, k_RideSeconds));
    EXPECT_FALSE(Ride()->Train()) << "the hand-driven ride never gets the train";
    const std::vector<Ref<TownTrainV2>> trains = Scenes::Get().FindAll<TownTrainV2>();
    // With exactly one train in the scene, front() is surely the one the funnel has taken.
    ASSERT_EQ(trains.size(), 1u);
    const Ref<TownTrainV2> train = trains.front();
    EXPECT_EQ(train->MaxSpeed, 1.5f * Funnel()->OriginalMaxSpeed());

    ASSERT_TRUE(PlayUntil(IsGuidedRideOver, 2 * k_RideSeconds)) << "stuck at step " << ActiveStep();
    EXPECT_FALSE(Funnel()->IsActive());
    EXPECT_EQ(train->MaxSpeed, Funnel()->OriginalMaxSpeed());
}

} // namespace
