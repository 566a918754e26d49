/*
 * Runs the SDK against local services and checks what reaches analytics, app-events and
 * attribution, which conversion value is stored, and how the ad revenue report travels over HTTP.
 * A test triggers something through TovakSDK and then counts or compares the calls that the
 * services recorded. These records outlast restarts within a test, so a count of 1 after several
 * runs means once in all of them. Saved state passes from run to run through TovakSDK::DB, which
 * some tests fill or empty themselves.
 */
#include "game/sdk/DBManager.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/attribution/MMPManager.h"
#include "game/services/attribution/SKANManager.h"
#include "game/services/online/CloudDBManager.h"
#include "game/services/store/IAPManager.h"
#include "platform/Device.h"
#include "support/LoopbackServer.h"
#include "support/OnlineTest.h"

#include <thread>

namespace Tovak {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The quotes in the network name make the tests that compare JSON check its escaping too.
const Platform::AdInfo k_Impression{.Revenue = 0.0125,
                                    .NetworkName = "Net \"One\"",
                                    .AdUnitIdentifier = "unit",
                                    .AdFormat = "REWARDED",
                                    .RevenuePrecision = "exact"};

class Attribution : public Testing::OnlineTest {
protected:
    // Starts the SDK afresh from its template with some component fields replaced. The overrides
    // are pasted into the text as they are, so they must be a complete map in braces; the doubled
    // braces in the format string stand for single ones.
    void RestartWith(std::string_view overrides) {
        Restart();
        Spawn(fmt::format("{{template: templates/sdk, overrides: {}}}", overrides));
        Settle();
    }
    void ReportTo(const Testing::LoopbackServer& server) {
        RestartWith(
            fmt::format("{{CloudDBManager: {{components: {{ILRDValidator: {{m_Host: '{}'}}}}}}}}", server.Url()));
    }

    // Reads the saved payload and not the manager's fields, so a value that was never saved does
    // not count.
    static SKANManager::Payload Stored() { return TovakSDK::DB->GetPayload<SKANManager::Payload>(SKANManager::DB_KEY); }
};

TEST_F(Attribution, DayOneIsReportedOnceToEachServiceAndOnlyOnThatDay) {
    const auto expectReports = [&](std::size_t count) {
        for (const char* service : {"analytics", "app-events", "attribution"})
            EXPECT_THAT(EventsNamed("d1_retention", service), SizeIs(count)) << service;
    };
    // The hours add up: the clock stands at 23, then 49, then 30 and at last a little over 31
    // hours after the first start. Only the last two lie in the second day, and the fourth return
    // must not report again.
    ComeBackAfterHours(23);
    expectReports(0);
    ComeBackAfterHours(26);
    expectReports(0);
    ComeBackAfterHours(-19);
    expectReports(1);
    Away(60);
    ComeBackAfterHours(1);
    expectReports(1);
}

TEST_F(Attribution, OneTimeEventsOutlastTravelAndRestarts) {
    for (int run = 0; run < 2; ++run) {
        Settle();
        TovakSDK::MMP->LogTutorialComplete(1);
        TovakSDK::GameLevel->CompleteLevel();
        // The database is emptied before the restart, so a mark kept only there would be lost and
        // the second run would send the one-time events again. The achievement has no such mark
        // and is counted once for each run.
        TovakSDK::DB->DeleteDB();
        RestartSdk();
    }
    EXPECT_THAT(EventsNamed("unlock_achievement"), SizeIs(2));
    EXPECT_THAT(EventsNamed("fb_mobile_tutorial_completion", "app-events"), SizeIs(1));
    for (const char* name : {"tutorial_complete", "era_2_reached", "user_id_set"})
        EXPECT_THAT(EventsNamed(name, "attribution"), SizeIs(1)) << name;
}

TEST_F(Attribution, ReportsPurchasesAndMilestones) {
    Settle();
    // The two services get different amounts: 1000 cents are 10.0 for attribution, while analytics
    // gets 85 percent of that, 8.5. The comparison as text also fixes the order of the parameters.
    TovakSDK::MMP->LogPurchase(
        {.Id = "gems", .Title = "Gems", .CurrencyCode = "EUR", .PriceCents = 1000, .TransactionId = "t1"});
    EXPECT_EQ(ParametersOf("purchase"),
              R"({"currency":"EUR","value":8.5,"transaction_id":"t1","item_id":"gems",)"
              R"("item_name":"Gems","current_level":1,"playtime_minutes":0,"lifetime_days":0})");
    EXPECT_EQ(Calls("attribution", "purchase").at(0).At("unitPrice"), 10.0);

    TovakSDK::Events->TriggerEvent(TovakEvent::Ads::AdWatchMilestoneReached, AdWatchMilestoneEventData(10));
    EXPECT_EQ(ParametersOf("ad_milestone_10"), R"({"ad_count":10})");
    // The count is a number for analytics but a text for attribution.
    EXPECT_EQ(EventsNamed("ad_milestone_10", "attribution").at(0).At("value"), "10");
}

TEST_F(Attribution, OnlyAnImpressionWithRevenueIsReported) {
    Settle();
    const Testing::ExpectedError expected("revenue is not greater than 0");
    // An empty impression has no revenue, so it logs the expected error and adds nothing to the
    // counts below; the one report in each service comes from the second call.
    TovakSDK::MMP->LogAdImpression({}, "Profitx2");
    TovakSDK::MMP->LogAdImpression(k_Impression, "Profitx2");
    EXPECT_THAT(EventsNamed("ad_impression"), SizeIs(1));
    EXPECT_THAT(EventsNamed("AdImpression", "app-events"), SizeIs(1));
    ASSERT_THAT(Calls("attribution", "ad-impression"), SizeIs(1));
    EXPECT_EQ(Calls("attribution", "ad-impression")[0].At("json").AsText(),
              R"({"creative_id":"","placement":"","format":"REWARDED","ad_revenue_currency":"USD",)"
              R"("network_placement":"","revenue_precision":"exact","ad_unit_id":"unit","revenue":0.0125,)"
              R"("network_name":"Net \"One\""})");
}

