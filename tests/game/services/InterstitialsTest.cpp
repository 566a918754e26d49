/*
 * Plays the town in simulated time and checks when interstitials come, what stops them and what
 * they pay. Most of the pacing tests start in the experiment, wait out the cooldown, answer the
 * one-time choice, and then follow the countdown, the ad, the reward panel and the next cooldown.
 * They judge by the pacing's current state, its deadline, and the ad journal, which counts what
 * was really displayed. The last group spawns the reward UI without a town, with fixed gem
 * amounts, to check the countdown, the rolling strip and the payment on their own.
 */
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/InterstitialFrequencyManager.h"
#include "game/services/ads/InterstitialRewardUI.h"
#include "game/services/store/IAPManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "platform/Host.h"
#include "platform/services/local/LocalServices.h"
#include "playtest/GrownTown.h"
#include "support/PlayedGame.h"
#include "support/SdkTest.h"

namespace Tovak {
namespace {

using Bindings::Currency;
using Cooldown = InterstitialFrequencyManagerInCooldown;
using Delivery = InterstitialFrequencyManagerDeliverAd;
using Idle = InterstitialFrequencyManagerIdle;
using Offering = InterstitialFrequencyManagerOfferingNoAdsChoice;

// Seconds from one deadline to the next, measured while the game is in the foreground.
constexpr double k_Cooldown = 300;

// A town in the experiment, with the feature unlocked as the era's table would.
class Interstitials : public Testing::PlayedGame {
protected:
    // The flag is forced before the town is entered. The feature is unlocked even when the flag is
    // false, so a test outside the experiment shows that the flag alone keeps the pacing from
    // starting.
    void Start(bool isInExperiment = true) {
        Game();
        ABTestManager::IS_INTERSTITIALS_AB_T1.Force(isInExperiment);
        EnterTown();
        TovakSDK::Features->ManualUnlock(FeatureID::Interstitials, true);
    }
    // Forces the flag again but does not repeat the manual unlock, although the first test expects
    // a running cooldown right after it.
    void Restart() {
        Game().Restart();
        ABTestManager::IS_INTERSTITIALS_AB_T1.Force(true);
        EnterTown();
    }

    // Looked up on each call and not kept in the fixture, so no test holds on to the pacing of the
    // run before a Restart.
    static Ref<InterstitialFrequencyManager> Pacing() { return TovakSDK::Ads->InterstitialFrequencyManager(); }
    static Ref<InterstitialRewardUI> RewardUI() { return Pacing()->RewardUI(); }
    template <class State>
    static bool IsIn() {
        return Pacing()->CurrentState().Is<State>();
    }
    // Turns negative once the deadline has passed.
    static double SecondsToDeadline() { return (Pacing()->NextAdDeliveryTime - DateTime::Now()).TotalSeconds(); }

    Platform::LocalServices& StandIns() { return Game().World().Host().StandIns(); }
    // False during a rewarded video too, since the kind of the ad is compared and not just its
    // presence.
    bool IsInterstitialPlaying() {
        const auto ad = StandIns().Ads.Playing();
        return ad && ad->Kind == Platform::AdKind::Interstitial;
    }
    // Counts journal lines, not game state, so the count runs on across Restart: the first test
    // reads 1 before it and 2 after the second ad. Rewarded videos have another format and are
    // left out.
    std::size_t InterstitialsShown() {
        return std::ranges::count_if(StandIns().Journal.Read("ads", "displayed"), [](const Platform::Value& line) {
            return line.At("format").AsText() == "INTERSTITIAL";
        });
    }

    // Lets the cooldown run out, and says yes to ads when the choice comes.
    void ReachTheDeadline() {
        // The extra tenth of a second puts the clock just past the deadline. On return the
        // countdown may not be up yet, so callers wait another second before they look for it.
        Game().Wait(SecondsToDeadline() + 0.1);
        if (IsIn<Offering>())
            Play("until \"Keep the ads\" 2\ntap WatchAds");
    }

    // BuyProduct opens the purchase and Store.Buy() accepts it on the store's side, with a short
    // wait after each for the answer to arrive. A failed ASSERT leaves only this helper, not the
    // test that called it.
    void BuyNoAds(IAPProduct product = IAPProduct::NO_ADS_LITE) {
        TovakSDK::IAP->BuyProduct(product, {});
        Game().Wait(0.2);
        StandIns().Store.Buy();
        Game().Wait(0.2);
        ASSERT_TRUE(TovakSDK::IAP->IS_NO_ADS_ACQUIRED);
    }

