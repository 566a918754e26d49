/*
 * Plays short onboarding lists in the first town and checks when a step begins, when it ends and
 * what a restart remembers. The lists are put together from text, mostly dialogue steps that one
 * tap dismisses. The tests then change coins, game states or transactions and watch the active
 * step, the narrator and the pointing hand.
 */
#include "GuideTest.h"
#include "game/sdk/events/Transaction.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/TownManager.h"
#include "game/town/economy/ZoneUpgradeHandler.h"
#include "game/town/stations/StationManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/town/zones/UIBasedUnlocker.h"
#include "playtest/autoplay/AutoPlayer.h"

using namespace Tovak;

namespace {

// Doubled braces come out as single ones, and the trailing comma lets calls be joined with +. For
// example, "DeltaWaitTime: 2" gives {base: templates/onboarding/dialogue, with: {lines: [Hold]},
// DeltaWaitTime: 2}, as one list item.
std::string Dialogue(std::string_view fields = "") {
    return fmt::format("{{base: templates/onboarding/dialogue, with: {{lines: [Hold]}}, {}}},", fields);
}

class OnboardingTest : public Testing::GuideTest {
protected:
    void DismissDialogue() {
        ASSERT_TRUE(Game().WaitUntil(IsNarrating, 3));
        // Half a second lets the short line finish typing, so that the tap closes the box instead
        // of completing the line.
        Game().Wait(0.5);
        TapAnywhere();
        Game().Wait(0.3);
    }

    void Restart() {
        Game().Restart();
        EnterTown();
    }

    static void SetCoins(double coins) { TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, coins); }

    static int BuildButtons() {
        int shown = 0;
        for (const auto& button : GameManager::Instance()->Object().GetComponentsInChildren<UIBasedUnlocker>())
            shown += button->Object().IsActive() ? 1 : 0;
        return shown;
    }

    static Ref<IStation> FirstPlatform() {
        return TovakSDK::Town->StationManager()->GetStationFromID(IStation::k_FirstPlatformId);
    }
};

TEST_F(OnboardingTest, ARestartResumesBehindTheLastStepThatSaved) {
    const std::string slow = "DeltaWaitTime: 2";
    EnterTownWith(Dialogue("SaveOnCompletion: true") + Dialogue(slow) + Dialogue(slow));
    DismissDialogue();
    DismissDialogue();
    EXPECT_EQ(ActiveStep(), 2);
    Restart();
    // Steps 0 and 1 had both ended, but only step 0 saves, so the restart returns to step 1.
    EXPECT_EQ(ActiveStep(), 1);

    DismissDialogue();
    DismissDialogue();
    Restart();
    // The end of the whole list is remembered too, although its last two steps do not ask to be
    // saved.
    EXPECT_TRUE(TovakSDK::Onboarding->IsOnboardingComplete());
    EXPECT_FALSE(Game().WaitUntil(IsNarrating, 3));
}

TEST_F(OnboardingTest, ARestartBeforeTheFirstLineBuildsTheStepOnce) {
    // The second step stays silent for a minute, so lines heard after the first dismissal could
    // only come from a first step that was built twice.
    EnterTownWith(Dialogue() + Dialogue("DeltaWaitTime: 60"));
    Restart();
    DismissDialogue();
    EXPECT_FALSE(IsNarrating());
    EXPECT_EQ(ActiveStep(), 1);
}

TEST_F(OnboardingTest, AHintThatNeedsCoinsComesAndGoesWithThem) {
    EnterTownWith("{base: templates/onboarding/zone, with: {kind: ZoneUnlock}, WaitForCondition: true, "
                  "OnboardingConditionCheckType: COIN_CURRENCY_CHECK, CoinsRequired: 100}");
    // One coin short shows no hand, exactly 100 shows it, 60 takes it away and 150 brings it back.
    for (const double coins : {99, 100, 60, 150}) {
        SetCoins(coins);
        Game().Wait(1);
        EXPECT_EQ(Pointer()->HandPoint().has_value(), coins >= 100) << coins;
    }
}

TEST_F(OnboardingTest, ACoinConditionThatComesBackWhileTheLinesAreSpokenSpeaksThemOnce) {
    EnterTownWith(Dialogue("WaitForCondition: true, OnboardingConditionCheckType: COIN_CURRENCY_CHECK, "
                           "CoinsRequired: 100") +
                  Dialogue("DeltaWaitTime: 60"));
    // The condition is met three times, at 100, 100 and 120, with no tap in between, so the first
    // lines are still up each time it comes back.
    for (const double coins : {100, 10, 100, 5, 120}) {
        SetCoins(coins);
        Game().Wait(0.5);
    }
    DismissDialogue();
    EXPECT_EQ(ActiveStep(), 1);
    EXPECT_FALSE(Game().WaitUntil(IsNarrating, 3)) << "the first step's lines were asked for again";
}