TEST_F(Attribution, StaysOffWithoutAKey) {
    // The placeholder text counts as no key, so the service is not even started.
    RestartWith("{MMPManager: {components: {TenjinManager: {m_TenjinApiKey_Android: YOUR_TENJIN_ANDROID_API_KEY}}}}");
    TovakSDK::GameLevel->CompleteLevel();
    EXPECT_THAT(Calls("attribution", "start"), IsEmpty());
    EXPECT_THAT(Calls("attribution", "event"), IsEmpty());
    EXPECT_THAT(EventsNamed("tenjin_user_id_dropped_not_ready"), SizeIs(1));
    // Progress is still saved while attribution is off, but the coarse value stays marked as not
    // sent.
    EXPECT_TRUE(Stored().HasReachedStrongDepth);
    EXPECT_EQ(Stored().LastSentCoarseValue, CoarseValue::Not_Sent);
}

TEST_F(Attribution, TheConversionValuePacksVideosPurchasesAndDepth) {
    // Without a purchase the rows fit 4 x video step + depth, where the finished tutorial gives
    // depth 1: 12 videos are step 5, so 5 x 4 + 1 = 21. With a purchase they fit 32 + 8 x spending
    // step + video step, and depth has no place: 15 dollars are step 3 and 23 videos step 6, so 32
    // + 24 + 6 = 62. The coarse value turns MEDIUM at 5 videos and HIGH at 12, or with a purchase.
    const std::tuple<int, double, int, CoarseValue> cases[] = {
        {0, 0, 1, CoarseValue::LOW},      {4, 0, 9, CoarseValue::LOW},    {5, 0, 13, CoarseValue::MEDIUM},
        {11, 0, 17, CoarseValue::MEDIUM}, {12, 0, 21, CoarseValue::HIGH}, {24, 0, 29, CoarseValue::HIGH},
        {1, 1.99, 33, CoarseValue::HIGH}, {0, 2, 40, CoarseValue::HIGH},  {0, 7, 48, CoarseValue::HIGH},
        {23, 15, 62, CoarseValue::HIGH},
    };
    TovakSDK::SKAN->SetTutorialComplete(true);
    for (const auto& [watches, dollars, fine, coarse] : cases) {
        TovakSDK::DB->SetPayload(AdsManager::PayloadKey, Value::Map({{"LifetimeAdWatches", watches}}));
        TovakSDK::DB->SetPayload(IAPManager::DB_KEY, Value::Map({{"TotalPurchaseCount", dollars > 0 ? 1 : 0},
                                                                 {"TotalPurchaseValue", dollars}}));
        // The restart makes the managers begin from the payloads just written. The tutorial flag
        // set before the loop is saved, so it counts in each row.
        RestartSdk();
        EXPECT_EQ(TovakSDK::SKAN->CalculateFineConversionValue(), fine);
        EXPECT_EQ(TovakSDK::SKAN->CalculateCoarseValue(), coarse) << fine;
    }
}