    // Returns half a second after the video has ended, so what its end sets off can be checked at
    // once.
    void WatchVideo() {
        ASSERT_TRUE(Game().WaitUntil([] { return TovakSDK::Ads->IsRVAvailable(); }, 5));
        TovakSDK::Ads->ShowRVIfAvailable(PlacementId::FreeCash, {}, {});
        Game().Wait(Platform::LocalAds::k_AdSeconds + 0.5);
    }
};

TEST_F(Interstitials, TheFirstDeadlineOffersNoAdsAndLaterOnesCountDownShowTheAdAndPayOnce) {
    Start();
    ASSERT_TRUE(IsIn<Cooldown>());
    EXPECT_NEAR(SecondsToDeadline(), k_Cooldown, 1);

    // Brackets the deadline: at 298 seconds the cooldown still holds, at 300.1 it is over.
    Game().Wait(k_Cooldown - 2);
    EXPECT_TRUE(IsIn<Cooldown>());
    Game().Wait(2.1);
    EXPECT_TRUE(IsIn<Offering>());
    // The offer is recorded as soon as it is made, before the player has answered.
    EXPECT_TRUE(Pacing()->GetPayload().IsNoAdsLiteOfferedOnce);
    Play("until \"Keep the ads\" 2\ntap WatchAds");

    // Reads the label at every step of the countdown until the ad takes over the screen.
    std::vector<std::string> seconds;
    while (!IsInterstitialPlaying() && seconds.size() < 200) {
        if (RewardUI()->IsCountdownShown())
            seconds.push_back(
                RewardUI()->Object().Find("Countdown/Plate/Row/Seconds/Text")->GetComponent<Label>()->Text());
        Game().Step();
    }
    // std::unique drops only neighbouring repeats: 3s, 3s, 2s, 2s, 1s becomes 3s, 2s, 1s, while a
    // count that jumped back to 3s would still show up.
    seconds.erase(std::unique(seconds.begin(), seconds.end()), seconds.end());
    EXPECT_THAT(seconds, testing::ElementsAre("3s", "2s", "1s"));
    EXPECT_EQ(InterstitialsShown(), 1u);

    // Read while the ad is playing, before any reward is paid, so the later difference is the
    // reward alone.
    const double gems = TovakSDK::Currency->GetCurrencyCount(Currency::Jewel);
    const double coins = TovakSDK::Currency->GetCurrencyCount(Currency::Coin);
    Game().Wait(Platform::LocalAds::k_AdSeconds + 0.2);
    EXPECT_TRUE(RewardUI()->IsRewardPanelShown());
    // The next cooldown runs from the end of the ad and does not wait for the reward panel to
    // close.
    EXPECT_TRUE(IsIn<Cooldown>());
    EXPECT_NEAR(SecondsToDeadline(), k_Cooldown, 1);
    ASSERT_TRUE(Game().WaitUntil([] { return !RewardUI()->IsRewardPanelShown(); }, 10));
    // The panel can be gone before the currency has reached the balance, so the balance is read a
    // little later.
    Game().Wait(2);
    const InterstitialRewardData reward = RewardUI()->SelectedReward().value();
    const double gained = reward.RewardType == InterstitialRewardType::Gems
                              ? TovakSDK::Currency->GetCurrencyCount(Currency::Jewel) - gems
                              : TovakSDK::Currency->GetCurrencyCount(Currency::Coin) - coins;
    EXPECT_NEAR(gained, reward.RewardAmount, 1e-6);
    // A reward of zero gems would pass the comparison above, as 0 equals 0.
    if (reward.RewardType == InterstitialRewardType::Gems)
        EXPECT_GE(gained, 1);

    // The choice is offered once per install: a later run goes straight to the ad.
    Restart();
    ASSERT_TRUE(IsIn<Cooldown>());
    // Waits by hand because ReachTheDeadline would answer a second choice silently and hide that
    // it came.
    Game().Wait(SecondsToDeadline() + 0.1);
    EXPECT_TRUE(IsIn<Delivery>());
    // Long enough for the three-second countdown to end and the ad to begin.
    Game().Wait(3.5);
    EXPECT_EQ(InterstitialsShown(), 2u);
}

TEST_F(Interstitials, TimeInTheBackgroundDoesNotCountAndARewardedVideoRestartsTheCooldown) {
    Start();
    Game().Wait(100);
    Play("away 100");
    EXPECT_TRUE(IsIn<Cooldown>());
    // 100 seconds of play and 100 away leave 200, not 100.
    EXPECT_NEAR(SecondsToDeadline(), k_Cooldown - 100, 1);

    // Sends the starting event a second time. If it started the pacing again, the deadline would
    // jump from 200 back to 300 seconds.
    Pacing()->OnEvent(TovakEvent::ABTest::ABTestValuesLocked, EmptyEventData());
    EXPECT_NEAR(SecondsToDeadline(), k_Cooldown - 100, 1) << "the pacing starts once in a run";

    // A video during the countdown cancels the interstitial that it announced.
    ReachTheDeadline();
    Game().Wait(1);
    ASSERT_TRUE(RewardUI()->IsCountdownShown());
    WatchVideo();
    EXPECT_FALSE(RewardUI()->IsCountdownShown());
    EXPECT_TRUE(IsIn<Cooldown>());
    // The tolerance is wider here because WatchVideo runs on for a while after the ad ends.
    EXPECT_NEAR(SecondsToDeadline(), k_Cooldown, 2);
    // Ten seconds outlast what was left of the countdown, so an interstitial that had not been
    // cancelled would have been displayed by now.
    Game().Wait(10);
    EXPECT_EQ(InterstitialsShown(), 0u);
}

// Ownership is read right before the ad, so no-ads bought while the ad is on its way keeps it away; the royal product
// brings no-ads with it. The parameters are the product and whether it is bought during the countdown rather than in
// the cooldown.
class NoAdsBought : public Interstitials, public testing::WithParamInterface<std::tuple<IAPProduct, bool>> {};

TEST_P(NoAdsBought, StopsThemAll) {
    const auto [product, isDuringCountdown] = GetParam();
    Start();
    Game().Wait(50);
    if (isDuringCountdown) {
        ReachTheDeadline();
        Game().Wait(1);
        ASSERT_TRUE(RewardUI()->IsCountdownShown());
    }
    // Either 50 seconds into the cooldown or about one second into the countdown, depending on the
    // parameter.
    BuyNoAds(product);
    EXPECT_TRUE(IsIn<Idle>());
    EXPECT_FALSE(RewardUI()->IsCountdownShown());
    // A rewarded video otherwise restarts the cooldown, so this checks that it cannot bring the
    // pacing out of Idle once no-ads is owned.
    WatchVideo();
    Game().Wait(k_Cooldown + 10);
    EXPECT_TRUE(IsIn<Idle>());
    EXPECT_EQ(InterstitialsShown(), 0u);
    Play("expect-no \"Keep the ads\"");

    Restart();
    // In the run of the purchase the pacing went back to Idle; in a run that begins with no-ads
    // owned it is not even initialized.
    EXPECT_FALSE(Pacing()->IsInitialized());
}

INSTANTIATE_TEST_SUITE_P(In, NoAdsBought,
                         testing::Values(std::tuple(IAPProduct::NO_ADS_LITE, false),
                                         std::tuple(IAPProduct::NO_ADS_LITE, true),
                                         std::tuple(IAPProduct::NO_ADS_ROYAL, true)));

TEST_F(Interstitials, OutsideTheExperimentNothingStarts) {
    Start(false);
    // The same event that starts the pacing inside the experiment has no effect here.
    Pacing()->OnEvent(TovakEvent::ABTest::ABTestValuesLocked, EmptyEventData());
    Game().Wait(k_Cooldown + 10);
    EXPECT_TRUE(IsIn<Idle>());
    EXPECT_FALSE(Pacing()->IsInitialized());
    Play("expect-no \"Keep the ads\"");
}

// Coins are a share of what the town's best zone makes, within the configured factors, and are paid in full.
TEST_F(Interstitials, ACoinCardPaysAShareOfTheBestZonesProduction) {
    Start();
    // Gives the zones something to produce, since a base of zero would make the bounds below
    // meaningless.
    Playtest::GrowTown();
    const double base = TownTrainSystem::Current()->GetMaxZoneProductionValue();
    ASSERT_GT(base, 0);
    // What a roll stops on is drawn, so up to twelve are made and the first that stops on coins
    // decides the test.
    for (int roll = 0; roll < 12; ++roll) {
        const double coins = TovakSDK::Currency->GetCurrencyCount(Currency::Coin);
        RewardUI()->StartRewardRolling();
        ASSERT_TRUE(Game().WaitUntil([] { return !RewardUI()->IsRewardPanelShown(); }, 10));
        Game().Wait(2);
        const InterstitialRewardData reward = RewardUI()->SelectedReward().value();
        if (reward.RewardType != InterstitialRewardType::Coins)
            continue;
        // With a base of 1000 the reward has to lie between 500 and 1500.
        EXPECT_GE(reward.RewardAmount, 0.5 * base);
        EXPECT_LE(reward.RewardAmount, 1.5 * base);
        EXPECT_EQ(reward.RewardString, LargeNumberCalculator::FormatNumber(reward.RewardAmount, "{0:0.0}{1}"));
        // The tolerance grows with the amount, because a fixed one would be too strict for a
        // double holding very large coin counts: for a reward of 1e9 it is 1000.
        EXPECT_NEAR(TovakSDK::Currency->GetCurrencyCount(Currency::Coin) - coins, reward.RewardAmount,
                    1e-6 * reward.RewardAmount);
        return;
    }
    FAIL() << "no roll stopped on coins";
}

// An ad that fails or never answers must not hold the cycle for the rest of the run.
class AdOutcome : public Interstitials, public testing::WithParamInterface<const char*> {};

TEST_P(AdOutcome, ThatDoesNotShowLeadsToTheNextCooldown) {
    Start();
    ReachTheDeadline();
    // Set during the countdown, before the ad is asked for. It applies to one ad only, so the next
    // cycle gets its interstitial.
    StandIns().SetNextOutcome("ads", GetParam());
    // Three seconds of countdown, the full patience for an ad that gives no answer, and one second
    // to spare.
    Game().Wait(InterstitialFrequencyManager::k_ShowPatienceSeconds + 4);
    EXPECT_TRUE(IsIn<Cooldown>());
    EXPECT_FALSE(RewardUI()->IsCountdownShown());
    // No reward is rolled for an ad that was not displayed.
    EXPECT_FALSE(RewardUI()->IsRewardPanelShown());
    EXPECT_EQ(InterstitialsShown(), 0u);

    ReachTheDeadline();
    Game().Wait(8);
    EXPECT_EQ(InterstitialsShown(), 1u);
}

// A failure comes back as an answer, while with silence only the patience running out can end the
// wait.
INSTANTIATE_TEST_SUITE_P(Ads, AdOutcome, testing::Values("fail", "silent"));

// The presentation alone, with gems of 5.7. Without a town the coins are worth nothing.
class InterstitialReward : public Testing::SdkTest {
protected:
    InterstitialReward() {
        // Equal ends of the range take the chance out of the gem amount: it is 5.7 each time,
        // which also shows how fractions are paid.
        m_Root = Spawn(
            "{canvas: {}, children: [{name: UI, template: ui/rewards/interstitial, components: {InterstitialRewardUI: "
            "{m_RewardConfigDict: {Gems: {RewardIcon: gem, MinMaxReward: [5.7, 5.7]}}}}}]}");
    }

