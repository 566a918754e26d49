/*
 * Checks which analytics calls reach the gameplay service, whose records are read by kind of call,
 * and which events arrive under a name with parameters. Most calls go through TovakSDK::Stats, the
 * station funnel through StatsPublisher. Tests that expect design events call Settle or Run first,
 * because before that just the resource and station funnel calls arrive.
 */
#include "game/services/online/Stats.h"

#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/online/StatsPublisher.h"
#include "support/OnlineTest.h"

namespace Tovak {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using Analytics = Testing::OnlineTest;

TEST_F(Analytics, OnlyTheFunnelAndGemsGetThroughBeforeTheServiceHasStarted) {
    TovakSDK::Stats->PublishMainProgression("a", "b", "c");
    TovakSDK::Stats->PublishChestPurchase("Wooden", 5);
    TovakSDK::Stats->PublishIAPPurchase("EUR", 499, "gems");
    TovakSDK::Stats->PublishResourceSink(5, "Chest_Unlock", "Wooden");
    StatsPublisher::PublishStationUpgrade(2, 3, 5);

    EXPECT_THAT(Calls("gameplay", "design"), IsEmpty());
    EXPECT_THAT(Calls("gameplay", "business"), IsEmpty());
    EXPECT_THAT(Calls("gameplay", "resource"), SizeIs(1));
    const std::vector<Value> steps = Calls("gameplay", "progression");
    ASSERT_THAT(steps, SizeIs(1));
    EXPECT_EQ(steps[0].At("dimensions"), Value::List({"level_002", "stationUpgrade", "st_03_005"}));
    EXPECT_TRUE(steps[0].At("score").IsNull());
}

TEST_F(Analytics, ProgressionAndGemsReachBothServices) {
    Settle();
    TovakSDK::Stats->PublishProgression("mission", "", "key", {}, "last", true);
    // The empty second part keeps its place in the joined id, hence the two colons in a row, while
    // the named event leaves empty parts out and has no dim2.
    EXPECT_EQ(Calls("gameplay", "design").back().At("id"), "mission::key:last");
    EXPECT_EQ(ParametersOf("mission_progression"),
              R"({"value":0,"current_level":1,"lifetime_days":0,"dim3":"key","dim5":"last"})");

    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Jewel, 12.9);
    TovakSDK::Stats->PublishResourceSource(30, "Grant", "Admin");
    EXPECT_EQ(Calls("gameplay", "resource").back().At("flow"), "source");
    EXPECT_EQ(ParametersOf("gem_earn"), R"({"amount":30,"item_type":"Grant","item_id":"Admin","gem_balance":12,)"
                                        R"("playtime_minutes":0,"current_level":1,"lifetime_days":0})");
}

TEST_F(Analytics, ATreatmentWithoutATextSetsNoDimension) {
    TovakSDK::Stats->SetABTestCustomDimension(7);
    EXPECT_THAT(Calls("gameplay", "custom-dimension"), IsEmpty());
    TovakSDK::Stats->SetABTestCustomDimension(2);
    EXPECT_EQ(Calls("gameplay", "custom-dimension").at(0).At("value"), "T2");
}

TEST_F(Analytics, RetentionCatchesUpOneMilestoneASecondAndEnds) {
    const auto lastMilestone = [&] { return Calls("gameplay", "design").back().At("id").AsText(); };
    Run(5);
    EXPECT_EQ(lastMilestone(), "retention:0");

    // Over an hour has passed, yet ten seconds bring ten milestones at most, so the id stops at
    // 10. The restart resumes from there, and 70 seconds are enough for the remaining 50.
    Clock.Advance(62 * 60);
    Run(10);
    EXPECT_EQ(lastMilestone(), "retention:10");
    RestartSdk();
    Run(70);
    EXPECT_EQ(lastMilestone(), "retention:60");

    Clock.Advance(700 * 60);
    Run(130);
    EXPECT_EQ(lastMilestone(), "retention:600");
    // One id a minute from 0 to 60 makes 61, and one every five minutes from 65 to 600 makes 108
    // more: 169 together.
    EXPECT_THAT(Calls("gameplay", "design"), SizeIs(169));
    EXPECT_THAT(EventsNamed("retention_milestone"), SizeIs(73));
    EXPECT_THAT(EventsNamed("milestone_60_min", "attribution"), SizeIs(1));
}

} // namespace
} // namespace Tovak
