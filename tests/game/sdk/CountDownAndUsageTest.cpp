/*
 * Drives countdowns, timed features and usage caps through simulated time and checks what the
 * waiting object is told. StartTown spawns the managers and wakes them, so a test calls it before
 * it touches CountDowns or Timed, and again after a RestartSdk if it needs them. A Waiter stands
 * in as the user: it counts the ends, keeps the seconds last reported and runs one callback at an
 * end. The usage caps are reached through TovakSDK::Usage and need no town.
 */
#include "engine/ui/Label.h"
#include "game/sdk/support/Constants.h"
#include "game/sdk/time/CountDownUI.h"
#include "game/sdk/time/Features.h"
#include "game/sdk/time/UsageManager.h"
#include "support/SdkTest.h"

namespace {

using namespace Tovak;
using Feature = UsageManager::Feature;

class Waiter : public Component, public ICountDownUser, public ITimerUser {
public:
    void OnCountDownEnd(const std::string& key) override { OnTimerEnd(key); }
    void OnTimerUpdate(const std::string&, TimeSpan remaining) override { SecondsLeft = remaining.TotalSeconds(); }
    void OnTimerEnd(const std::string&) override {
        ++Ends;
        // The callback is taken out before it runs, so it fires at the first end alone; a later
        // end calls an empty Action.
        std::exchange(AtEnd, {})();
    }

    int Ends = 0;
    double SecondsLeft = 0;
    Action AtEnd;
};

class Waiting : public Testing::SdkTest {
protected:
    static Ref<Waiter> NewWaiter() { return GameObject::Create("waiter")->AddComponent<Waiter>(); }
    static int UsesLeft(Feature feature) { return TovakSDK::Usage->GetUsageCountLeftFor(feature); }

    void StartTown() {
        const Ref<GameObject> town = Spawn(R"(
template: templates/managers/countdowns
components:
  Features: {m_CountDownManager: ., m_FeatureConfigDict: {LimitedEditionTrain: {RunTimeInSeconds: 10}}})");
        for (const Ref<IManager>& manager : town->GetComponents<IManager>())
            manager->OnAwake();
        CountDowns = town->GetComponent<CountDownManager>();
        Timed = town->GetComponent<Features>();
    }