TEST_F(Attribution, TheStoredValueRisesForTwoDaysAndThenFollowsTheCoarseValue) {
    Settle();
    // The milestone alone leaves the value at 0, because depth counts only from the finished
    // tutorial on. With both it is 2, and taking the tutorial back does not lower it.
    TovakSDK::SKAN->SetMidGameMilestone(true);
    EXPECT_EQ(Stored().LastSentConversionValue, 0);
    TovakSDK::SKAN->SetTutorialComplete(true);
    TovakSDK::SKAN->SetTutorialComplete(false);
    EXPECT_EQ(Stored().LastSentConversionValue, 2);

    ComeBackAfterHours(49);
    EXPECT_EQ(Stored().LastSentConversionValue, 2);
    // After 49 hours the fine value no longer has to rise: the completed level brings a new coarse
    // value, and the stored fine value drops from 2 to 0 with it.
    TovakSDK::GameLevel->CompleteLevel();
    EXPECT_EQ(Stored().LastSentConversionValue, 0);
    EXPECT_EQ(Stored().LastSentCoarseValue, CoarseValue::MEDIUM);
}

TEST_F(Attribution, TheRevenueReportReachesItsServer) {
    const Testing::LoopbackServer server;
    ReportTo(server);
    Clock.Advance(0.0005); // off the edge between two milliseconds
    TovakSDK::MMP->LogAdImpression(k_Impression, "Profitx2");

    const std::string request = server.Serve();
    EXPECT_THAT(request, testing::StartsWith("POST /trackILRD "));
    EXPECT_THAT(request, HasSubstr("Content-Type: application/json\r\n"));
    // The body starts four characters after the blank line is found. The user id and the version
    // are read at run time, and abTestData is JSON kept as a text, hence its escaped quotes.
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4),
              R"({"userId":")" + TovakSDK::CloudDB->UserId() +
                  R"(","revenue":0.0125,"networkName":"Net \"One\"","adUnitId":"unit","adFormat":"REWARDED",)"
                  R"("placementId":"Profitx2","creativeId":"","revenuePrecision":"exact","country":"US",)"
                  R"("currentLevel":1,"playtimeMinutes":0,"lifetimeDays":0,"abTestData":"{\"vault\":1}",)"
                  R"("devicePlatform":"Desktop","appVersion":")" +
                  std::string(Platform::AppVersion()) + R"(","timestamp":1893488401500})");
}

// A report that held up a frame would have ended, with its time-out's warning, before the server came to answer.
TEST_F(Attribution, FramesGoOnWhileTheServerSaysNothing) {
    const Testing::LoopbackServer server;
    ReportTo(server);
    // Declared before the listener, which holds a reference to it and so must be destroyed first.
    std::vector<std::string> failures;
    const Log::Listener listener([&](Log::Level, std::string_view line) {
        if (line.starts_with("[ILRDValidator] ILRD request failed: "))
            failures.emplace_back(line);
    });
    TovakSDK::MMP->LogAdImpression(k_Impression, "Profitx2");
    Run(30);
    EXPECT_THAT(failures, IsEmpty());

    server.Serve(503);
    // The answer arrives in real time and is handled in a frame, so each try sleeps for a
    // millisecond and then steps. The limit of 10'000 tries ends the wait after some ten seconds
    // if no warning comes.
    for (int tries = 0; failures.empty() && tries < 10'000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    EXPECT_THAT(failures, testing::ElementsAre(HasSubstr("503")));
}

} // namespace
} // namespace Tovak