    Ref<InterstitialRewardUI> UI() const { return m_Root->GetComponentInChildren<InterstitialRewardUI>(); }
    // To a hundredth of a unit.
    std::vector<int> Positions() const {
        // Rounded to whole hundredths, positions compare exactly, and sorting makes the result
        // independent of which card stands where. Inactive cards count because the panel is hidden
        // between rolls.
        std::vector<int> xs;
        for (const Ref<InterstitialRollingRewardUI>& card :
             m_Root->GetComponentsInChildren<InterstitialRollingRewardUI>(Inactive::Include))
            xs.push_back(RoundToInt(card->GetRectTransform()->AnchoredPosition().x * 100));
        std::ranges::sort(xs);
        return xs;
    }

    Tracked Owner;

private:
    Ref<GameObject> m_Root;
};

TEST_F(InterstitialReward, TheCountdownDrainsItsBarOverThreeSecondsAndThenCallsOnce) {
    int calls = 0;
    UI()->StartCountdown({&Owner, [&] { ++calls; }});
    const Ref<Image> fill = UI()->Object().Find("Countdown/Plate/Row/Bar/Fill")->GetComponent<Image>();
    // Half of the three seconds, so half of the bar. The next steps reach 2.9 seconds, just before
    // the call, and 3.2, just after it.
    Run(1.5);
    EXPECT_NEAR(fill->FillAmount(), 0.5, 0.05);
    Run(1.4);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(UI()->IsCountdownShown());
    Run(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(UI()->IsCountdownShown());

    // Hidden before its end, it never calls.
    UI()->StartCountdown({&Owner, [&] { ++calls; }});
    Run(1);
    UI()->HideCountdown();
    Run(4);
    EXPECT_EQ(calls, 1);
}

TEST_F(InterstitialReward, TheStripStopsOnACardInTheMiddleWithoutGapsAndPaysItsWholeGemsOnce) {
    int gemRolls = 0;
    for (int roll = 0; roll < 6; ++roll) {
        const std::vector<int> before = Positions();
        const double gems = TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Jewel);
        UI()->StartRewardRolling();
        ASSERT_TRUE(RunUntil([this] { return !UI()->IsRewardPanelShown(); }, 10));
        // Brings currency still on its way into the balance at once, so the gain can be compared
        // exactly.
        TovakSDK::Currency->SettleFlights();

        // Cards wrap round one pitch right of the rightmost, so they stay a pitch apart, with one in the middle.
        const std::vector<int> after = Positions();
        ASSERT_EQ(after.size(), before.size());
        // 24000 hundredths is a pitch of 240 units.
        for (std::size_t index = 1; index < after.size(); ++index)
            EXPECT_EQ(after[index] - after[index - 1], 24000) << roll;
        EXPECT_TRUE(std::ranges::find(after, 0) != after.end()) << roll;
        const double gained = TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Jewel) - gems;
        const InterstitialRewardData& won = UI()->SelectedReward().value();
        // 5.7 gems are shown and paid as 5, cut down and not rounded to 6.
        EXPECT_EQ(won.RewardString, won.RewardType == InterstitialRewardType::Gems ? "5" : "0.0") << roll;
        EXPECT_EQ(gained, won.RewardType == InterstitialRewardType::Gems ? 5 : 0) << roll;
        gemRolls += won.RewardType == InterstitialRewardType::Gems;
    }
    EXPECT_GT(gemRolls, 0);
}

// A strip of two cards, whose coins have no configuration.
TEST_F(InterstitialReward, ARollThatEndsOnACardWithoutARewardPaysNothingAndNotTheRollBefore) {
    const Ref<GameObject> root = Spawn(R"({canvas: {}, components: {InterstitialRewardUI: {
        m_RewardPanel: Panel, m_InterstitialRewardUIs: [Panel/A, Panel/B], m_RollingDuration: 0.2, m_RollingSpeed: 1000,
        m_RewardConfigDict: {Gems: {RewardIcon: gem, MinMaxReward: [3, 3]}}}},
        children: [{name: Panel, children: [{name: A, template: ui/rewards/interstitial-card},
            {name: B, template: ui/rewards/interstitial-card, rect: {pos: [100, 0]}}]}]})");
    const Ref<InterstitialRewardUI> ui = root->GetComponent<InterstitialRewardUI>();
    const auto amountOf = [](const Ref<InterstitialRollingRewardUI>& card) {
        return card->Object().Find("Amount")->GetComponent<Label>();
    };
    int paid = 0;
    int unpaid = 0;
    for (int roll = 0; roll < 12; ++roll) {
        // A card that draws coins keeps this text.
        for (const char* card : {"Panel/A", "Panel/B"})
            root->Find(card)->Find("Amount")->GetComponent<Label>()->SetText("-");
        // Read anew for each roll, so a payment from an earlier roll does not count towards this
        // one.
        const double gems = TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Jewel);
        ui->StartRewardRolling();
        ASSERT_TRUE(RunUntil([&] { return !ui->IsRewardPanelShown(); }, 10));
        TovakSDK::Currency->SettleFlights();
        // The expected payment is read off the card in the middle, not from SelectedReward, so a
        // reward left over from the roll before would show as 3 gems where 0 are due.
        const bool isWon = amountOf(ui->GetCenteredCard())->Text() == "3";
        EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Jewel) - gems, isWon ? 3 : 0) << roll;
        ++(isWon ? paid : unpaid);
    }
    // Both outcomes have to occur in the twelve rolls, or one half of the check above would never
    // have run.
    EXPECT_GT(paid, 0);
    EXPECT_GT(unpaid, 0);
}

} // namespace
} // namespace Tovak