    Ref<CountDownManager> CountDowns;
    Ref<Features> Timed;
};

TEST_F(Waiting, ACountDownShowsItsTimeAndGivesItsWidgetBack) {
    StartTown();
    const Ref<Waiter> user = NewWaiter();
    const Ref<CountDownUI> widget = CountDowns->PlayCountDownWithUI(
        "Field", {.Position = {1, 0, 2}, .CountDownForSeconds = 75, .CountDownUser = user});
    const Ref<Label> time = widget->Object().GetComponentInChildren<Label>();
    EXPECT_EQ(time->Text(), "01:15");
    EXPECT_EQ(widget->Object().Position(), Vec3(1, 4, 2));
    // With 0.2 seconds left the label already reads 00:00, yet the user must not have been told: a
    // zero on show is not the end.
    Run(74.8);
    EXPECT_EQ(time->Text(), "00:00");
    EXPECT_EQ(user->Ends, 0);
    Run(2);
    EXPECT_EQ(user->Ends, 1);
    EXPECT_FALSE(CountDowns->IsCountDownActive("Field"));
    EXPECT_FALSE(widget->Object().IsActive());
}

TEST_F(Waiting, ACountDownCanBeRestartedFromItsEndAndPausedOrTerminatedSilently) {
    StartTown();
    const Ref<Waiter> user = NewWaiter();
    // The key still counts as active during the end call, so the callback updates that entry. The
    // null user does not replace the first one: the second end of "Again" still reaches it, which
    // makes the 2 Ends.
    user->AtEnd = {user, [&] {
                       EXPECT_TRUE(CountDowns->IsCountDownActive("Again"));
                       CountDowns->PlayCountDownByCreateOrUpdate("Again", {1, nullptr});
                   }};
    for (const std::string_view key : {"Again", "Paused", "Terminated"})
        CountDowns->PlayCountDownWithoutUI(key, {1, user});
    CountDowns->PauseCountDown("Paused");
    CountDowns->TerminateCountdown("Terminated");
    Run(5);
    EXPECT_EQ(user->Ends, 2);
    EXPECT_TRUE(CountDowns->IsCountDownActive("Paused"));
}

TEST_F(Waiting, ATimedFeatureStartsOverAfterARestartUnlessItsTimeIsUp) {
    constexpr FeatureType train = FeatureType::LimitedEditionTrain;
    StartTown();
    Timed->Activate(train);
    Run(4);
    RestartSdk();
    StartTown();
    // 4 + 9 = 13 seconds exceed the run time of 10, so a feature still active here shows that the
    // restart began its time anew. 9 + 2 = 11 then ends it, and that end survives the next
    // restart.
    Run(9);
    EXPECT_TRUE(Timed->IsFeatureActive(train));
    Run(2);
    EXPECT_FALSE(Timed->IsFeatureActive(train));
    RestartSdk();
    StartTown();
    EXPECT_FALSE(Timed->IsFeatureActive(train));
}

TEST_F(Waiting, AUsageCapHoldsAcrossRestartsUntilItsWindowEnds) {
    EXPECT_FALSE(TovakSDK::Usage->IsUsageAllowed(Feature::Unknown));
    for (int left = 5; left > 0; --left) {
        EXPECT_EQ(UsesLeft(Feature::FreeChestRV), left);
        TovakSDK::Usage->IncrementUsageCountFor(Feature::FreeChestRV);
    }
    Away(24 * 3600 - 10);
    RestartSdk();
    const Ref<Waiter> widget = NewWaiter();
    // The uses must be back before the end is reported, since a widget reads the count from inside
    // this call.
    widget->AtEnd = {widget, [] { EXPECT_EQ(UsesLeft(Feature::FreeChestRV), 5); }};
    TovakSDK::Usage->RegisterITimerUserForFeature(Feature::FreeChestRV, widget);
    Run(5);
    EXPECT_EQ(UsesLeft(Feature::FreeChestRV), 0);
    EXPECT_NEAR(widget->SecondsLeft, 5, 0.6);
    Run(6);
    EXPECT_EQ(widget->Ends, 1);
}

TEST_F(Waiting, TimeAwayCountsTowardTheWaitThatIsShown) {
    const Ref<Waiter> widget = NewWaiter();
    TovakSDK::Usage->RegisterITimerUserForFeature(Feature::FreeGemsDaily, widget);
    TovakSDK::Usage->IncrementUsageCountFor(Feature::FreeGemsDaily);
    Away(23 * 3600);
    Run(1);
    // The wait was already registered for when the use was spent, so 23 hours away leave one hour
    // of a day.
    EXPECT_NEAR(widget->SecondsLeft, 3600, 2);
    Away(2 * 3600);
    Run(1);
    EXPECT_EQ(widget->Ends, 1);
    EXPECT_EQ(UsesLeft(Feature::FreeGemsDaily), 1);
}

TEST(Constants, LoopNumbersAndShortenAmounts) {
    // The range 5 to 10 has six numbers: 11 is the first past its end and 17 is one round later,
    // so both give 5.
    EXPECT_EQ(Constants::GetLoopingNumber(11, 10, 5), 5);
    EXPECT_EQ(Constants::GetLoopingNumber(17, 10, 5), 5);
    EXPECT_EQ(Constants::GetCointCountAsString(999), "999");
    // The decimals are cut, not rounded: 1.299 thousand shows as 1.2K, never more than the player
    // has.
    EXPECT_EQ(Constants::GetCointCountAsString(1299), "1.2K");
    EXPECT_EQ(Constants::GetCointCountAsString(1'500'000), "1.5M");
}

} // namespace
