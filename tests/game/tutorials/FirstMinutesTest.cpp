/*
 * Plays a newcomer's first minutes with simulated taps and checks that the onboarding leads to
 * coins, upgrades, a second zone and the second era. The conditions are predicates that an
 * AutoPlayer evaluates until they hold or a limit in seconds runs out; an empty second argument
 * makes it merely follow the hand, while the default one plays on by itself. The interruption
 * suite steers the Driver directly up to a given second, restarts the game and then hands over to
 * an AutoPlayer.
 */
#include "GuideTest.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "platform/Json.h"
#include "playtest/Interpreter.h"
#include "playtest/autoplay/AutoPlayer.h"

using namespace Tovak;

namespace {

constexpr double k_FirstCoinsSeconds = 90;
constexpr double k_StartingCoins = 5;

// It speaks of the balance now, not of what was ever earned: 5 coins give false, 6 give true, and
// spending back to 5 gives false again. Without a currency manager the answer is false.
bool HasEarned() {
    return TovakSDK::Currency && TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin) > k_StartingCoins;
}

bool IsOnboarded() {
    return TovakSDK::Onboarding && TovakSDK::Onboarding->IsOnboardingComplete();
}

// A new player, who only taps through the narration and follows the hand.
class FirstMinutesTest : public Testing::GuideTest {
protected:
    FirstMinutesTest() { Options.ExtraFiles.erase(k_OnboardingFile); }

    bool FollowUntil(const std::function<bool()>& test, double limitSeconds) {
        return Playtest::AutoPlayer(Game(), {}).PlayUntil(test, limitSeconds);
    }
};

TEST_F(FirstMinutesTest, TheHandLeadsToTheFirstCoinsAndTheFirstUpgrades) {
    ASSERT_TRUE(FollowUntil(HasEarned, k_FirstCoinsSeconds)) << "stuck at step " << ActiveStep();
    for (const GameStates state :
         {GameStates::FirstTrainStationBuilt, GameStates::FirstRailLineStationBuilt, GameStates::FirstCustomerPickedUp})
        EXPECT_TRUE(TovakSDK::GameData->IsGameStateActive(state)) << EnumName(state);

    ASSERT_TRUE(FollowUntil(IsOnboarded, k_FirstCoinsSeconds)) << "stuck at step " << ActiveStep();
    Game().Wait(1);
    EXPECT_GE(Playtest::ZoneLevels().at("P1"), 3);
    EXPECT_FALSE(Pointer()->HandPoint());
    EXPECT_FALSE(Playtest::IsTextVisible("Hold"));
}

TEST_F(FirstMinutesTest, LookTellsWhereTheHandPointsAndAutoplayWhenItIsLate) {
    Playtest::Interpreter interpreter(Game());
    ASSERT_TRUE(FollowUntil([] { return TovakSDK::Onboarding && ActiveStep() == 1; }, 20));
    Game().Wait(1);
    const Platform::Value hint = interpreter.Run("look").value().At("hint");
    // The hint's coordinates go straight into a tap, so step 2 is reached only if both commands
    // count pixels alike.
    Play(fmt::format("tap {} {}\nwait 2", hint.At("x").AsReal(), hint.At("y").AsReal()));
    EXPECT_EQ(ActiveStep(), 2);

    const Platform::Value answer = interpreter.Run("autoplay 2 1").value();
    EXPECT_FALSE(answer.At("ok").AsBool());
    EXPECT_NEAR(answer.At("minutes").At("1").AsReal(), 1, 0.1);
}

TEST_F(FirstMinutesTest, TheScriptedPlayerGoesOnToBuildASecondZone) {
    Playtest::AutoPlayer player(Game());
    player.Play(12 * 60);
    EXPECT_GE(Playtest::ZoneLevels().size(), 2u);
    EXPECT_LT(player.LongestLull(), 120);
}

// With the real onboarding and no purchases or videos, the first era lasts between 20 and 45 minutes, with something to
// buy or claim at least every two minutes, and the investment of the second era is taken.
TEST_F(FirstMinutesTest, TheScriptedPlayerLeavesTheFirstEraInTime) {
    Playtest::Interpreter interpreter(Game());
    const Platform::Value answer = interpreter.Run("autoplay 2 45").value();
    ASSERT_TRUE(answer.At("ok").AsBool()) << Platform::WriteJson(answer);
    // Only the lower bound stands here; the 45 minutes are the limit in the command, and passing
    // it would already have shown as a false ok.
    EXPECT_GE(answer.At("minutes").At("1").AsReal(), 20);
    EXPECT_LT(answer.At("longest_lull").AsReal(), 120);
    ASSERT_TRUE(interpreter.Run("autoplay for 1").value().At("ok").AsBool());
    EXPECT_FALSE(TownTrainSystem::Current()->ActiveServices().IsEmpty()) << "the investment builds the first zone";
}

// The parameter picks every fourth second, so that the runs can go side by side.
class InterruptedFirstMinutes : public testing::TestWithParam<int> {
protected:
    // Must match the number of suite parameters. Parameter 1 takes seconds 1, 5, ..., 53 and
    // parameter 4 takes 4, 8, ..., 56, so each second from 1 to 56 is tried once.
    static constexpr int k_Stride = 4;
    static constexpr int k_LastSecond = 56;

    // Unlike the scripted player, this one stops on the very second.
    static void FollowFor(Playtest::Driver& game, int seconds) {
        while (game.SecondsPlayed() < seconds) {
            if (const std::optional<Vec2> hint = Playtest::HintPixel())
                game.Tap(*hint);
            else if (TovakSDK::Narration && TovakSDK::Narration->IsNarrating())
                game.Tap(Vec2(270, 400));
            // The last wait is cut short: at 4.9 of 5 seconds it is 0.1, not 0.3.
            game.Wait(std::min(0.3, seconds - game.SecondsPlayed()));
        }
    }
};

TEST_P(InterruptedFirstMinutes, QuittingAtAnySecondStillLeadsToCoinsAndToTheEnd) {
    for (int second = GetParam(); second <= k_LastSecond; second += k_Stride) {
        Playtest::Driver game({});
        FollowFor(game, second);
        game.Restart();
        Playtest::AutoPlayer player(game, {});
        // Either condition will do, since coins may have been spent again by the time the
        // onboarding ends. The next check has 90 seconds of its own.
        EXPECT_TRUE(player.PlayUntil([] { return HasEarned() || IsOnboarded(); }, k_FirstCoinsSeconds)) << second;
        EXPECT_TRUE(player.PlayUntil(IsOnboarded, k_FirstCoinsSeconds)) << second;
    }
}

INSTANTIATE_TEST_SUITE_P(Seconds, InterruptedFirstMinutes, testing::Values(1, 2, 3, 4));

} // namespace
