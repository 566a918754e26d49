/*
 * Tests rewarded videos, interstitials and the button that offers a video, against a local ad
 * service whose next outcome can be set. Callbacks append their names to a shared list of calls,
 * so the tests check order as well as number. Simulated time is run forward to let loads, videos
 * and retry waits pass. The button tests build on the same helpers and add the free use, the
 * ticket and the bypass that can stand in for a video.
 */
#include "engine/ui/Button.h"
#include "game/sdk/DBManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/RVButton.h"
#include "support/ServicesTest.h"

namespace Tovak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ads : public Testing::ServicesTest {
protected:
    void WaitForVideo() {
        ASSERT_TRUE(RunUntil([] { return TovakSDK::Ads->IsRVAvailable(); }, 100));
    }
    void WatchVideo() {
        WaitForVideo();
        TovakSDK::Ads->ShowRVIfAvailable(PlacementId::Investor, Note("closed"), Note("rewarded"), Note("opened"));
        // Long enough for the video to open, pay its reward and close, so callers can check the
        // calls straight away.
        Run(3.3);
    }
};

TEST_F(Ads, AWatchedVideoIsCountedAndReportedAndAnnouncesEachMilestoneOnce) {
    // Stored before the restart that loads it: the first video makes 13 watches and announces two
    // milestones. The second, after another restart, makes 14 and announces none.
    TovakSDK::DB->SetPayload(AdsManager::PayloadKey, Value::Map({{"LifetimeAdWatches", 12}}));
    RestartSdk();
    const Testing::EventRecorder events(
        {TovakEvent::Ads::AdWatchStarted, TovakEvent::Ads::AdWatched, TovakEvent::Ads::AdWatchMilestoneReached});
    WatchVideo();
    EXPECT_THAT(Calls, ElementsAre("opened", "rewarded", "closed"));
    EXPECT_THAT(events.Heard, ElementsAre("Ads.AdWatchStarted", "Ads.AdWatched", "Ads.AdWatchMilestoneReached",
                                          "Ads.AdWatchMilestoneReached"));
    EXPECT_THAT(Journal("gameplay", "ad-shown", "placement"), ElementsAre("Investor"));
    EXPECT_EQ(Journal("attribution", "ad-impression", "json").size(), 1u);

    RestartSdk();
    const Testing::EventRecorder milestones({TovakEvent::Ads::AdWatchMilestoneReached});
    WatchVideo();
    EXPECT_EQ(TovakSDK::Ads->GetLifetimeAdWatches(), 14);
    EXPECT_THAT(milestones.Heard, IsEmpty());
}

TEST_F(Ads, FailedLoadsWaitLongerEachTimeUntilOneSucceeds) {
    const auto loads = [this] { return StandIns().Journal.Read("ads", "load").size(); };
    // Must be called just after a load has begun, since it counts the load time and then the wait.
    // For 2 seconds, no new load may start until 1.7 seconds after the failure, and one must start
    // by 2.3.
    const auto expectRetryAfter = [&](double seconds) {
        const std::size_t before = loads();
        StandIns().SetNextOutcome("ads", "fail");
        Run(Platform::LocalAds::k_LoadSeconds + seconds - 0.3);
        EXPECT_EQ(loads(), before) << seconds;
        EXPECT_TRUE(RunUntil([&] { return loads() > before; }, 0.6)) << seconds;
    };
    // Stops as soon as the first load is under way, while its outcome can still be set to fail.
    ASSERT_TRUE(RunUntil([&] { return loads() == 1; }, 1));
    // The wait doubles with each failure and stays at 64 seconds once it gets there.
    for (const double seconds : {2, 4, 8, 16, 32, 64, 64})
        expectRetryAfter(seconds);
    WatchVideo();
    // A video that loaded resets the wait: the next retry comes about 2 seconds after a failure,
    // not 64.
    expectRetryAfter(1.9);
}