// The end of the first step offers the first zone for building, and the end of the fourth earns the upgrades button.
TEST_F(OnboardingTest, TheTownAndTheMenuHearWhichStepHasEnded) {
    // The fifth step is there so that the onboarding is still running when the fourth has ended.
    EnterTownWith(Dialogue() + Dialogue() + Dialogue() + Dialogue() + Dialogue());
    EXPECT_EQ(BuildButtons(), 0);
    DismissDialogue();
    EXPECT_EQ(BuildButtons(), 1);

    for (int step = 1; step <= 3; ++step) {
        // Looked at before each tap, so the last look comes when three steps have ended and the
        // button must still be missing.
        EXPECT_FALSE(TovakSDK::GameData->IsGameStateActive(GameStates::SecondaryUpgradesUIUnlocked)) << step;
        DismissDialogue();
    }
    EXPECT_EQ(ActiveStep(), 4);
    EXPECT_TRUE(TovakSDK::GameData->IsGameStateActive(GameStates::SecondaryUpgradesUIUnlocked));
}

TEST_F(OnboardingTest, AnyTransactionHidesTheHandButTheStepGoesOn) {
    EnterTownWith("{base: templates/onboarding/zone, with: {kind: ZoneUnlock}}," + Dialogue());
    ASSERT_TRUE(Game().WaitUntil([] { return Pointer()->HandPoint().has_value(); }, 3));
    // Only the event is raised and no zone is unlocked, so the step cannot end. The hand must be
    // gone at once, as no frame runs before the check.
    TransactionEvent::Raise(Transaction::Type::UnlockInitiated, Transaction::Data::UnlockInitiated());
    EXPECT_FALSE(Pointer()->HandPoint());

    // The real unlock is what ends the step.
    FirstPlatform()->AssociatedZone->ZoneUpgradeHandler->Unlock();
    EXPECT_TRUE(Game().WaitUntil([] { return ActiveStep() == 1; }, 1));
}

TEST_F(OnboardingTest, AMilestoneIsReportedAfterTwoSecondsOrPolledAtOnce) {
    const std::string waits = "WaitForCondition: true, OnboardingConditionCheckType: ";
    const std::string reported =
        Dialogue(waits + "GAME_STATE_CHECK, GameStateCheckerConfig: {GameState: FreeCashAvailable}");
    EnterTownWith(reported + reported + Dialogue(waits + "WAIT_FOR_GAME_STATE, GameStateRequired: FirstZoneAutomated"));
    EXPECT_FALSE(Game().WaitUntil(IsNarrating, 5));

    // The second step finds the milestone reached already.
    TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FreeCashAvailable);
    for (int step = 0; step < 2; ++step) {
        // The closing wait of the previous dismissal already takes 0.3 seconds of the second
        // step's delay: 0.3 + 1.6 = 1.9, just short of the two seconds.
        EXPECT_FALSE(Game().WaitUntil(IsNarrating, 1.6));
        DismissDialogue();
    }

    EXPECT_FALSE(Game().WaitUntil(IsNarrating, 3));
    TovakSDK::GameData->SetGameStateSilent(GameStates::FirstZoneAutomated);
    // Far less than the two seconds above, so this step must have noticed the state by polling.
    EXPECT_TRUE(Game().WaitUntil(IsNarrating, 0.2));
}

TEST_F(OnboardingTest, AStepThatIsCompleteAtOnceLeavesNoHandBehind) {
    const std::string unlock = "{base: templates/onboarding/zone, with: {kind: ZoneUnlock}},";
    // The two unlock steps are identical, so the unlock that ends the first leaves nothing for the
    // second to wait for.
    EnterTownWith(Dialogue() + unlock + unlock);
    Playtest::AutoPlayer player(Game(), {});
    // The list has steps 0 to 2, so 3 means that all of them have ended.
    ASSERT_TRUE(player.PlayUntil([] { return ActiveStep() == 3; }, 20));
    // Gives a hand that was asked for late the time to show up.
    Game().Wait(2);
    EXPECT_FALSE(Pointer()->HandPoint());
}

TEST_F(OnboardingTest, AMapStepWaitsForTheJourneyAndThenPointsAtTheMapButton) {
    const auto map = [](std::string_view fields) {
        return fmt::format("{{type: OBSagaMapDataSO, SagaMapStepConfig: {{{}}}}},", fields);
    };
    EnterTownWith(map("ClickItem: TimeTravelBtn") + map("ClickItem: IngressButton"));
    Game().Wait(2);
    // A transaction of another kind must not pass for the journey: the step stays at 0 until the
    // city upgrade below.
    TransactionEvent::Raise(Transaction::Type::UnlockInitiated, Transaction::Data::UnlockInitiated());
    Game().Wait(1);
    EXPECT_EQ(ActiveStep(), 0);
    EXPECT_FALSE(Pointer()->HandPoint()) << "the first map's buttons are not in this town";

    TransactionEvent::Raise(Transaction::Type::CityUpgraded, Transaction::Data::CityUpgraded());
    Game().Wait(1);
    EXPECT_EQ(ActiveStep(), 1);
    EXPECT_TRUE(Pointer()->HandPoint());
    Game().Wait(3);
    EXPECT_EQ(ActiveStep(), 1) << "this town has no first map to open";
}

} // namespace
