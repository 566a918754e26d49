/*
 * Plays the game from its launch into the town and checks the steps on the way: the splash waits
 * for the ads, store and cloud services, and then one scene switch leads on. Local services let a
 * test decide how each of them answers, and their journal of analytics events shows which steps
 * were taken and in what order. The later tests enter the town first, then restart the game or
 * switch scenes to see what the save and the loading panel do.
 */
#include "engine/ui/Image.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/progress/SessionManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/online/CloudDBManager.h"
#include "game/services/store/IAPManager.h"
#include "platform/Host.h"
#include "platform/services/local/LocalServices.h"
#include "support/GameTest.h"

namespace {

using namespace Tovak;
using ::testing::ElementsAre;

class StartUp : public Testing::GameTest {
protected:
    static double Coins() { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin); }
    static void SetCoins(double coins) { TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, coins); }

    std::vector<std::string> SplashEvents() {
        std::vector<std::string> names;
        // The order of the journal is kept, so the lists that the tests compare check the sequence
        // too.
        for (const Value& line : World().Host().StandIns().Journal.Read("analytics", "event")) {
            const std::string name = line.At("name").AsText();
            if (name.find("splash") != std::string::npos || name.starts_with("enter_game"))
                names.push_back(name);
        }
        return names;
    }
};

TEST_F(StartUp, ReadyServicesOpenTheGateOnceWithTheExperimentsLocked) {
    // The gate goes on in the frame in which the last of the three services is ready, with no wait of its own.
    int switches = 0;
    double switchedAt = -1;
    TovakSDK::ScreenManager->OnBeforeSwitchScene.Connect(TovakSDK::Instance(), [&] {
        ++switches;
        switchedAt = Time::Now();
        EXPECT_TRUE(TovakSDK::ABTest->IsLocked());
    });
    // Stays negative until all three services are ready, so the check below also fails if the gate
    // opened without them.
    double allReadyAt = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Notes only the first time that all three are ready; a later one would make the
            // measured delay look shorter.
            if (allReadyAt < 0 && TovakSDK::Ads->IsInitialized() && TovakSDK::IAP->IsInitialized() &&
                TovakSDK::CloudDB->IsFirebaseReady())
                allReadyAt = Time::Now();
            return switches > 0;
        },
        5));
    EXPECT_GE(allReadyAt, 0);
    EXPECT_LE(switchedAt - allReadyAt, 2 * k_FrameSeconds) << "ready at " << allReadyAt;
    // Running on gives a second switch the time to show itself.
    Run(8);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(Scenes::Get().CurrentIndex(), 1);
    EXPECT_THAT(SplashEvents(),
                ElementsAre("splash_ads_ready", "splash_iap_ready", "exit_splash", "enter_game", "enter_game_ready"));
}

TEST_F(StartUp, ASilentStoreHoldsTheSplashForFiveSeconds) {
    World().Host().StandIns().SetNextOutcome("store", "silent");
    Run(4.9);
    EXPECT_FALSE(TovakSDK::ScreenManager->IsSwitching());
    Run(0.2);
    EXPECT_TRUE(TovakSDK::ScreenManager->IsSwitching());
    EnterTown();
    // The store never answered, so splash_iap_ready is absent while the rest of the sequence is
    // unchanged.
    EXPECT_THAT(SplashEvents(), ElementsAre("splash_ads_ready", "exit_splash", "enter_game", "enter_game_ready"));
}

TEST_F(StartUp, TheFirstCoinsComeOnceAndAgainOnlyToAnEmptyPurse) {
    EnterTown();
    EXPECT_EQ(Coins(), 5);
    const std::string id = TovakSDK::UserID();

    // The purse must be empty, not merely low: 5 stays 5 and 0.5 stays 0.5, but 0 becomes 5 again.
    for (const auto [left, found] : {std::pair{5.0, 5.0}, {0.5, 0.5}, {0.0, 5.0}}) {
        SetCoins(left);
        RestartGame();
        EXPECT_EQ(Coins(), found);
    }
    EXPECT_EQ(id.size(), 36u);
    // The id was read before the three restarts, so it has to be kept and not made anew at each
    // start.
    EXPECT_EQ(TovakSDK::UserID(), id);
}

TEST_F(StartUp, TheTimeOfQuittingIsInTheSave) {
    EnterTown();
    RestartGame();
    EXPECT_NEAR(GameManager::Instance()->GetManager<SessionManager>()->GetElapsedTime().TotalSeconds(), Time::Now(),
                0.1);
}

TEST_F(StartUp, ASwitchCommitsFirstAndShowsItsBarForHalfASecond) {
    EnterTown();
    const Ref<GameManager> oldRoot = GameManager::Instance();
    const Ref<GameObject> panel = TovakSDK::ScreenManager->Object().Find("LoadingPanel");
    int arrivals = 0;
    // Adds 1 if the old root is gone when the event comes and 100 if it still lives, so a total of
    // 1 proves both that it was gone and that the event came once.
    TovakSDK::ScreenManager->OnAfterSwitchScene.Connect(panel, [&] { arrivals += oldRoot ? 100 : 1; });

    TovakSDK::DB->SetPayload("Souvenir", 7);
    TovakSDK::ScreenManager->SwitchScene(1);
    // No frame has run since the switch was requested, so SwitchScene itself must have written the
    // payload.
    EXPECT_THAT(TovakSDK::DB->SaveFileText().value(), ::testing::HasSubstr("Souvenir"));
    Run(0.5);
    EXPECT_TRUE(panel->IsActive());
    Run(1);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(arrivals, 1);
}

TEST_F(StartUp, ASwitchByNameStopsShortUntilTheLevelIsComplete) {
    EnterTown();
    const Ref<Image> bar =
        TovakSDK::ScreenManager->Object().Find("LoadingPanel/LoadingBar/Fill")->GetComponent<Image>();
    TovakSDK::ScreenManager->SwitchScene("dev/touch");
    Run(2);
    // The bar holds at nine tenths until the level reports that it is complete.
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.9f);
    TovakSDK::ScreenManager->LevelLoadComplete();
    Run(0.2);
    EXPECT_FALSE(TovakSDK::ScreenManager->IsSwitching());
}

TEST_F(StartUp, TheThirdOnboardingStepEarnsTheUpgradesButton) {
    EnterTown();
    for (const int step : {2, 3}) {
        GameManager::Instance()->OnOnboardingStepComplete(step);
        EXPECT_EQ(TovakSDK::GameData->IsGameStateActive(GameStates::SecondaryUpgradesUIUnlocked), step == 3);
    }
}

} // namespace