TEST_F(Ads, InterstitialsPlayOnlyInTheirExperimentAndAreNotCounted) {
    for (const bool isInExperiment : {false, true}) {
        RestartSdk();
        ABTestManager::IS_INTERSTITIALS_AB_T1.Force(isInExperiment);
        Run(1);
        EXPECT_EQ(TovakSDK::Ads->IsInterstitialAvailable(), isInExperiment);
        // Asked for in both rounds, but Calls ends with a single opened and closed pair, so the
        // round outside the experiment ran neither callback.
        TovakSDK::Ads->ShowInterstitialIfAvailable(PlacementId::ISDefault, Note("closed"), Note("opened"));
        Run(4);
    }
    EXPECT_THAT(Calls, ElementsAre("opened", "closed"));
    EXPECT_THAT(Journal("gameplay", "ad-shown", "kind"), ElementsAre("interstitial"));
    EXPECT_EQ(TovakSDK::Ads->GetLifetimeAdWatches(), 0);
}

class VideoButton : public Ads {
protected:
    // Video is declared further down, yet it is ready here because members are initialised before
    // the constructor's body runs.
    VideoButton() {
        Video->AddOnRVRewardedListener(Note("rewarded"));
        Video->AddOnRVClosedListener({&Owner, [this](bool wasPaid) { Calls.push_back(wasPaid ? "paid" : "unpaid"); }});
    }
    Button& Widget() const { return *Video->GetComponent<Button>(); }

    const Ref<RVButton> Video =
        Spawn("{template: ui/video-button, with: {placement: FreeCash}}")->GetComponent<RVButton>();
};

TEST_F(VideoButton, ARewardAfterTheCloseIsPaidOnce) {
    // After a cancelled video the button waits a moment for a late reward. At 0.3 seconds it has
    // not yet reported the close, so the player hears just the paid one. At 0.8 it has already
    // reported unpaid, and the reward then brings a second, paid close.
    const std::pair<double, std::vector<std::string>> cases[] = {{0.3, {"rewarded", "paid"}},
                                                                 {0.8, {"unpaid", "rewarded", "paid"}}};
    for (const auto& [delay, expected] : cases) {
        Calls.clear();
        WaitForVideo();
        StandIns().SetNextOutcome("ads", "cancel");
        Widget().Click();
        Run(delay);
        TovakSDK::Ads->OnRVRewardedCallback();
        // A repeated reward for the same video must not pay again.
        TovakSDK::Ads->OnRVRewardedCallback();
        Run(1);
        EXPECT_EQ(Calls, expected);
    }
}

TEST_F(VideoButton, WithoutAVideoAFreeUseComesBeforeATicket) {
    // The load never answers, so no video becomes available during this test.
    StandIns().SetNextOutcome("ads", "silent");
    Run(1);
    EXPECT_FALSE(Video->IsInteractable());
    EXPECT_FALSE(Widget().IsInteractable());

    std::vector<bool> readiness;
    Video->OnRVButtonReadyStateChanged.Connect(&Owner, [&](bool isReady) { readiness.push_back(isReady); });
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::SkipIt, 1);
    Video->SetIsNextRVFree(true);
    // The first click spends the free use and leaves the ticket at 1; the second spends the
    // ticket.
    for (const double ticketsLeft : {1, 0}) {
        EXPECT_TRUE(Widget().IsInteractable());
        Widget().Click();
        EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::SkipIt), ticketsLeft);
    }
    EXPECT_THAT(Calls, ElementsAre("rewarded", "paid", "rewarded", "paid"));
    // Readiness is signalled on a change alone: once when the button becomes usable, and once when
    // the ticket is gone, with nothing between the clicks.
    EXPECT_THAT(readiness, ElementsAre(true, false));
    EXPECT_FALSE(Widget().IsInteractable());

    // An infinite count does not pass for a ticket, so the button stays disabled and signals
    // nothing.
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::SkipIt, std::numeric_limits<double>::infinity());
    EXPECT_FALSE(Widget().IsInteractable());
    EXPECT_THAT(readiness, ElementsAre(true, false));
}

TEST_F(VideoButton, ABypassReplacesTheWholeClick) {
    WaitForVideo();
    Video->AddOnRVBtnClicked(Note("clicked"));
    Video->ByPassClick(Note("bypass"));
    Widget().Click();
    // Leaves time for a video to play through, so that a reward or close would show up in Calls if
    // the click had started one.
    Run(4);
    EXPECT_THAT(Calls, ElementsAre("bypass"));
}

} // namespace
} // namespace Tovak
