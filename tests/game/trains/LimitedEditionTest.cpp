/*
 * Plays the limited-edition offer through scripted taps and waits, and checks the zone behind it
 * after each step. A run moves the zone from ready to active, to a reward that waits, to cooldown,
 * and back to ready. The tests read that state and its payload directly, while the scripts look
 * for the matching text on screen. Waits are chosen around the 40 s run and the 60 s cooldown, so
 * a change to either duration means new waits here.
 */
#include "engine/ui/Canvas.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/trains/core/PassengerTrainV2.h"
#include "game/trains/core/TrainStation.h"
#include "game/trains/limited_edition/LimitedEditionZone.h"
#include "game/trains/limited_edition/LimitedEditionZoneUI.h"
#include "support/PlayedGame.h"

namespace Testing {
namespace {

using namespace Tovak;
using States = LimitedEditionZone::States;

// The developer scene's town, built, with the offer ready. Its run lasts 40 s and its cooldown 60 s.
class LimitedEditionTest : public PlayedGame {
protected:
    LimitedEditionTest() {
        Options.Scene = "limited-edition";
        Play("grow\nwait 3");
    }

    // Looks the zone up on each call, so a test can go on using it after a scripted restart
    // without holding a reference from before.
    static Ref<LimitedEditionZone> Zone() {
        return TownTrainSystem::Current()->GetStationZoneFor(ServiceType::Service_Passenger_3).As<LimitedEditionZone>();
    }
    static double Coins() { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin); }
    bool IsOfferShown() const {
        return Zone()->Object().GetComponentInChildren<LimitedEditionZoneUI>()->IsActivatePanelShown();
    }
};

TEST_F(LimitedEditionTest, RunsTheTrainOfItsFirstStation) {
    const Ref<TrainStation> first = Zone()->GetFirstStation().As<TrainStation>();
    // Stops the test on a null train; otherwise two null references could compare equal below and
    // pass.
    ASSERT_TRUE(Zone()->Train());
    EXPECT_EQ(Zone()->Train(), first->AssignedTrain.As<PassengerTrainV2>());
    EXPECT_EQ(TownTrainSystem::Current()->LimitedEditionTrain, Zone()->Train());
}

TEST_F(LimitedEditionTest, AVideoBuysOneRunWhoseRewardIsPaidOnceThenCoolsDown) {
    EXPECT_EQ(Zone()->CurrentState(), States::FeatureReadyToActivate);
    Play("tap \"Ingress\"\nwait 1");
    EXPECT_TRUE(IsOfferShown());
    // Read while the offer is up, before the run. The same amount must later be the bubble's label
    // and the sum paid, so it has to stay fixed from offer to collection.
    const double reward = Zone()->CurrentPayload().RunReward;
    EXPECT_GT(reward, 0);
    Play("expect \"" + LargeNumberCalculator::FormatNumber(reward) + "\"");

    Play("tap \"RideVideo\"\nuntil \"IN PROGRESS\" 30");
    EXPECT_EQ(Zone()->CurrentState(), States::FeatureActive);
    EXPECT_FALSE(IsOfferShown());
    Play("expect \"IN PROGRESS\"");

    // The run ends, the train comes home, and the purple bubble waits for a tap.
    Play("wait 60");
    ASSERT_EQ(Zone()->CurrentState(), States::RewardYetToBeCollected);
    EXPECT_TRUE(Zone()->CurrentPayload().RewardAvailableButNotCollected);
    // Taken just before the tap, so the difference covers only the two seconds after it. The
    // comparison is almost exact, and any other income in that time would fail it.
    const double before = Coins();
    Play("tap \"" + LargeNumberCalculator::FormatNumber(reward) + "\"\nwait 2");
    EXPECT_DOUBLE_EQ(Coins() - before, reward);
    EXPECT_EQ(Zone()->CurrentState(), States::FeatureInCoolDown);
    EXPECT_FALSE(Zone()->CurrentPayload().RewardAvailableButNotCollected);
    Play("expect \"NEXT IN\"");

    // Nothing more is paid, and after the cooldown the offer is back.
    Play("wait 30");
    // About 32 s into the 60 s cooldown. The next wait brings it to about 64 s, just past the end.
    EXPECT_EQ(Zone()->CurrentState(), States::FeatureInCoolDown);
    Play("wait 32");
    EXPECT_EQ(Zone()->CurrentState(), States::FeatureReadyToActivate);
}

// The train serves its own customers all the while; only a run that a video started pays the reward.
TEST_F(LimitedEditionTest, ATrainThatParksWithoutAVideoEarnsNoReward) {
    // Longer than a whole 40 s run, so a run started by mistake would have ended and left its
    // reward.
    Play("wait 60");
    EXPECT_EQ(Zone()->CurrentState(), States::FeatureReadyToActivate);
    EXPECT_FALSE(Zone()->CurrentPayload().RewardAvailableButNotCollected);

    Play("tap \"Ingress\"\nwait 1\ntap \"RideVideo\"\nuntil \"IN PROGRESS\" 30\nwait 60");
    // The label is built before the tap, while the payload still holds the finished run's reward.
    // The 30 s that follow stay inside the cooldown, so the state would show it if a later arrival
    // of the train raised a second reward.
    Play("tap \"" + LargeNumberCalculator::FormatNumber(Zone()->CurrentPayload().RunReward) + "\"\nwait 30");
    EXPECT_EQ(Zone()->CurrentState(), States::FeatureInCoolDown);
}

TEST_F(LimitedEditionTest, AVideoClosedEarlyLeavesTheOfferReady) {
    // The ads service is told to cancel before the video is tapped, since the order decides how
    // that video ends. The wait then gives a wrongly started run time to show itself.
    Play("tap \"Ingress\"\nwait 1\nservice ads cancel\ntap \"RideVideo\"\nwait 30");
    EXPECT_EQ(Zone()->CurrentState(), States::FeatureReadyToActivate);
}

TEST_F(LimitedEditionTest, ARestartKeepsARunningRunAndAnUncollectedReward) {
    Play("tap \"Ingress\"\nwait 1\ntap \"RideVideo\"\nuntil \"IN PROGRESS\" 30\nrestart\nwait 3");
    EXPECT_EQ(Zone()->CurrentState(), States::FeatureActive);
    Play("expect \"IN PROGRESS\"");

    // Outlasts whatever the restart left of the 40 s run.
    Play("wait 60");
    ASSERT_EQ(Zone()->CurrentState(), States::RewardYetToBeCollected);
    // Kept from before the restart, to prove that the restored payload holds the same sum and not
    // a newly computed one.
    const double reward = Zone()->CurrentPayload().RunReward;
    Play("restart\nwait 3");
    EXPECT_EQ(Zone()->CurrentState(), States::RewardYetToBeCollected);
    EXPECT_DOUBLE_EQ(Zone()->CurrentPayload().RunReward, reward);
    Play("expect \"" + LargeNumberCalculator::FormatNumber(reward) + "\"");

    // Only about 5 s of the 60 s cooldown pass here, so a cooldown lost in the restart would show
    // as a ready offer.
    Play("tap \"" + LargeNumberCalculator::FormatNumber(reward) + "\"\nwait 2\nrestart\nwait 3");
    EXPECT_EQ(Zone()->CurrentState(), States::FeatureInCoolDown);
    Play("expect \"NEXT IN\"");
}

TEST(LimitedEditionTimeText, IsTwoDigitMinutesAndSeconds) {
    // 545 s is 9 × 60 + 5, hence 09:05, with both parts padded to two digits. A time already past,
    // such as -3, reads as zero and carries no minus sign.
    const std::pair<float, std::string_view> cases[] = {{545, "09:05"}, {75, "01:15"}, {0, "00:00"}, {-3, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(LimitedEditionTimeText(seconds), text) << seconds;
}

} // namespace
} // namespace Testing
