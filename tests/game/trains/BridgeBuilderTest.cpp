/*
 * Plays the bridge builder through its buttons in a developer scene and reads the outcome from the
 * height of the track splines and the bridges that the manager reports. The fixture collects each
 * constructed bridge in Built, and the tests then let scripted time pass to watch arches stand,
 * sink and disappear. One test instead holds an arch up by reporting a rider, and the last checks
 * the timer's text without a game.
 */
#include "engine/core/Scenes.h"
#include "engine/spline/Spline.h"
#include "game/dev/BridgesRig.h"
#include "game/sdk/GameManager.h"
#include "game/trains/bridge/BridgeBuilderManager.h"
#include "game/trains/bridge/BridgeBuilderUI.h"
#include "game/trains/bridge/BridgeConnection.h"
#include "support/PlayedGame.h"
#include "support/Transactions.h"

namespace Testing {
namespace {

using namespace Tovak;

// The developer scene's crossing of three laid tracks and one that is not laid far enough. Arches rise 24 a step and
// stand for 20 s.
class BridgeBuilderTest : public PlayedGame {
protected:
    BridgeBuilderTest() {
        Options.Scene = "bridges";
        // The scene is chosen before the game is used here, and the wait comes before the manager
        // is asked for.
        Game().Wait(0.5);
        Manager()->OnBridgeConstructed.Connect(
            &m_Owner, [this](const Ref<BridgeConnection>& bridge) { Built.push_back(bridge); });
    }

    static Ref<BridgeBuilderManager> Manager() { return GameManager::Instance()->GetManager<BridgeBuilderManager>(); }
    static float MidHeight(std::string_view track) {
        return Scenes::Get().Find(std::string("/Tracks/") + std::string(track))->GetComponent<Spline>()->Point(2).y;
    }
    static void Upgrade(ServiceType service, int level) { RaiseZoneUpgraded(service, level); }
    void BuildAtTheCrossing() {
        Play("tap \"OpenLine\"\nwait 1\ntap \"Ingress\"\nwait 1\ntap \"BuildBridge\"\nwait 2\ntap \"Bridge\"\nwait 3");
    }

    Tracked m_Owner;
    // These references do not keep a bridge alive: once it is destroyed they test false, which the
    // tests rely on.
    std::vector<Ref<BridgeConnection>> Built;
};

TEST_F(BridgeBuilderTest, OpensOnlyWhenTheThirdPassengerLineReachesLevelOne) {
    // Each pair misses by one thing: another passenger line, the right line at another level, or a
    // goods line.
    const std::pair<ServiceType, int> ignored[] = {{ServiceType::Service_Passenger_2, 1},
                                                   {ServiceType::Service_Passenger_3, 2},
                                                   {ServiceType::Service_Goods_2, 1}};
    for (const auto& [service, level] : ignored) {
        Upgrade(service, level);
        EXPECT_FALSE(BridgeBuilderManager::IsAvailable()) << EnumName(service) << " " << level;
    }
    Play("expect-no \"Bridges\"");
    Upgrade(ServiceType::Service_Passenger_3, 1);
    EXPECT_TRUE(BridgeBuilderManager::IsAvailable());
    Play("wait 0.1\nexpect \"Bridges\"\nrestart\nwait 1\nexpect \"Bridges\"");
}

TEST_F(BridgeBuilderTest, AllButOneLaidTrackRiseOneAndTwoStepsAndTheUnlaidLineIsLeftOut) {
    BuildAtTheCrossing();
    ASSERT_EQ(Built.size(), 2u);
    // Sorted, because it does not matter which track stays on the ground, only that the heights
    // are 0, 24 and 48.
    std::vector<float> heights{MidHeight("East"), MidHeight("North"), MidHeight("Diagonal")};
    std::ranges::sort(heights);
    EXPECT_EQ(heights, (std::vector<float>{0, 24, 48}));
    EXPECT_EQ(MidHeight("Unbuilt"), 0);
    EXPECT_EQ(Manager()->IngressManager()->CurrentState(), BridgeBuilderIngressManager::State::ACTIVE);

    // While they stand the crossing is not offered again; 19 s after they rose they sink, and are gone a second later.
    const Ref<BridgePlacementUIItem> item = Built[0]->Data().PlacementUIItem;
    EXPECT_TRUE(item->HasBridge);
    // Three seconds have already passed since the last tap, so this looks at about 19.5 s, and the
    // next wait at about 20.5 s.
    Play("wait 16.5");
    EXPECT_EQ(MidHeight("North") + MidHeight("East") + MidHeight("Diagonal"), 72);
    Play("wait 1");
    EXPECT_EQ(MidHeight("North") + MidHeight("East") + MidHeight("Diagonal"), 0);
    EXPECT_FALSE(item->HasBridge);
    Play("wait 1.5");
    for (const Ref<BridgeConnection>& bridge : Built)
        EXPECT_FALSE(bridge);
}

TEST_F(BridgeBuilderTest, ARiddenArchStaysUntilItsRiderLeaves) {
    BuildAtTheCrossing();
    ASSERT_FALSE(Built.empty());
    const Ref<BridgeConnection> ridden = Built[0];
    const Ref<Spline> track = ridden->Data().Spline;
    // Noted now because this arch may be one step high or two.
    const float raised = track->Point(2).y;
    ridden->OnEnterBridge();
    // Longer than the 20 s that an arch stands without a rider.
    Play("wait 25");
    ASSERT_TRUE(ridden);
    EXPECT_TRUE(ridden->IsDestructionDue());
    EXPECT_EQ(track->Point(2).y, raised);

    ridden->OnExitBridge();
    // No time passes after the rider leaves: an arch that is overdue sinks at once, and only its
    // removal takes a while.
    EXPECT_EQ(track->Point(2).y, 0);
    Play("wait 2");
    EXPECT_FALSE(ridden);
}

TEST(BridgeTimerText, IsMinutesAndSecondsOfTwoDigits) {
    // Part seconds are cut off, not rounded, so 59.6 shows 59, and a time below zero shows as
    // zero.
    const std::pair<float, std::string_view> cases[] = {{75, "01:15"}, {59.6f, "00:59"}, {0, "00:00"}, {-1, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(BridgeTimer::TimeText(seconds), text) << seconds;
}

} // namespace
} // namespace Testing
